#include "PluginsLinux.h"

#include "Plugin.h"

#include <map>
#include <memory>

namespace
{
// Each Linux plug-in adds its factory here, by the class name the system calls.
using Fabrique = std::shared_ptr<ClassePlugin> (*)();
std::map<std::string, Fabrique>& Fabriques()
{
    static std::map<std::string, Fabrique> f;
    return f;
}
} // namespace

void PluginsLinux::Enregistrer()
{
    for (auto& [nom, fabrique] : Fabriques())
        Plugin::Enregistrer(nom, fabrique());
}

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// The bridge to the tablet's plug-ins: objects created by class name, methods called by name.
// On Linux a registry maps class names to C++ implementations; tests register simulated ones.
using OctetsPlugin = std::vector<std::uint8_t>;
// Arrays that plug-in methods return (text arrays, integer arrays).
using TextesPlugin = std::vector<std::string>;
using EntiersPlugin = std::vector<std::int64_t>;
using ValeurPlugin =
    std::variant<std::monostate, bool, std::int64_t, double, std::string, OctetsPlugin, TextesPlugin, EntiersPlugin>;
using ArgumentsPlugin = std::vector<ValeurPlugin>;

namespace ValeursPlugin
{
bool EnBool(const ValeurPlugin& v, bool defaut = false);
std::int64_t EnEntier(const ValeurPlugin& v, std::int64_t defaut = 0);
double EnDouble(const ValeurPlugin& v, double defaut = 0.0);
std::string EnTexte(const ValeurPlugin& v);
OctetsPlugin EnOctets(const ValeurPlugin& v);
} // namespace ValeursPlugin

// Thrown by a plug-in method to signal a failure, like an exception crossing the real bridge.
struct ErreurPlugin : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// One plug-in object (an instance of a plug-in class).
class ObjetPlugin
{
public:
    virtual ~ObjetPlugin() = default;
    // Instance method by name; unknown methods throw ErreurPlugin.
    virtual ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& arguments) = 0;
    // Listener interfaces the system implements (by interface name); default keeps it.
    virtual void DefinirEcouteur(const std::string& interfaceEcouteur,
                                 std::function<void(const std::string& methode, const ArgumentsPlugin&)> ecouteur);

protected:
    std::map<std::string, std::function<void(const std::string&, const ArgumentsPlugin&)>> ecouteurs_;
};

// Class-level side of a plug-in class: creates objects and answers static methods.
class ClassePlugin
{
public:
    virtual ~ClassePlugin() = default;
    virtual std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) = 0;
    virtual ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& arguments);
};

class Plugin
{
public:
    // Registry of implementations by class name (last registration wins: tests override).
    static void Enregistrer(const std::string& nomClasse, std::shared_ptr<ClassePlugin> classe);
    static void Retirer(const std::string& nomClasse);
    static bool Existe(const std::string& nomClasse);

    // Throw ErreurPlugin when the class is unknown or the call fails: callers catch at the
    // boundary, log and return their neutral value as the system defines.
    static std::shared_ptr<ObjetPlugin> Creer(const std::string& nomClasse, const ArgumentsPlugin& arguments = {});
    static ValeurPlugin AppelerStatique(const std::string& nomClasse, const std::string& methode,
                                        const ArgumentsPlugin& arguments = {});

    // Removes every registration (tests), then the Linux implementations can be put back.
    static void Reinitialiser();
};

#include "PluginsSimules.h"

#include "ServicesTabletteSimules.h"

#include <cstdlib>
#include <cstring>

bool PluginsSimules::Demandes()
{
    const char* v = std::getenv("TARNIS_PLUGINS_SIMULES");
    return v && std::strcmp(v, "1") == 0;
}

void PluginsSimules::Enregistrer()
{
    // One line per simulated plug-in, e.g. UtilitairesSimules::Enregistrer();
    ServicesTabletteSimules::Enregistrer();
}

#include "PluginsSimules.h"

#include "PluginUsbSimule.h"
#include "ServicesTabletteSimules.h"
#include "UtilitairesSimules.h"

#include <cstdlib>
#include <cstring>

bool PluginsSimules::Demandes()
{
    const char* v = std::getenv("TARNIS_PLUGINS_SIMULES");
    return v && std::strcmp(v, "1") == 0;
}

void PluginsSimules::Enregistrer()
{
    // One line per simulated plug-in.
    UtilitairesSimules::Enregistrer();
    PluginUsbSimule::Enregistrer();
    ServicesTabletteSimules::Enregistrer();
}

/*
 * Registers the simulated services and controllers when the environment asks for them. The static
 * ones are only registered; the three controllers are owned by the returned object.
 */
#include "PluginsSimules.h"

#include "ControleurSectionsSimule.h"
#include "Pelion2Bridge.h"
#include "PluginUsbSimule.h"
#include "ServicesTabletteSimules.h"
#include "UtilitairesSimules.h"
#include "VolantBridge.h"
#include "PwmSimule.h"
#include "GpioSimule.h"

#include <cstdlib>
#include <cstring>

// Defined here, where the controller types are complete, as unique_ptr needs to delete them.
PluginsSimules::PluginsSimules() = default;
PluginsSimules::~PluginsSimules() = default;

bool PluginsSimules::Demandes()
{
    const char* v = std::getenv("TARNIS_PLUGINS_SIMULES");
    // Only the exact text "1" counts; "true" or an unset variable gives false.
    return v && std::strcmp(v, "1") == 0;
}

std::unique_ptr<PluginsSimules> PluginsSimules::Enregistrer()
{
    std::unique_ptr<PluginsSimules> p(new PluginsSimules);
    // One line per simulated plug-in.
    UtilitairesSimules::Enregistrer();
    PluginUsbSimule::Enregistrer();
    ServicesTabletteSimules::Enregistrer();
    PwmSimule::Enregistrer();
    GpioSimule::Enregistrer();
    p->controleurSections_ = std::make_unique<ControleurSectionsSimule>();
    p->controleurSections_->EnregistrerTous();
    p->volant_ = std::make_unique<VolantBridge>();
    p->pelion2_ = std::make_unique<Pelion2Bridge>();
    return p;
}

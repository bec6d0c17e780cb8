#pragma once
#include <memory>

class ControleurSectionsSimule;
class Pelion2Bridge;
class VolantBridge;

// The simulated tablet services and controllers (tools/), put into the plug-in registry over
// the Linux ones when TARNIS_PLUGINS_SIMULES=1: a demonstration without hardware.
class PluginsSimules
{
public:
    ~PluginsSimules();
    PluginsSimules(const PluginsSimules&) = delete;
    PluginsSimules& operator=(const PluginsSimules&) = delete;

    // True when the environment asks for them.
    static bool Demandes();
    // Registers every simulated plug-in; each one adds one line here. The simulated controllers
    // live as long as the returned object, which takes them out of the registry when it goes.
    static std::unique_ptr<PluginsSimules> Enregistrer();

private:
    PluginsSimules();
    std::unique_ptr<ControleurSectionsSimule> controleurSections_;
    std::unique_ptr<VolantBridge> volant_;
    std::unique_ptr<Pelion2Bridge> pelion2_;
};

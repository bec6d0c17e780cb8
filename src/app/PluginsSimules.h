#pragma once

// The simulated tablet services and controllers (tools/), put into the plug-in registry over
// the Linux ones when TARNIS_PLUGINS_SIMULES=1: a demonstration without hardware.
class PluginsSimules
{
public:
    // True when the environment asks for them.
    static bool Demandes();
    // Registers every simulated plug-in; each one adds one line here.
    static void Enregistrer();
};

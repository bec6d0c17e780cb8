#pragma once
#include "CanvasPortSerie.h"
#include "PluginPortSerieLinux.h"
#include "PseudoTerminal.h"
#include "SauvegardesPositionnement.h"

#include <cstdlib>

// Both serial ports of the terminal on two pseudo-terminals: receiver on port 1, corrections on
// port 2, through the real Linux plug-in and saved port settings, as a tablet would have them.
inline void BrancherPortsSerie(const PseudoTerminal& recepteur, const PseudoTerminal& corrections)
{
    PluginPortSerieLinux::Enregistrer();
    setenv("TARNIS_PORT_SERIE_1", recepteur.Chemin().c_str(), 1);
    setenv("TARNIS_PORT_SERIE_2", corrections.Chemin().c_str(), 1);
    SauvegardesPositionnement::SauverPortSerie({CanvasPortSerie::DevicePort1, "115200", 2, 4}, "PortSerie1Param");
    SauvegardesPositionnement::SauverPortSerie({CanvasPortSerie::DevicePort2, "115200", 3, 4}, "PortSerie2Param");
}

inline void DebrancherPortsSerie()
{
    unsetenv("TARNIS_PORT_SERIE_1");
    unsetenv("TARNIS_PORT_SERIE_2");
}

#pragma once
#include "Plugin.h"

#include <string>

// The serial plug-in "com.lumetra.pluginportserieandroid" on Linux. Its class SerialDataBridge
// is created with (device path, baud rate text, scene object name, callback name). The tablet's
// devices "/dev/ttyHSL2" and "/dev/ttyHSL3" open the paths in TARNIS_PORT_SERIE_1 and
// TARNIS_PORT_SERIE_2 instead when those are set.
class PluginPortSerieLinux : public ClassePlugin
{
public:
    static constexpr const char* NomClasse = "com.lumetra.pluginportserieandroid.bridge.SerialDataBridge";

    // Puts this plug-in into the Plugin registry.
    static void Enregistrer();

    // The path actually opened for a device path asked by the system.
    static std::string CheminReel(const std::string& device);

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) override;
};

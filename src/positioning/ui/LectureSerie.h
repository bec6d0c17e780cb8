#pragma once
#include "Plugin.h"

#include <memory>
#include <string>

// One link to one serial device through the serial plug-in; a new one per connection attempt.
class LectureSerie
{
public:
    static constexpr const char* ClasseBridge = "com.lumetra.pluginportserieandroid.bridge.SerialDataBridge";

    // A plug-in that cannot be created is logged and leaves the link without bridge.
    LectureSerie(const std::string& device, const std::string& bauds, const std::string& nomObjet,
                 const std::string& nomRappel);

    // 0, or -1 when opening failed (logged).
    int OpenPortSerie();
    // False on any error.
    bool IsOpen();
    // These throw ErreurPlugin: the operation that called them ends there.
    void EcrireDonneesString(const std::string& texte);
    void EcrireDonneesByte(const OctetsPlugin& octets);
    void Close();

    std::shared_ptr<ObjetPlugin> bridge;
};

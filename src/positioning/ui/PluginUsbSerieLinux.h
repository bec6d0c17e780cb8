#pragma once
#include "Plugin.h"

#include <string>
#include <vector>

// The USB-serial plug-in "com.lumetra.pluginusbserieandroid.UsbSerieAndroid" on Linux, over
// Qt Serial Port: the devices are the USB adapters Qt lists plus the paths in TARNIS_USB_SERIE
// (separated by ':'); each has one serial interface, 1, or -1 when its device file cannot be
// opened. A connection runs at 115200 bauds 8N1 and reads on its own thread, which calls the
// listener "onDataReceived" with each received text.
class PluginUsbSerieLinux : public ClassePlugin
{
public:
    static constexpr const char* NomClasse = "com.lumetra.pluginusbserieandroid.UsbSerieAndroid";

    static void Enregistrer();
    // The device paths as getListeUsb lists them.
    static std::vector<std::string> Peripheriques();

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) override;
};

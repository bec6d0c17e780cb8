#pragma once
#include <string>

// The tablet-utilities package on Linux: storage of the data folder's disk, the machine's
// identifier, root mode (true: the terminal manages its own machine, and each root-only page
// shows its own failures), docking power from the kernel's power-supply class and brightness on
// a writable backlight-class device. No volume object: the volume calls only warn.
class PluginsUtilitairesLinux
{
public:
    // racineClasses: the kernel's class folder ("/sys/class"; tests give a fake tree).
    static void Enregistrer(const std::string& racineClasses = "/sys/class");

    // "1" when a mains supply is online or none is listed.
    static std::string EtatAlimentation(const std::string& racineClasses);
};

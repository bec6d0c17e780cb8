#pragma once
#include "WifiInterface.h"

#include <memory>

// The WiFi service of this platform: the plug-in bridge where the tablet's WiFi plug-in class
// exists, none elsewhere (Linux has no such service).
class WifiManager
{
public:
    static std::unique_ptr<WifiInterface> Wifi();
};

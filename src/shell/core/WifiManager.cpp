/*
 * Tests for the plug-in class before building, so callers must handle a null service.
 */
#include "WifiManager.h"

#include "Plugin.h"
#include "WifiAndroid.h"

std::unique_ptr<WifiInterface> WifiManager::Wifi()
{
    if (!Plugin::Existe(WifiAndroid::Classe))
        return nullptr;
    return std::make_unique<WifiAndroid>();
}

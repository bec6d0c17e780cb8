/*
 * Builds the service and converts a failed set-up into a logged null pointer, which callers must
 * check.
 */
#include "GsmManager.h"

#include "GsmAndroid.h"
#include "Log.h"

#include <exception>

std::unique_ptr<GsmInterface> GsmManager::Gsm()
{
    try
    {
        return std::make_unique<GsmAndroid>();
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[CanvasGsm] Service réseau mobile indisponible : ") + e.what());
        return nullptr;
    }
}

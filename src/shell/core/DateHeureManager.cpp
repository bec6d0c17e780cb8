/*
 * Turns a throwing constructor into a null result, so callers must test the pointer before use.
 */
#include "DateHeureManager.h"

#include "DateHeureAndroid.h"
#include "Log.h"

#include <exception>

std::unique_ptr<DateHeureInterface> DateHeureManager::DateHeureAndroid()
{
    try
    {
        // The leading :: is needed because the plain name means this method here.
        return std::make_unique<::DateHeureAndroid>();
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[CanvasDateHeure] Service date et heure indisponible : ") + e.what());
        return nullptr;
    }
}

#pragma once
#include "Log.h"
#include "SauvegardesBinaireGenerique.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

// A field, boundary or task record of the pages, or none: an unreadable file is logged under
// the page's tag ("[Champs]") and passed over, so one damaged record never stops a list.
template <class T>
std::optional<T> LireEnregistrement(std::string_view dossier, std::string_view nom, const char* etiquette)
{
    try
    {
        return SauvegardesBinaireGenerique::ChargerObjet<T>(dossier, nom);
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string(etiquette) + " " + e.what());
        return std::nullopt;
    }
}

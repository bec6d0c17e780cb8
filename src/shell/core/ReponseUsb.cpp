/*
 * Maps the plug-in's result codes to the French alert texts, an absent value meaning that no alert
 * is due.
 */
#include "ReponseUsb.h"

std::optional<std::string> ReponseUsb::AlerteRecherche(const std::vector<std::string>& noms)
{
    if (noms.empty())
        return std::nullopt;
    // Only the first name is tested: {"-1", "a.apk"} raises an alert, {"a.apk", "-1"} counts as a
    // file list.
    const std::string& premier = noms.front();
    if (premier == "-1")
        return "Clé USB détectée mais chemin invalide";
    if (premier == "-2")
        return "Aucune clé USB détectée";
    if (premier.empty())
        return AlerteAucuneApplication;
    return std::nullopt;
}

std::optional<std::string> ReponseUsb::AlerteInstallation(int resultat)
{
    if (resultat == 0)
        return std::nullopt;
    if (resultat == -1)
        return "Erreur : L'installation à échouer (-1)\r\nErreur possible: \r\n- Installation d'une version plus "
               "ancienne que la version actuelle.";
    return "Erreur : -2";
}

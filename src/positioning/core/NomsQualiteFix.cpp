/*
 * Turns a fix quality number into its fixed label, and a received text into the same label when it
 * parses as a number that has one.
 */
#include "NomsQualiteFix.h"

#include "LectureNombre.h"

std::optional<std::string_view> NomsQualiteFix::Nom(int q)
{
    switch (q)
    {
    case -1: return "Erreur";
    case 1: return "GPS";
    case 2: return "dGPS";
    // An empty label still counts as a name: the text "3" becomes empty, while "7" comes back as
    // "7".
    case 3: return "";
    case 4: return "FIX";
    case 5: return "FLOAT";
    case 15: return "15";
    case 16: return "16";
    default: return std::nullopt;
    }
}

std::string NomsQualiteFix::NomDuTexte(std::string_view recu)
{
    if (auto q = LectureNombre::Entier(recu))
        if (auto nom = Nom(*q))
            return std::string(*nom);
    return std::string(recu);
}

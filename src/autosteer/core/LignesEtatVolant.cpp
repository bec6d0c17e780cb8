/*
 * Cuts a status line at each "|" in one pass; the fields point into the line, so callers must copy
 * what outlives it.
 */
#include "LignesEtatVolant.h"

std::optional<std::vector<std::string_view>> LignesEtatVolant::Champs(std::string_view ligne, std::size_t minimum)
{
    if (ligne.empty() || ligne.size() > LongueurMax)
        return std::nullopt;
    std::vector<std::string_view> champs;
    champs.reserve(minimum);
    std::size_t debut = 0;
    while (champs.size() < ChampsMax)
    {
        const std::size_t fin = ligne.find('|', debut);
        champs.push_back(ligne.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos)
            break;
        // After a final "|", debut equals the line's length and substr yields an empty last field.
        debut = fin + 1;
    }
    if (champs.size() < minimum)
        return std::nullopt;
    return champs;
}

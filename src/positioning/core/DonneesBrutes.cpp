/*
 * Keeps received chunks in a ring of rows whose strings are overwritten in place. UpdateScrollView
 * writes at tete_ and then advances it, so the slot it now points to is the oldest and Affichee
 * counts from there. Chunks are ignored until Ouvrir sets init_.
 */
#include "DonneesBrutes.h"

namespace
{
std::string_view Rogner(std::string_view t)
{
    constexpr std::string_view blancs = " \t\r\n\v\f";
    const auto debut = t.find_first_not_of(blancs);
    if (debut == std::string_view::npos)
        return {};
    return t.substr(debut, t.find_last_not_of(blancs) - debut + 1);
}
} // namespace

DonneesBrutes::DonneesBrutes()
{
    for (std::size_t i = 0; i < maxItems; ++i)
        lignes_[i].id = static_cast<int>(i);
    creees_ += maxItems;
}

std::optional<std::string> DonneesBrutes::RemoveNmeaData(std::string_view donnees)
{
    std::string reste;
    const auto dollar = donnees.find('$');
    if (dollar == std::string_view::npos)
        reste = donnees;
    else if (const auto lf = donnees.find('\n', dollar); lf != std::string_view::npos)
    {
        reste = donnees.substr(0, dollar);
        // The line feed is kept, so the text on either side stays on separate lines: "ab$GGA\ncd"
        // becomes "ab\ncd".
        reste += donnees.substr(lf);
    }
    else
        reste = donnees.substr(0, dollar);
    auto rogne = Rogner(reste);
    if (rogne.empty())
        return std::nullopt;
    // rogne is a view into the local reste, so the text must be copied before returning.
    return std::string(rogne);
}

void DonneesBrutes::Ouvrir()
{
    // tete_ is left where it is: with every row inactive, filling may start at any slot.
    for (auto& l : lignes_)
        l.actif = false;
    autoScroll_ = true;
    nmea_ = true;
    init_ = true;
}

void DonneesBrutes::Fermer()
{
    init_ = false;
    for (auto& l : lignes_)
        l.actif = false;
}

bool DonneesBrutes::UpdateScrollView(std::string_view donnees)
{
    if (!init_ || !autoScroll_ || donnees.empty())
        return false;
    Ligne& ligne = lignes_[tete_];
    if (!nmea_)
    {
        auto filtre = RemoveNmeaData(donnees);
        // Leaving before tete_ moves keeps the oldest row intact.
        if (!filtre)
            return false;
        ligne.texte = std::move(*filtre);
    }
    else
        ligne.texte.assign(donnees);
    ligne.actif = true;
    tete_ = (tete_ + 1) % maxItems;
    return true;
}

std::size_t DonneesBrutes::NombreActives() const
{
    std::size_t n = 0;
    for (auto& l : lignes_)
        n += l.actif ? 1 : 0;
    return n;
}

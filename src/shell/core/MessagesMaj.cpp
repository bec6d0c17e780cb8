/*
 * Decodes the update plug-in's texts into numbers and turns result codes into messages for the
 * user. Progress is split on "|" and each field parsed on its own, so one bad secondary field does
 * not discard the rest. Number parsing is strict: trailing characters make a field unreadable.
 */
#include "MessagesMaj.h"

#include "ReponsesWifi.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace
{
std::optional<double> Decimal(std::string_view t)
{
    t = ReponsesWifi::Rogner(t);
    double v = 0;
    const auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || e != std::errc() || p != t.data() + t.size())
        return std::nullopt;
    return v;
}
} // namespace

// Testing total first avoids a division by zero; the clamp holds the ratio at 1 if more than the
// total arrives.
double MessagesMaj::Progression::Ratio() const { return total > 0 ? std::clamp(telecharge / total, 0.0, 1.0) : 0.0; }

// "12.5|50|2|19" gives 12.5 of 50, speed 2, 19 seconds left and a ratio of 0.25. Fields past the
// fourth are ignored.
std::optional<MessagesMaj::Progression> MessagesMaj::LireProgression(std::string_view texte)
{
    std::vector<std::string_view> champs;
    while (true)
    {
        const std::size_t barre = texte.find('|');
        champs.push_back(texte.substr(0, barre));
        if (barre == std::string_view::npos)
            break;
        texte.remove_prefix(barre + 1);
    }
    if (champs.size() < 4 || (champs.size() == 1 && champs[0].empty()))
        return std::nullopt;
    const auto d = Decimal(champs[0]);
    if (!d)
        return std::nullopt;
    Progression p;
    p.telecharge = *d;
    // From here an unreadable field takes the value that means "unknown" for it: 0 for total and
    // speed, -1 for time left.
    p.total = Decimal(champs[1]).value_or(0);
    p.vitesse = Decimal(champs[2]).value_or(0);
    p.reste = LireResultat(champs[3]).value_or(-1);
    return p;
}

// Also reads the seconds left, so "19.5" there counts as no estimate. The plus sign is stepped
// over because from_chars rejects it.
std::optional<std::int64_t> MessagesMaj::LireResultat(std::string_view texte)
{
    texte = ReponsesWifi::Rogner(texte);
    std::int64_t n = 0;
    const char* debut = texte.data();
    if (!texte.empty() && texte.front() == '+')
        ++debut;
    const auto [p, e] = std::from_chars(debut, texte.data() + texte.size(), n);
    if (texte.empty() || e != std::errc() || p != texte.data() + texte.size())
        return std::nullopt;
    return n;
}

// No code and an unlisted code differ: the first gets the unknown-error text, while -7 is shown
// with its number.
std::string MessagesMaj::TexteResultat(std::optional<std::int64_t> code)
{
    if (!code)
        return "Erreur inconnue lors de la mise à jour.";
    switch (*code)
    {
    case 0: return "Mise à jour téléchargée. L'installateur va se lancer.";
    case -1: return "Erreur de téléchargement ou d'installation.";
    case -2: return "Erreur fichier ou exception lors de la mise à jour.";
    case -3: return "Erreur d'exécution pendant la mise à jour.";
    default: return "Erreur inattendue (code " + std::to_string(*code) + ").";
    }
}

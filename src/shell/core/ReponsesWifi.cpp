/*
 * Parses the WiFi plug-in's comma-separated texts into lists, names and flags. Both list readers
 * share one splitter, which hands each non-empty entry to a callback. The readers copy what they
 * keep into strings, whereas the trimmer returns a view that still points into the caller's text
 * and must not outlive it.
 */
#include "ReponsesWifi.h"

#include <algorithm>
#include <cctype>
#include <charconv>

std::string_view ReponsesWifi::Rogner(std::string_view v)
{
    // The cast is needed: std::isspace is undefined for negative char values, which UTF-8 accents
    // give where char is signed.
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front())))
        v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back())))
        v.remove_suffix(1);
    return v;
}

namespace
{
template <class F>
void PourChaqueEntree(std::string_view texte, F f)
{
    // "a,,b" yields "a" then "b". Without a comma, find gives npos, substr takes the whole rest,
    // and the loop ends after that entry.
    while (true)
    {
        const std::size_t virgule = texte.find(',');
        const std::string_view entree = texte.substr(0, virgule);
        if (!entree.empty())
            f(entree);
        if (virgule == std::string_view::npos)
            break;
        texte.remove_prefix(virgule + 1);
    }
}
} // namespace

std::vector<ReponsesWifi::Reseau> ReponsesWifi::LireDisponibles(std::string_view texte, int nombreImages)
{
    std::vector<Reseau> reseaux;
    PourChaqueEntree(texte, [&](std::string_view entree) {
        Reseau r;
        const std::size_t pv = entree.find(';');
        r.nom = std::string(Rogner(entree.substr(0, pv)));
        if (pv != std::string_view::npos)
        {
            const std::string_view niveau = Rogner(entree.substr(pv + 1));
            int n = 0;
            const auto [p, e] = std::from_chars(niveau.data(), niveau.data() + niveau.size(), n);
            // The number must fill the whole field: "3x" stops before the end and gives 0, as does
            // a value too large for int.
            r.niveau = (e == std::errc() && p == niveau.data() + niveau.size()) ? n : 0;
        }
        // With 4 pictures a level of 7 becomes 3. The inner max keeps the upper bound at 0 when
        // there are no pictures, since std::clamp needs low <= high.
        r.niveau = std::clamp(r.niveau, 0, std::max(0, nombreImages - 1));
        reseaux.push_back(std::move(r));
    });
    return reseaux;
}

std::vector<std::string> ReponsesWifi::LireEnregistres(std::string_view texte)
{
    std::vector<std::string> noms;
    PourChaqueEntree(texte, [&](std::string_view entree) {
        std::string_view n = Rogner(entree);
        while (!n.empty() && n.front() == '"')
            n.remove_prefix(1);
        while (!n.empty() && n.back() == '"')
            n.remove_suffix(1);
        noms.emplace_back(n);
    });
    return noms;
}

bool ReponsesWifi::EstEnregistre(const std::string& nom, std::string_view texteEnregistres)
{
    const auto noms = LireEnregistres(texteEnregistres);
    // The comparison is exact, case included, and nom itself is not trimmed or unquoted.
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

bool ReponsesWifi::LireEtat(std::string_view texte)
{
    const std::string_view t = Rogner(texte);
    std::string bas(t);
    std::transform(bas.begin(), bas.end(), bas.begin(), [](unsigned char c) { return std::tolower(c); });
    return bas == "true";
}

std::string ReponsesWifi::NomConnexion(std::string_view selection)
{
    return std::string(Rogner(selection.substr(0, selection.find(';'))));
}

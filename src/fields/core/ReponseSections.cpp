#include "ReponseSections.h"

#include <charconv>

namespace
{
// A whole integer with an optional sign and nothing else, as the controller writes it.
std::optional<int> Entier(std::string_view t)
{
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    int v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || erreur != std::errc{} || fin != t.data() + t.size())
        return std::nullopt;
    return v;
}

std::string_view SansBlancs(std::string_view t)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && blanc(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blanc(t.back()))
        t.remove_suffix(1);
    return t;
}
} // namespace

std::optional<ReponseSections> LireReponseSections(std::string_view texte)
{
    if (texte.empty() || texte.size() > ReponseSections::TailleMax)
        return std::nullopt;
    const std::size_t barre = texte.find('|');
    if (barre == std::string_view::npos || texte.find('|', barre + 1) != std::string_view::npos)
        return std::nullopt;
    ReponseSections r;
    r.general = Entier(SansBlancs(texte.substr(0, barre)));
    std::string_view reste = texte.substr(barre + 1);
    while (!reste.empty())
    {
        const std::size_t espace = reste.find(' ');
        const std::string_view morceau = reste.substr(0, espace);
        if (!morceau.empty())
            r.etats.push_back(Entier(SansBlancs(morceau)).value_or(0));
        if (espace == std::string_view::npos)
            break;
        reste.remove_prefix(espace + 1);
    }
    return r;
}

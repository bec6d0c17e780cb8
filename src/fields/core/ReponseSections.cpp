/*
 * Splits a controller's text answer at its bar into a master value and a list of section states.
 * Entier parses both sides strictly, but a failure weighs differently: a bad master value becomes
 * none, while a bad state becomes 0. The whole answer is refused just for its size or its number
 * of bars.
 */
#include "ReponseSections.h"

#include <algorithm>
#include <charconv>

namespace
{
bool Blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A whole integer with an optional sign and nothing else (blanks around it aside), as the
// controller writes it.
std::optional<int> Entier(std::string_view t)
{
    while (!t.empty() && Blanc(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && Blanc(t.back()))
        t.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is removed here.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    int v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The end check refuses trailing characters such as "12a"; a value too large for int is
    // reported through erreur.
    if (t.empty() || erreur != std::errc{} || fin != t.data() + t.size())
        return std::nullopt;
    return v;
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
    r.general = Entier(texte.substr(0, barre));
    std::string_view reste = texte.substr(barre + 1);
    // The number of spaces plus one is an upper bound, as empty entries are skipped.
    r.etats.reserve(static_cast<std::size_t>(std::count(reste.begin(), reste.end(), ' ')) + 1);
    while (!reste.empty())
    {
        const std::size_t espace = reste.find(' ');
        const std::string_view morceau = reste.substr(0, espace);
        // "1|1 0  x" gives the states 1, 0, 0: the double space adds nothing, while the unreadable
        // x still takes its place so that later states keep their index.
        if (!morceau.empty())
            r.etats.push_back(Entier(morceau).value_or(0));
        if (espace == std::string_view::npos)
            break;
        reste.remove_prefix(espace + 1);
    }
    return r;
}

/*
 * Rebuilds the credit list from pictures, sorted by name without regard to case.
 */
#include "Credits.h"

#include <algorithm>
#include <cctype>
#include <map>

std::string Credits::Minuscules(std::string t)
{
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t;
}

void Credits::Reconstruire(std::vector<CreditEntry>& liste, std::vector<Image> images)
{
    if (images.empty())
        return;
    std::map<std::string, std::string> descriptions;
    // Descriptions are saved before the list is cleared; emplace keeps the first of two equal
    // names.
    for (const CreditEntry& e : liste)
        if (!e.name.empty())
            descriptions.emplace(Minuscules(e.name), e.description);
    liste.clear();
    // Pictures whose names differ only in case keep their incoming order.
    std::stable_sort(images.begin(), images.end(),
                     [](const Image& a, const Image& b) { return Minuscules(a.nom) < Minuscules(b.nom); });
    for (const Image& i : images)
    {
        const auto d = descriptions.find(Minuscules(i.nom));
        liste.push_back({i.nom, d == descriptions.end() ? std::string() : d->second, i.chemin});
    }
}

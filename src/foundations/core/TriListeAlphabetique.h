#pragma once
#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

// Natural order of user-given names: digit runs compared by value (Champ2 before Champ10),
// other parts without regard to case, names beginning with a digit after the others, empty
// names last. The sort is a merge sort that never relies on the comparison being a strict
// weak order (a digit run beyond 32 bits compares as text and breaks transitivity), so its
// result is always defined and depends only on the input order.
class TriListeAlphabetique
{
public:
    static void Trier(std::vector<std::string>& tableau);

    // Sorts records by the name `selecteurNom` gives for each (taken once per record).
    template <class T, class Selecteur>
    static void Trier(std::vector<T>& liste, Selecteur selecteurNom)
    {
        if (liste.size() < 2)
            return;
        std::vector<std::string> noms;
        noms.reserve(liste.size());
        for (const T& t : liste)
            noms.emplace_back(selecteurNom(t));
        std::vector<std::size_t> ordre = Ordre(noms);
        std::vector<T> triee;
        triee.reserve(liste.size());
        for (std::size_t i : ordre)
            triee.push_back(std::move(liste[i]));
        liste = std::move(triee);
    }

    // Negative when a comes first, positive when b does, 0 when equal.
    static int Comparer(std::string_view a, std::string_view b);
    // Part-by-part comparison of two non-empty names.
    static int ComparerNaturel(std::string_view a, std::string_view b);

    // Positions of `noms` in sorted order.
    static std::vector<std::size_t> Ordre(const std::vector<std::string>& noms);
};

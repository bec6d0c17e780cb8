#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The section controller's answer "master|s s s": its master switch and one state per section.
struct ReponseSections
{
    // Longer answers are not from a controller of at most a few dozen sections: ignored.
    static constexpr std::size_t TailleMax = 4096;

    // None when the master value does not parse (the previous one is kept).
    std::optional<int> general;
    std::vector<int> etats;
};

// None for an empty or oversized text, or one that does not split into exactly two fields at
// "|". Empty entries between spaces are skipped; an entry that does not parse counts as 0.
std::optional<ReponseSections> LireReponseSections(std::string_view texte);

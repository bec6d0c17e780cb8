#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A version of two to four dot-separated non-negative 32-bit numbers (major, minor, build,
// revision). Ordered component by component; a missing component ranks below any present one.
struct Version
{
    std::vector<std::int32_t> composantes;

    // None for fewer than two or more than four parts, an empty part, a part that is not a
    // whole number, a negative number or one beyond the 32-bit signed range.
    static std::optional<Version> Lire(std::string_view texte);

    friend bool operator<(const Version& a, const Version& b) { return a.composantes < b.composantes; }
    friend bool operator==(const Version& a, const Version& b) { return a.composantes == b.composantes; }
    friend bool operator>=(const Version& a, const Version& b) { return !(a < b); }
};

#pragma once
#include <optional>
#include <string_view>
#include <vector>

// The status lines of the steering controllers: fields separated by "|", empty fields kept.
class LignesEtatVolant
{
public:
    // Longer lines are refused whole (a controller never sends one).
    static constexpr std::size_t LongueurMax = 512;
    // At most this many fields are looked at; the rest of the line is ignored.
    static constexpr std::size_t ChampsMax = 16;

    // The fields, views into the line; none when empty, too long or shorter than minimum.
    static std::optional<std::vector<std::string_view>> Champs(std::string_view ligne, std::size_t minimum);
};

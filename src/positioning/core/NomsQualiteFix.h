#pragma once
#include <optional>
#include <string>
#include <string_view>

// Names shown for the GGA fix quality.
class NomsQualiteFix
{
public:
    NomsQualiteFix() = delete;

    // The name of quality q, or nothing when q has no name of its own.
    static std::optional<std::string_view> Nom(int q);
    // The name of a received quality text: its own name, else the text itself.
    static std::string NomDuTexte(std::string_view recu);
};

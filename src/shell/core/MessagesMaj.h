#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The update plug-in's answer texts: progress "downloaded|total|speed|seconds left" (megabytes,
// megabytes per second, "." decimals) and the result code.
class MessagesMaj
{
public:
    struct Progression
    {
        double telecharge = 0; // Mo
        double total = 0;      // Mo; 0 or less: no total
        double vitesse = 0;    // Mo/s; 0 or less: not shown
        std::int64_t reste = -1; // s; negative: no estimate

        double Ratio() const;
    };

    // None for an empty text, fewer than four fields or an unreadable first field.
    static std::optional<Progression> LireProgression(std::string_view texte);
    // None when the text is not a whole number.
    static std::optional<std::int64_t> LireResultat(std::string_view texte);
    // The update page's text for a result (none: not a whole number).
    static std::string TexteResultat(std::optional<std::int64_t> code);
};

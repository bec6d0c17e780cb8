#pragma once
#include <optional>
#include <string_view>

// Numbers of receiver sentences, always read with a point as decimal separator whatever the
// machine's locale: surrounding blanks and one leading sign allowed, the whole text consumed.
class LectureNombre
{
public:
    // Beyond this a text is no number (keeps the parse on a stack buffer).
    static constexpr std::size_t TailleMaxNombre = 64;

    // Finite decimal number with an optional exponent ("-12.5", " 1e3 "); "inf", "nan" and an
    // exponent too large for a double do not parse, a too small one reads as 0.
    static std::optional<double> Decimal(std::string_view texte);
    // Same, with ',' accepted as thousands separator in the whole part ("1,234.5").
    static std::optional<double> DecimalMilliers(std::string_view texte);
    // 32-bit integer; out of range does not parse.
    static std::optional<int> Entier(std::string_view texte);
};

#pragma once
#include <optional>
#include <string>
#include <string_view>

// Reads the update download's progress and result texts and words them for the progress dialog.
class ProgressionChargement
{
public:
    struct Progression
    {
        double ratio = 0.0; // 0..1
        std::string ligne;
    };

    // "downloaded|total|speed|seconds left" (MB, MB, MB/s, s). None when the text is empty, has
    // fewer than four fields or an unreadable first field; an unreadable total or speed counts
    // as 0 and unreadable seconds as −1. The line writes decimals with separateurDecimal.
    static std::optional<Progression> Lire(std::string_view texte, char separateurDecimal = '.');
    // The sentence for a result code; a text that is not a whole number is the code −999.
    static std::string MessageResultat(std::string_view texte);
    // "m:ss" for seconds ≥ 0, else empty.
    static std::string TempsRestant(long long secondes);
    // A number with a fixed count of decimals, halves away from zero.
    static std::string Fixe(double valeur, int decimales, char separateurDecimal = '.');

    // Invariant-culture readers: surrounding spaces, an optional sign; decimals may have an exponent.
    static std::optional<double> LireDecimal(std::string_view texte);
    static std::optional<long long> LireEntier(std::string_view texte);

    static constexpr long long CodeIllisible = -999;
};

#pragma once
#include <string>

// Numbers as the tablet writes them in its general format: the shortest digits that read back
// to the same value, scientific only from 1E+15 and up to 1E-05, no group separator, "NaN",
// "∞" and "-∞". The decimal separator is the caller's (the culture's); receiver commands use '.'.
class TexteNombre
{
public:
    TexteNombre() = delete;

    static std::string Court(double valeur, const std::string& separateur = ".");
    // Shortest digits of the single-precision value (not of its widening to double).
    static std::string Court(float valeur, const std::string& separateur = ".");
    // Fixed number of decimals, rounded; never depends on the C library's locale.
    static std::string Fixe(double valeur, int decimales, const std::string& separateur = ".");
};

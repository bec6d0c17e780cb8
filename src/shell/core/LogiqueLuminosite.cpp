/*
 * Reads the tablet's brightness text and makes the start-up label from it, falling back to the raw
 * text.
 */
#include "LogiqueLuminosite.h"

#include "Log.h"

#include <charconv>

// The whole text between the trimmed ends must be a number that fits an int: " 128\n" gives 128,
// "12a" none.
std::optional<int> LogiqueLuminosite::Entier(const std::string& texte)
{
    int v = 0;
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    while (debut < fin && *debut == ' ')
        ++debut;
    while (fin > debut && (fin[-1] == ' ' || fin[-1] == '\n' || fin[-1] == '\r'))
        --fin;
    auto [p, ec] = std::from_chars(debut, fin, v);
    if (ec != std::errc() || p != fin || debut == fin)
        return std::nullopt;
    return v;
}

std::string LogiqueLuminosite::LibelleDemarrage(const std::string& texte)
{
    // Integer division rounds down: 128 gives 12800 / 255 = 50.
    if (auto v = Entier(texte))
        return "Luminosité: " + std::to_string(*v * 100 / 255);
    Log::Info("erueur conversion");
    return "Luminosité: " + texte;
}

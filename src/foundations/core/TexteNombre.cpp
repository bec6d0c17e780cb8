/*
 * Turns floating-point values into text through std::to_chars and puts in the caller's decimal
 * separator. Both Court overloads go through Former, which takes the shortest scientific form
 * apart into digits and exponent, then lays them out in scientific or plain notation. Fixe lets
 * to_chars round to the wanted decimals and swaps the point afterwards.
 */
#include "TexteNombre.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// Digits and decimal exponent from the shortest scientific form "d.ddde±xx", built on the
// stack: pages format numbers every frame.
template <typename T> std::string Former(T valeur, const std::string& separateur)
{
    if (std::isnan(valeur))
        return "NaN";
    if (std::isinf(valeur))
        return valeur < 0 ? "-∞" : "∞";

    char sci[64];
    // T stays float or double here: 0.1f gives the single digit 1, where its widened value would
    // give 0.10000000149011612.
    auto [fin, ec] = std::to_chars(sci, sci + sizeof sci, valeur, std::chars_format::scientific);
    (void)ec;
    const char* p = sci;
    const bool negatif = *p == '-';
    if (negatif)
        ++p;
    char chiffres[48];
    std::size_t n = 0;
    for (; p < fin && *p != 'e'; ++p)
        if (*p != '.')
            chiffres[n++] = *p;
    int exposant = 0;
    // to_chars writes no terminator: read the exponent within the written characters only.
    const char* e = p + 1;
    if (e < fin && *e == '+')
        ++e;
    std::from_chars(e, fin, exposant);

    char sortie[96];
    std::size_t k = 0;
    auto ajouter = [&](const char* t, std::size_t l)
    {
        std::memcpy(sortie + k, t, l);
        k += l;
    };
    if (negatif)
        sortie[k++] = '-';
    // Tested after the sign is written, so -0.0 gives "-0".
    if (valeur == 0)
    {
        sortie[k++] = '0';
        return std::string(sortie, k);
    }
    if (exposant >= 15 || exposant < -4)
    {
        sortie[k++] = chiffres[0];
        if (n > 1)
        {
            ajouter(separateur.data(), separateur.size());
            ajouter(chiffres + 1, n - 1);
        }
        ajouter(exposant < 0 ? "E-" : "E+", 2);
        const int a = std::abs(exposant);
        // The exponent has at least two digits: 1E-05, but 1E+100.
        if (a < 10)
            sortie[k++] = '0';
        auto r = std::to_chars(sortie + k, sortie + sizeof sortie, a);
        k = static_cast<std::size_t>(r.ptr - sortie);
        return std::string(sortie, k);
    }
    if (exposant < 0)
    {
        sortie[k++] = '0';
        ajouter(separateur.data(), separateur.size());
        // 0.00123 has exponent -3 and digits 123, so two zeros go between the separator and the
        // digits.
        for (int z = 0; z < -exposant - 1; ++z)
            sortie[k++] = '0';
        ajouter(chiffres, n);
        return std::string(sortie, k);
    }
    // Number of digits before the separator. 12.5 has digits 125 and exponent 1, so it splits
    // after 2; 1200 has digits 12 and exponent 3, so two zeros are added.
    const auto entiers = static_cast<std::size_t>(exposant) + 1;
    if (n <= entiers)
    {
        ajouter(chiffres, n);
        for (std::size_t z = n; z < entiers; ++z)
            sortie[k++] = '0';
        return std::string(sortie, k);
    }
    ajouter(chiffres, entiers);
    ajouter(separateur.data(), separateur.size());
    ajouter(chiffres + entiers, n - entiers);
    return std::string(sortie, k);
}
} // namespace

std::string TexteNombre::Court(double valeur, const std::string& separateur)
{
    return Former(valeur, separateur);
}
std::string TexteNombre::Court(float valeur, const std::string& separateur)
{
    return Former(valeur, separateur);
}

std::string TexteNombre::Fixe(double valeur, int decimales, const std::string& separateur)
{
    if (std::isnan(valeur))
        return "NaN";
    if (std::isinf(valeur))
        return valeur < 0 ? "-∞" : "∞";
    // The largest double has 309 digits before the point; with a sign and the point, that leaves
    // room for 89 decimals.
    char tampon[400];
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, decimales);
    (void)ec;
    std::string texte(tampon, fin);
    // With decimales at 0 there is no point to find and the text stays as it is.
    if (separateur != ".")
        if (auto p = texte.find('.'); p != std::string::npos)
            texte.replace(p, 1, separateur);
    return texte;
}

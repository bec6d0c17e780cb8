#include "TexteNombre.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// Digits and decimal exponent from the shortest scientific form "d.ddde±xx".
template <typename T>
std::string Former(T valeur, const std::string& separateur)
{
    if (std::isnan(valeur))
        return "NaN";
    if (std::isinf(valeur))
        return valeur < 0 ? "-∞" : "∞";

    char tampon[64];
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::scientific);
    (void)ec;
    std::string sci(tampon, fin);
    const bool negatif = sci.front() == '-';
    if (negatif)
        sci.erase(0, 1);
    const auto e = sci.find('e');
    std::string chiffres;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.')
            chiffres += sci[i];
    const int exposant = std::atoi(sci.c_str() + e + 1);

    std::string texte = negatif ? "-" : "";
    if (valeur == 0)
        return texte + "0";
    if (exposant >= 15 || exposant < -4)
    {
        texte += chiffres[0];
        if (chiffres.size() > 1)
            texte += separateur + chiffres.substr(1);
        texte += exposant < 0 ? "E-" : "E+";
        const int a = std::abs(exposant);
        if (a < 10)
            texte += '0';
        return texte + std::to_string(a);
    }
    if (exposant < 0)
        return texte + "0" + separateur + std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
    const auto entiers = static_cast<std::size_t>(exposant) + 1;
    if (chiffres.size() <= entiers)
        return texte + chiffres + std::string(entiers - chiffres.size(), '0');
    return texte + chiffres.substr(0, entiers) + separateur + chiffres.substr(entiers);
}
} // namespace

std::string TexteNombre::Court(double valeur, const std::string& separateur) { return Former(valeur, separateur); }
std::string TexteNombre::Court(float valeur, const std::string& separateur) { return Former(valeur, separateur); }

std::string TexteNombre::Fixe(double valeur, int decimales, const std::string& separateur)
{
    if (std::isnan(valeur))
        return "NaN";
    if (std::isinf(valeur))
        return valeur < 0 ? "-∞" : "∞";
    char tampon[400];
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed, decimales);
    (void)ec;
    std::string texte(tampon, fin);
    if (separateur != ".")
        if (auto p = texte.find('.'); p != std::string::npos)
            texte.replace(p, 1, separateur);
    return texte;
}

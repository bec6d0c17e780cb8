/*
 * Turns typed text into numbers and numbers back into field text. The two readers trim white
 * space, check the grammar by hand, then let from_chars convert, and return nothing for input they
 * refuse. The rounding helpers differ on halves: Arrondi3, which F3 builds on, goes away from
 * zero, while Entier goes to the even neighbour.
 */
#include "SaisieNombre.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace SaisieNombre
{
namespace
{
bool Blanc(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool Chiffre(char c) { return c >= '0' && c <= '9'; }

std::string_view Rogner(std::string_view s)
{
    while (!s.empty() && Blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Blanc(s.back()))
        s.remove_suffix(1);
    return s;
}
} // namespace

std::optional<double> LireDecimal(std::string_view texte, bool virguleEnPoint)
{
    std::string s(Rogner(texte));
    if (virguleEnPoint)
        for (char& c : s)
            if (c == ',')
                c = '.';
    // The grammar is checked here: from_chars alone would take "inf", "nan" and hex digits.
    std::size_t i = 0;
    bool negatif = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negatif = s[i++] == '-';
    // The number proper starts after the sign: from_chars refuses a leading "+", so the sign is
    // put back at the end.
    const std::size_t debut = i;
    std::size_t chiffres = 0;
    while (i < s.size() && Chiffre(s[i]))
        ++i, ++chiffres;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && Chiffre(s[i]); ++i)
            ++chiffres;
    // Digits on one side of the point are enough: ".5" and "5." pass, "." and "-" do not.
    if (chiffres == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
    {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exposant = 0;
        while (i < s.size() && Chiffre(s[i]))
            ++i, ++exposant;
        if (exposant == 0)
            return std::nullopt;
    }
    // Anything left over refuses the whole text, such as "12 m" or "1.2.3".
    if (i != s.size())
        return std::nullopt;
    double valeur = 0.0;
    const char* fin = s.data() + s.size();
    const auto r = std::from_chars(s.data() + debut, fin, valeur, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
    {
        // Out of range either way: underflow (a negative order of magnitude) reads as zero,
        // overflow is not a number we can store.
        const auto e = s.find_first_of("eE");
        long ordre = 0;
        if (e != std::string::npos)
            ordre = std::strtol(s.c_str() + e + 1, nullptr, 10);
        const std::string mantisse = s.substr(debut, e == std::string::npos ? std::string::npos : e - debut);
        const auto point = mantisse.find('.');
        const auto premier = mantisse.find_first_of("123456789");
        // A mantissa of zeros is zero whatever its exponent.
        if (premier == std::string::npos)
            return negatif ? -0.0 : 0.0;
        const auto fin_entiere = point == std::string::npos ? mantisse.size() : point;
        // Adds the place of the first significant digit to the exponent: "12e400" gives 400 + 2 =
        // 402, "0.001e-400" gives -400 - 2 = -402. Only the sign matters, since a value out of
        // range is far from 1.
        ordre += premier < fin_entiere ? static_cast<long>(fin_entiere - premier)
                                       : -static_cast<long>(premier - fin_entiere - 1);
        if (ordre < 0)
            return negatif ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (r.ec != std::errc() || r.ptr != fin || !std::isfinite(valeur))
        return std::nullopt;
    return negatif ? -valeur : valeur;
}

std::optional<int> LireEntier(std::string_view texte)
{
    std::string_view s = Rogner(texte);
    bool negatif = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
    {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    // Checked first because from_chars would itself accept a minus sign, letting "--5" through.
    for (char c : s)
        if (!Chiffre(c))
            return std::nullopt;
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc())
        return std::nullopt;
    if (negatif)
        v = -v;
    // Tested after the sign is applied, in the wider type, so -2147483648 passes and 2147483648
    // does not.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

double Arrondi3(double x) { return std::round(x * 1000.0) / 1000.0; }

double Entier(double x)
{
    const double bas = std::floor(x);
    const double reste = x - bas;
    if (reste < 0.5)
        return bas;
    if (reste > 0.5)
        return bas + 1.0;
    // Exactly halfway: 2.5 gives 2 and 3.5 gives 4; -2.5 has floor -3, which is odd, so it gives
    // -2.
    return std::fmod(bas, 2.0) == 0.0 ? bas : bas + 1.0;
}

// Rounds before printing because printf alone takes the exact tie 0.0625 to the even digit,
// "0.062".
std::string F3(double x)
{
    // Adding 0.0 drops a negative zero, so -0.0001 shows "0.000".
    const double r = Arrondi3(x) + 0.0;
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.3f", r == 0.0 ? 0.0 : r);
    return tampon;
}
} // namespace SaisieNombre

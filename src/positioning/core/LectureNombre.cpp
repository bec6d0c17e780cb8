#include "LectureNombre.h"

#include <array>
#include <charconv>
#include <cctype>
#include <cmath>

namespace
{
bool EstBlanc(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Rogner(std::string_view t)
{
    while (!t.empty() && EstBlanc(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && EstBlanc(t.back()))
        t.remove_suffix(1);
    return t;
}

// Removes one leading sign; a second sign is left in place so that the parse refuses it.
bool RetirerSigne(std::string_view& t)
{
    bool negatif = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-'))
    {
        negatif = t.front() == '-';
        t.remove_prefix(1);
    }
    return negatif;
}

std::optional<double> LireDecimal(std::string_view t)
{
    const bool negatif = RetirerSigne(t);
    if (t.empty() || t.front() == '+' || t.front() == '-')
        return std::nullopt;
    // Only digits, a point and an exponent: "inf", "nan" and hexadecimal are no numbers here.
    if (!(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '.'))
        return std::nullopt;
    double v = 0.0;
    auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (fin != t.data() + t.size())
        return std::nullopt;
    if (erreur == std::errc::result_out_of_range)
    {
        // Texts are short, so only the exponent can go out of range: a tiny value is zero, a
        // huge one is no number (it would become infinity and spoil every later sum).
        auto e = t.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-')
            v = 0.0;
        else
            return std::nullopt;
    }
    else if (erreur != std::errc{})
        return std::nullopt;
    if (!std::isfinite(v))
        return std::nullopt;
    return negatif ? -v : v;
}
} // namespace

std::optional<double> LectureNombre::Decimal(std::string_view texte)
{
    texte = Rogner(texte);
    if (texte.size() > TailleMaxNombre)
        return std::nullopt;
    return LireDecimal(texte);
}

std::optional<double> LectureNombre::DecimalMilliers(std::string_view texte)
{
    texte = Rogner(texte);
    if (texte.size() > TailleMaxNombre)
        return std::nullopt;
    std::array<char, TailleMaxNombre> tampon{};
    std::size_t n = 0;
    bool partieEntiere = true;
    for (char c : texte)
    {
        if (c == '.' || c == 'e' || c == 'E')
            partieEntiere = false;
        if (c == ',' && partieEntiere)
        {
            if (n == 0 || (n == 1 && (tampon[0] == '+' || tampon[0] == '-')))
                return std::nullopt;
            continue;
        }
        tampon[n++] = c;
    }
    return LireDecimal(std::string_view(tampon.data(), n));
}

std::optional<int> LectureNombre::Entier(std::string_view texte)
{
    texte = Rogner(texte);
    if (texte.size() > TailleMaxNombre)
        return std::nullopt;
    const bool negatif = RetirerSigne(texte);
    if (texte.empty() || texte.front() == '+' || texte.front() == '-')
        return std::nullopt;
    long long v = 0;
    auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (erreur != std::errc{} || fin != texte.data() + texte.size())
        return std::nullopt;
    if (negatif)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(v);
}

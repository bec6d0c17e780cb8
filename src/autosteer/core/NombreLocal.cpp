/*
 * Reads and writes numbers through replaceable functions, falling back to the plain readers and
 * std::to_chars when none is set; Reinitialiser restores that fallback.
 */
#include "NombreLocal.h"

#include "LectureNombre.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::optional<double> NombreLocal::Decimal(const std::string& texte)
{
    return lireDecimal ? lireDecimal(texte) : LectureNombre::Decimal(texte);
}

std::optional<std::int32_t> NombreLocal::Entier(const std::string& texte)
{
    if (!lireEntier)
        return LectureNombre::Entier(texte);
    const auto v = lireEntier(texte);
    // The replacement may return a wider number: 3000000000 is refused instead of wrapping to a
    // negative value.
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::string NombreLocal::Texte(double valeur)
{
    if (ecrire)
        return ecrire(valeur);
    if (std::isnan(valeur))
        return "NaN";
    char tampon[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    return erreur == std::errc() ? std::string(tampon, fin) : std::string();
}

std::optional<double> NombreLocal::Saisie(const std::string& texte)
{
    std::string t = texte;
    // Either decimal mark is accepted whatever reader is set: "3,5" is read as 3.5.
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = LectureNombre::Decimal(t);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

void NombreLocal::Reinitialiser()
{
    lireDecimal = nullptr;
    lireEntier = nullptr;
    ecrire = nullptr;
}

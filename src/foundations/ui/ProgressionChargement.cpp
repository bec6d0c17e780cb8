/*
 * Turns the plug-in's raw text into what the user reads. Lire splits a progress report at '|' into
 * amount downloaded, total, speed and seconds left, then builds a ratio and a display line from
 * them; MessageResultat turns a final code into a sentence. Both rely on strict number readers
 * that take the whole trimmed text or give nothing.
 */
#include "ProgressionChargement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace
{
std::string_view Rogner(std::string_view t)
{
    auto espace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!t.empty() && espace(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && espace(t.back()))
        t.remove_suffix(1);
    return t;
}

// Drops a leading '+' that from_chars does not take; keeps '-'.
std::string_view SansPlus(std::string_view t)
{
    // The '+' stays in front of a second sign, so "+-5" is refused and not read as −5.
    if (!t.empty() && t.front() == '+' && t.size() > 1 && t[1] != '-' && t[1] != '+')
        t.remove_prefix(1);
    return t;
}

std::vector<std::string_view> Champs(std::string_view texte)
{
    std::vector<std::string_view> champs;
    std::size_t debut = 0;
    for (;;)
    {
        std::size_t fin = texte.find('|', debut);
        // Empty fields count, so "12||3" gives three fields and an empty text gives one. The views
        // point into texte and are valid only as long as its characters are.
        champs.push_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        if (fin == std::string_view::npos)
            return champs;
        debut = fin + 1;
    }
}

std::string Remplir(const std::string& modele, const std::string& valeur)
{
    std::string r = modele;
    // Only the first "{0}" is filled; a model without one comes back unchanged.
    auto i = r.find("{0}");
    if (i != std::string::npos)
        r.replace(i, 3, valeur);
    return r;
}
} // namespace

std::optional<double> ProgressionChargement::LireDecimal(std::string_view texte)
{
    texte = SansPlus(Rogner(texte));
    if (texte.empty())
        return std::nullopt;
    // Only digits, one point, a sign and an exponent: no "inf", "nan" or hexadecimal.
    for (char c : texte)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    double v = 0.0;
    // from_chars ignores the locale, so the decimal sign is a point on any system. It stops at the
    // first character it cannot use, hence the check on fin: "1.2.3" is read up to 1.2 and then
    // refused.
    auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v, std::chars_format::general);
    if (erreur != std::errc{} || fin != texte.data() + texte.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> ProgressionChargement::LireEntier(std::string_view texte)
{
    texte = SansPlus(Rogner(texte));
    if (texte.empty())
        return std::nullopt;
    long long v = 0;
    auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    // The plug-in's codes and seconds are 32-bit integers.
    if (erreur != std::errc{} || fin != texte.data() + texte.size() || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return std::nullopt;
    return v;
}

std::string ProgressionChargement::Fixe(double valeur, int decimales, char separateurDecimal)
{
    double echelle = std::pow(10.0, decimales);
    // Rounding here sends halves away from zero, so 2.5 with no decimals becomes 3, where printf
    // alone commonly gives 2.
    double arrondi = std::round(valeur * echelle) / echelle;
    if (arrondi == 0.0)
        arrondi = 0.0; // no "-0.0"
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*f", decimales, arrondi);
    std::string r = tampon;
    if (separateurDecimal != '.')
        std::replace(r.begin(), r.end(), '.', separateurDecimal);
    return r;
}

std::string ProgressionChargement::TempsRestant(long long secondes)
{
    if (secondes < 0)
        return {};
    char tampon[32];
    // Minutes do not roll over into hours: 125 gives "2:05" and 3725 gives "62:05".
    std::snprintf(tampon, sizeof tampon, "%lld:%02lld", secondes / 60, secondes % 60);
    return tampon;
}

std::optional<ProgressionChargement::Progression> ProgressionChargement::Lire(std::string_view texte,
                                                                             char separateurDecimal)
{
    if (texte.empty())
        return std::nullopt;
    auto champs = Champs(texte);
    // Fields after the fourth are ignored, while a shorter report counts as no progress at all.
    if (champs.size() < 4)
        return std::nullopt;
    auto d = LireDecimal(champs[0]);
    if (!d)
        return std::nullopt;
    // Only the first field must be readable. A bad total or speed becomes 0 and a bad time −1,
    // values that the tests below treat as unknown.
    double t = LireDecimal(champs[1]).value_or(0.0);
    double v = LireDecimal(champs[2]).value_or(0.0);
    long long s = LireEntier(champs[3]).value_or(-1);

    Progression p;
    // "12.5|50|2.5|15" gives a ratio of 0.25 and the line "25% [12.5 / 50.0 Mo] - 2.5 Mo/s", then
    // "reste 0:15" on a new line. The clamp holds the ratio at 1 if more than the total arrives,
    // but the amounts are shown as received.
    p.ratio = t > 0.0 ? std::clamp(*d / t, 0.0, 1.0) : 0.0;
    if (t > 0.0)
        p.ligne = Fixe(p.ratio * 100.0, 0, separateurDecimal) + "% [" + Fixe(*d, 1, separateurDecimal) + " / " +
                  Fixe(t, 1, separateurDecimal) + " Mo]";
    else
        p.ligne = Fixe(*d, 1, separateurDecimal) + " Mo téléchargés";
    if (v > 0.0)
        p.ligne += " - " + Fixe(v, 1, separateurDecimal) + " Mo/s\n";
    if (s >= 0)
        p.ligne += "reste " + TempsRestant(s);
    return p;
}

std::string ProgressionChargement::MessageResultat(std::string_view texte)
{
    // Text that is not a 32-bit integer takes CodeIllisible as its code, so the caller gets a
    // sentence in that case too.
    long long code = LireEntier(texte).value_or(CodeIllisible);
    switch (code)
    {
    case 0:
        return "Mise à jour téléchargée. L'installateur va se lancer.";
    case -1:
        return "Erreur de téléchargement ou d'installation.";
    case -2:
        return "Erreur fichier ou exception lors de la mise à jour.";
    case -3:
        return "Erreur d'exécution pendant la mise à jour.";
    // An unlisted code is shown to the user: 7 gives "Erreur inattendue (code 7)."
    default:
        return Remplir("Erreur inattendue (code {0}).", std::to_string(code));
    }
}

/*
 * Sorts names in natural order by working on their positions. Ordre merges runs of indices with
 * Comparer, which settles empty names and leading digits before it hands over to ComparerNaturel.
 * That one cuts both names with Parties and compares them piece by piece, numbers by value through
 * Entier32 and the rest as upper-case UTF-16 units. Upper case comes from the C library's Unicode
 * table, or from a small built-in mapping when that locale cannot be created.
 */
#include "TriListeAlphabetique.h"

#include "TexteUtf8.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <locale.h>
#include <optional>

namespace
{
// First code points of the ten-digit blocks of decimal digits (general category Nd) in the
// Basic Multilingual Plane.
constexpr char32_t DebutsChiffres[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

// Wider than EstChiffreAscii, which decides the cuts in Parties: a name starting with an
// Arabic-Indic digit sorts after the others, yet its digits compare as text.
bool EstChiffreDecimal(char32_t c)
{
    for (char32_t d : DebutsChiffres)
        if (c >= d && c < d + 10)
            return true;
    return false;
}

bool CommenceParChiffre(std::string_view s)
{
    // Four bytes hold the longest UTF-8 sequence, so the first code point is whole; a later one
    // cut short does not matter, as only cp[0] is read.
    std::u32string cp = TexteUtf8::CodesPoints(s.substr(0, std::min<std::size_t>(s.size(), 4)));
    return !cp.empty() && EstChiffreDecimal(cp[0]);
}

// The C library's Unicode character tables, independent of the user's locale.
locale_t LocaleUnicode()
{
    // Created on the first call and kept. A null result is kept too, and Majuscule then uses
    // MajusculeDeBase each time for non-ASCII characters.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

// Simple upper-case mapping of the Latin, Greek and Cyrillic letters, when the full Unicode
// table is not available.
char32_t MajusculeDeBase(char32_t c)
{
    // The micro sign's capital is the Greek mu and that of ÿ lies outside Latin-1, so neither
    // follows the 0x20 offset below.
    if (c == 0xB5)
        return 0x39C;
    if (c == 0xFF)
        return 0x178;
    // 0xF7 is the division sign, placed among the letters.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c >= 0x100 && c <= 0x17F)
    {
        if (c == 0x131)
            return 'I';
        if (c == 0x17F)
            return 'S';
        // 0x130 and 0x178 are capitals already; 0x138 and 0x149 have no one-to-one capital.
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x178)
            return c;
        // Each capital comes just before its small letter, but the parity changes along the block:
        // 0x101 gives 0x100, while 0x13A gives 0x139.
        bool impairMinuscule = (c < 0x138) || (c >= 0x14A && c < 0x178);
        if (impairMinuscule)
            return (c & 1) ? c - 1 : c;
        return (c & 1) ? c : c - 1;
    }
    // Final sigma shares the capital of the ordinary sigma; the offset would give 0x3A2, which is
    // no letter.
    if (c >= 0x3B1 && c <= 0x3C9)
        return c == 0x3C2 ? 0x3A3 : c - 0x20;
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}

// Simple (one to one) upper-case mapping of Unicode.
char32_t Majuscule(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    if (locale_t l = LocaleUnicode())
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), l));
    return MajusculeDeBase(c);
}

std::u16string UnitesMajuscules(std::string_view s)
{
    std::u16string u;
    u.reserve(s.size());
    for (char32_t c : TexteUtf8::CodesPoints(s))
    {
        c = Majuscule(c);
        if (c < 0x10000)
            u.push_back(static_cast<char16_t>(c));
        else
        {
            // Surrogate pair: U+1F600 leaves 0xF600, which gives D83D DE00. Such characters
            // therefore compare below U+E000 to U+FFFF.
            c -= 0x10000;
            u.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            u.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return u;
}

bool EstChiffreAscii(char c) { return c >= '0' && c <= '9'; }

// The name cut at its runs of 0-9, runs kept: "Champ10" gives "Champ", "10", "".
std::vector<std::string_view> Parties(std::string_view s)
{
    // Text sits at even positions and digit runs at odd ones, so the same position holds the same
    // kind of part in both names; "10a" gives "", "10", "a".
    std::vector<std::string_view> parties;
    std::size_t debut = 0, i = 0;
    while (i < s.size())
    {
        if (!EstChiffreAscii(s[i]))
        {
            ++i;
            continue;
        }
        parties.push_back(s.substr(debut, i - debut));
        std::size_t j = i;
        while (j < s.size() && EstChiffreAscii(s[j]))
            ++j;
        parties.push_back(s.substr(i, j - i));
        debut = i = j;
    }
    parties.push_back(s.substr(debut));
    return parties;
}

// Gives no value for text, an empty part or a number above 2147483647; ComparerNaturel then falls
// back to text.
std::optional<std::int32_t> Entier32(std::string_view partie)
{
    if (partie.empty() || !std::all_of(partie.begin(), partie.end(), EstChiffreAscii))
        return std::nullopt;
    // Zeros go before the length is checked, so "000000000012" is 12 and "Champ01" equals
    // "Champ1".
    std::size_t zeros = partie.find_first_not_of('0');
    if (zeros == std::string_view::npos)
        return 0;
    partie.remove_prefix(zeros);
    // At most ten digits keep v far below the 64-bit limit, so the range test sees the exact
    // value.
    if (partie.size() > 10)
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : partie)
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    if (v > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

int Signe(int v) { return (v > 0) - (v < 0); }
} // namespace

int TriListeAlphabetique::Comparer(std::string_view a, std::string_view b)
{
    // An empty a goes last whatever b holds. Ordre passes the right-hand name as a, so empty names
    // keep their input order.
    if (a.empty())
        return 1;
    if (b.empty())
        return -1;
    bool chiffreA = CommenceParChiffre(a), chiffreB = CommenceParChiffre(b);
    if (chiffreA != chiffreB)
        return chiffreA ? 1 : -1;
    return ComparerNaturel(a, b);
}

int TriListeAlphabetique::ComparerNaturel(std::string_view a, std::string_view b)
{
    std::vector<std::string_view> pa = Parties(a), pb = Parties(b);
    std::size_t n = std::min(pa.size(), pb.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        // One number out of range is enough to compare both as text: 5 comes after 30000000000,
        // since '5' is above '3'.
        auto na = Entier32(pa[i]), nb = Entier32(pb[i]);
        int r;
        if (na && nb)
            r = (*na > *nb) - (*na < *nb);
        else
            r = Signe(UnitesMajuscules(pa[i]).compare(UnitesMajuscules(pb[i])));
        if (r != 0)
            return r;
    }
    // The shared parts are equal here, so the name with fewer parts comes first: "Champ" before
    // "Champ10".
    if (pa.size() != pb.size())
        return pa.size() < pb.size() ? -1 : 1;
    return 0;
}

std::vector<std::size_t> TriListeAlphabetique::Ordre(const std::vector<std::string>& noms)
{
    std::vector<std::size_t> ordre(noms.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    std::vector<std::size_t> tampon(noms.size());
    // Bottom-up merge: each step only reads inside the runs it merges.
    for (std::size_t largeur = 1; largeur < ordre.size(); largeur *= 2)
    {
        for (std::size_t debut = 0; debut < ordre.size(); debut += 2 * largeur)
        {
            std::size_t milieu = std::min(debut + largeur, ordre.size());
            std::size_t fin = std::min(debut + 2 * largeur, ordre.size());
            std::size_t g = debut, d = milieu, k = debut;
            // The right-hand name is taken only on a negative result, which keeps equal names in
            // input order.
            while (g < milieu && d < fin)
                tampon[k++] = Comparer(noms[ordre[d]], noms[ordre[g]]) < 0 ? ordre[d++] : ordre[g++];
            while (g < milieu)
                tampon[k++] = ordre[g++];
            while (d < fin)
                tampon[k++] = ordre[d++];
        }
        // A run without a partner has been copied too, so tampon holds every position before the
        // swap.
        ordre.swap(tampon);
    }
    return ordre;
}

void TriListeAlphabetique::Trier(std::vector<std::string>& tableau)
{
    Trier(tableau, [](const std::string& s) -> const std::string& { return s; });
}

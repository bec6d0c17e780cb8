/*
 * Decodes UTF-8 strictly and puts a replacement character where a sequence is broken. Decoder
 * reads one sequence and moves the position past what it consumed, at least one byte, so the loops
 * of Assainir and CodesPoints come to an end. AjouterCodePoint goes the other way, from a code
 * point to bytes.
 */
#include "TexteUtf8.h"

namespace
{
constexpr char32_t Remplacement = 0xFFFD;

// Decodes one sequence at i; on an ill-formed one returns U+FFFD having consumed only the
// valid prefix, so the offending byte starts the next sequence.
char32_t Decoder(std::string_view s, std::size_t& i)
{
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80)
    {
        ++i;
        return b;
    }
    int suite;
    // Bounds of the next continuation byte; they are narrowed for the first one after E0, ED, F0
    // or F4, then reset.
    unsigned char bas = 0x80, haut = 0xBF;
    char32_t c;
    // C0 and C1 could only start overlong forms of ASCII, so they fall to the last branch with
    // stray continuation bytes and F5 to FF.
    if (b >= 0xC2 && b <= 0xDF)
    {
        suite = 1;
        c = b & 0x1F;
    }
    else if (b >= 0xE0 && b <= 0xEF)
    {
        suite = 2;
        c = b & 0x0F;
        // After E0, a byte below A0 would be an overlong form; after ED, one above 9F would be a
        // surrogate.
        if (b == 0xE0)
            bas = 0xA0;
        else if (b == 0xED)
            haut = 0x9F;
    }
    else if (b >= 0xF0 && b <= 0xF4)
    {
        suite = 3;
        c = b & 0x07;
        // After F0, a byte below 90 would be an overlong form; after F4, one above 8F would pass
        // U+10FFFF.
        if (b == 0xF0)
            bas = 0x90;
        else if (b == 0xF4)
            haut = 0x8F;
    }
    else
    {
        ++i;
        return Remplacement;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < suite; ++k, ++j)
    {
        if (j >= s.size())
        {
            i = j;
            return Remplacement;
        }
        auto o = static_cast<unsigned char>(s[j]);
        if (o < bas || o > haut)
        {
            // Stops on the offending byte, not after it: E2 41 gives one U+FFFD, then the letter
            // A.
            i = j;
            return Remplacement;
        }
        // Each byte brings six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (o & 0x3F);
        bas = 0x80;
        haut = 0xBF;
    }
    i = j;
    return c;
}
} // namespace

void TexteUtf8::AjouterCodePoint(std::string& sortie, char32_t c)
{
    if (c < 0x80)
        sortie.push_back(static_cast<char>(c));
    else if (c < 0x800)
    {
        sortie.push_back(static_cast<char>(0xC0 | (c >> 6)));
        sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else if (c < 0x10000)
    {
        sortie.push_back(static_cast<char>(0xE0 | (c >> 12)));
        sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    else
    {
        sortie.push_back(static_cast<char>(0xF0 | (c >> 18)));
        sortie.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string TexteUtf8::Assainir(std::string_view octets)
{
    std::size_t i = 0;
    while (i < octets.size() && static_cast<unsigned char>(octets[i]) < 0x80)
        ++i;
    if (i == octets.size())
        return std::string(octets);
    std::string sortie(octets.substr(0, i));
    sortie.reserve(octets.size() + 8);
    while (i < octets.size())
    {
        std::size_t debut = i;
        char32_t c = Decoder(octets, i);
        // A U+FFFD present in the text is three valid bytes and is copied like other valid text;
        // an ill-formed part of one to three bytes gets a newly encoded one.
        if (c == Remplacement && !(i - debut == 3 && octets.substr(debut, 3) == "\xEF\xBF\xBD"))
            AjouterCodePoint(sortie, c);
        else
            sortie.append(octets.substr(debut, i - debut));
    }
    return sortie;
}

std::u32string TexteUtf8::CodesPoints(std::string_view octets)
{
    std::u32string sortie;
    // A code point takes at least one byte, so this is enough for the whole text.
    sortie.reserve(octets.size());
    std::size_t i = 0;
    while (i < octets.size())
        sortie.push_back(Decoder(octets, i));
    return sortie;
}

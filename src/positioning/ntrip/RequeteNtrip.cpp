/*
 * Builds the text that asks an NTRIP caster for the correction stream of one mount point.
 * CreateRequest passes user and password through EnAscii, joins them with a colon and encodes the
 * pair with Base64 for the Basic authorization header. It copies the mount point unchanged, so
 * PointDeMontageValide has to accept that text beforehand. The functions hold no state.
 */
#include "RequeteNtrip.h"

#include <cstdint>

std::string RequeteNtrip::CreateRequest(std::string_view pointDeMontage, std::string_view utilisateur,
                                        std::string_view motDePasse)
{
    std::string identifiants = EnAscii(utilisateur);
    identifiants += ':';
    identifiants += EnAscii(motDePasse);
    std::string requete = "GET /";
    requete.append(pointDeMontage);
    requete += " HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\nAuthorization: Basic ";
    requete += Base64(identifiants);
    requete += "\r\n\r\n";
    return requete;
}

bool RequeteNtrip::PointDeMontageValide(std::string_view pointDeMontage)
{
    // An empty text passes, as the loop then finds no byte to reject; bytes of 0x80 and above pass
    // too.
    for (const char c : pointDeMontage)
    {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

std::string RequeteNtrip::EnAscii(std::string_view utf8)
{
    std::string sortie;
    sortie.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
    {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80)
        {
            sortie.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // The lead byte gives the expected length, but only real continuation bytes are consumed:
        // E2 82 AC gives one "?", while E2 followed by "A" gives "?" and keeps the "A".
        std::size_t longueur = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::size_t lus = 1;
        while (lus < longueur && i + lus < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + lus]) & 0xC0) == 0x80)
            ++lus;
        // Characters beyond the basic plane are two code units, hence two "?".
        sortie += (longueur == 4 && lus == 4) ? "??" : "?";
        i += lus;
    }
    return sortie;
}

std::string RequeteNtrip::Base64(std::string_view octets)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string sortie;
    sortie.reserve((octets.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= octets.size(); i += 3)
    {
        // Three bytes become four 6-bit indexes: "a:b" is 0x613A62, indexes 24, 19, 41 and 34,
        // hence "YTpi". The unsigned casts keep bytes above 0x7F from sign-extending over the
        // others.
        const std::uint32_t v = (static_cast<unsigned char>(octets[i]) << 16) |
                                (static_cast<unsigned char>(octets[i + 1]) << 8) |
                                static_cast<unsigned char>(octets[i + 2]);
        sortie += Alphabet[(v >> 18) & 63];
        sortie += Alphabet[(v >> 12) & 63];
        sortie += Alphabet[(v >> 6) & 63];
        sortie += Alphabet[v & 63];
    }
    const std::size_t reste = octets.size() - i;
    if (reste > 0)
    {
        // Missing bytes count as zero bits and "=" fills the group to four: a lone "a" gives
        // "YQ==".
        std::uint32_t v = static_cast<unsigned char>(octets[i]) << 16;
        if (reste == 2)
            v |= static_cast<unsigned char>(octets[i + 1]) << 8;
        sortie += Alphabet[(v >> 18) & 63];
        sortie += Alphabet[(v >> 12) & 63];
        sortie += reste == 2 ? Alphabet[(v >> 6) & 63] : '=';
        sortie += '=';
    }
    return sortie;
}

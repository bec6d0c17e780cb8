/*
 * Builds timestamped log lines, converts texts to and from binary records (a four-byte
 * little-endian byte count, then the bytes), and joins texts for export. Decoding passes each
 * record through UTF-8 repair, so the texts it returns are well formed even when the stored bytes
 * are not; encoding and export copy bytes as given. The functions work only on data in memory,
 * which callers supply and receive.
 */
#include "CodecJournalNtrip.h"

std::string CodecJournalNtrip::FormaterDate(std::time_t instant)
{
    std::tm local{};
    localtime_r(&instant, &local);
    char texte[32];
    // The result is in local time; n excludes the terminating null, so the string holds just the
    // formatted characters.
    const std::size_t n = std::strftime(texte, sizeof texte, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(texte, n);
}

std::string CodecJournalNtrip::FormaterLigne(std::time_t instant, std::string_view message)
{
    std::string ligne;
    ligne.reserve(TailleHorodatage + message.size());
    ligne += '[';
    ligne += FormaterDate(instant);
    ligne += "] ";
    ligne.append(message);
    return ligne;
}

std::string CodecJournalNtrip::Encoder(std::string_view texte)
{
    // The cut counts bytes, so it can split a multi-byte character; Decoder then turns the partial
    // tail into a replacement character.
    texte = texte.substr(0, TailleMaxTexte);
    const auto n = static_cast<std::uint32_t>(texte.size());
    std::string octets;
    octets.reserve(TailleCompte + texte.size());
    // Lowest byte first whatever the host's byte order: 300 is stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        octets.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
    octets.append(texte);
    return octets;
}

CodecJournalNtrip::Lecture CodecJournalNtrip::Decoder(std::string_view contenu)
{
    Lecture lecture;
    std::size_t position = 0;
    while (position < contenu.size())
    {
        if (contenu.size() - position < TailleCompte)
        {
            // Texts decoded before the error stay in the result, so a damaged tail does not lose
            // the earlier records.
            lecture.erreur = true;
            lecture.message = "compte d'octets tronqué à la position " + std::to_string(position);
            return lecture;
        }
        std::uint32_t brut = 0;
        for (int i = 0; i < 4; ++i)
            brut |= static_cast<std::uint32_t>(static_cast<unsigned char>(contenu[position + i])) << (8 * i);
        // Read as signed, so FF FF FF FF becomes -1 and is refused below.
        const auto n = static_cast<std::int32_t>(brut);
        if (n < 0)
        {
            lecture.erreur = true;
            lecture.message = "compte d'octets négatif à la position " + std::to_string(position);
            return lecture;
        }
        position += TailleCompte;
        // A count running past the end is clipped without raising an error: the last text is just
        // shorter. A zero count yields an empty text.
        const std::size_t pris = std::min<std::size_t>(static_cast<std::size_t>(n), contenu.size() - position);
        lecture.textes.push_back(Utf8Propre(contenu.substr(position, pris)));
        position += pris;
    }
    return lecture;
}

std::string CodecJournalNtrip::Exporter(const std::vector<std::string>& textes)
{
    // The UTF-8 byte order mark comes first, even when there are no texts.
    std::string texte = "\xEF\xBB\xBF";
    for (const auto& t : textes)
    {
        texte += t;
        texte += '\n';
    }
    return texte;
}

std::string CodecJournalNtrip::Utf8Propre(std::string_view o)
{
    static constexpr std::string_view Remplacement = "\xEF\xBF\xBD";
    std::string sortie;
    sortie.reserve(o.size());
    std::size_t i = 0;
    while (i < o.size())
    {
        const auto c = static_cast<unsigned char>(o[i]);
        std::size_t longueur = 0;
        std::uint32_t point = 0;
        if (c < 0x80)
        {
            sortie.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // C0, C1, F5 and above, and stray continuation bytes leave longueur at 0, hence invalid.
        if (c >= 0xC2 && c <= 0xDF)
            longueur = 2, point = c & 0x1f;
        else if (c >= 0xE0 && c <= 0xEF)
            longueur = 3, point = c & 0x0f;
        else if (c >= 0xF0 && c <= 0xF4)
            longueur = 4, point = c & 0x07;
        std::size_t lus = 1;
        bool valide = longueur != 0;
        while (valide && lus < longueur)
        {
            if (i + lus >= o.size() || (static_cast<unsigned char>(o[i + lus]) & 0xC0) != 0x80)
            {
                valide = false;
                break;
            }
            point = (point << 6) | (static_cast<unsigned char>(o[i + lus]) & 0x3f);
            ++lus;
        }
        // Rejects overlong forms, surrogates and values beyond Unicode: ED A0 80 gives 0xD800 and
        // is refused. Two-byte overlongs were already excluded by the lead range.
        if (valide && ((longueur == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
                       (longueur == 4 && (point < 0x10000 || point > 0x10FFFF))))
            valide = false;
        if (valide)
        {
            sortie.append(o.substr(i, longueur));
            i += longueur;
        }
        else
        {
            // One replacement per maximal bad prefix, as UTF-8 decoders do.
            sortie.append(Remplacement);
            // lus stops before the byte that broke the sequence, so that byte is examined afresh:
            // E2 82 41 gives one replacement, then 'A'.
            i += std::max<std::size_t>(1, lus);
        }
    }
    return sortie;
}

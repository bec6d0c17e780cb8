/*
 * Converts between WAVE bytes and a ClipAudio with float samples. Lire walks the chunks, remembers
 * what "fmt " declares and returns as soon as it has decoded "data", so "fmt " has to come first.
 * Ecrire produces a fixed 44-byte header followed by the samples. Both go through the small
 * helpers, which handle little-endian values byte by byte and so do not depend on the machine's
 * byte order.
 */
#include "FichierWav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The caller guarantees that four bytes exist at i. Each char passes through uint8_t because a
// signed char of 0xFF would otherwise widen to 0xFFFFFFFF and swamp the other bytes.
std::uint32_t Lire32(std::string_view o, std::size_t i)
{
    return std::uint32_t(std::uint8_t(o[i])) | std::uint32_t(std::uint8_t(o[i + 1])) << 8 |
           std::uint32_t(std::uint8_t(o[i + 2])) << 16 | std::uint32_t(std::uint8_t(o[i + 3])) << 24;
}
std::uint16_t Lire16(std::string_view o, std::size_t i)
{
    return std::uint16_t(std::uint8_t(o[i]) | std::uint8_t(o[i + 1]) << 8);
}
void Ajouter32(std::vector<std::uint8_t>& o, std::uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        o.push_back(std::uint8_t(v >> (8 * k)));
}
void Ajouter16(std::vector<std::uint8_t>& o, std::uint16_t v)
{
    o.push_back(std::uint8_t(v));
    o.push_back(std::uint8_t(v >> 8));
}
// Chunk names are exactly four characters, so t must hold at least four.
void AjouterTexte(std::vector<std::uint8_t>& o, const char* t)
{
    for (int k = 0; k < 4; ++k)
        o.push_back(std::uint8_t(t[k]));
}
} // namespace

std::optional<ClipAudio> FichierWav::Lire(std::string_view o, const std::string& nom)
{
    if (o.size() < 12 || o.substr(0, 4) != "RIFF" || o.substr(8, 4) != "WAVE")
        return std::nullopt;
    int canaux = 0, frequence = 0, bits = 0;
    std::size_t i = 12;
    // A chunk header takes 8 bytes; fewer than that left over ends the search without a clip.
    while (i + 8 <= o.size())
    {
        std::string_view id = o.substr(i, 4);
        std::size_t taille = Lire32(o, i + 4);
        std::size_t debut = i + 8;
        // Comparing with the bytes that remain, instead of adding taille to debut, cannot overflow
        // however large the declared size is.
        if (taille > o.size() - debut)
            return std::nullopt;
        if (id == "fmt ")
        {
            // The fields read below reach 16 bytes into the chunk, and format tag 1 means
            // uncompressed PCM.
            if (taille < 16 || Lire16(o, debut) != 1)
                return std::nullopt;
            canaux = Lire16(o, debut + 2);
            frequence = int(Lire32(o, debut + 4));
            bits = Lire16(o, debut + 14);
        }
        else if (id == "data")
        {
            // These are still 0 when no "fmt " came before, so such a file is refused here, as is
            // a rate too large for int, which turned negative.
            if (bits != 16 || canaux <= 0 || frequence <= 0)
                return std::nullopt;
            ClipAudio clip;
            clip.nom = nom;
            clip.canaux = canaux;
            clip.frequence = frequence;
            // Rounds down to whole frames: 11 bytes in stereo give 5 samples, then 5 / 2 * 2 = 4,
            // so every channel has the same count.
            std::size_t n = taille / 2 / canaux * canaux;
            clip.echantillons.reserve(n);
            // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
            for (std::size_t k = 0; k < n; ++k)
                clip.echantillons.push_back(std::int16_t(Lire16(o, debut + 2 * k)) / 32768.0f);
            return clip;
        }
        // RIFF chunks start on even offsets, so an odd size is followed by one padding byte: a
        // chunk of 5 bytes takes 6.
        i = debut + taille + (taille & 1);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> FichierWav::Ecrire(const ClipAudio& clip)
{
    std::uint32_t donnees = std::uint32_t(clip.echantillons.size() * 2);
    std::uint16_t canaux = std::uint16_t(std::max(1, clip.canaux));
    std::vector<std::uint8_t> o;
    o.reserve(44 + donnees);
    AjouterTexte(o, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 100 samples make 200 data bytes, a size of
    // 236 and a file of 244.
    Ajouter32(o, 36 + donnees);
    AjouterTexte(o, "WAVE");
    AjouterTexte(o, "fmt ");
    Ajouter32(o, 16);
    Ajouter16(o, 1);
    Ajouter16(o, canaux);
    Ajouter32(o, std::uint32_t(clip.frequence));
    // Bytes per second, with 2 bytes per sample: 44100 Hz stereo gives 176400. The next field is
    // the size of one frame, 4 in that case.
    Ajouter32(o, std::uint32_t(clip.frequence) * canaux * 2);
    Ajouter16(o, std::uint16_t(canaux * 2));
    Ajouter16(o, 16);
    AjouterTexte(o, "data");
    Ajouter32(o, donnees);
    for (float e : clip.echantillons)
    {
        // Without the clamp, a sample beyond 1.0 would exceed the 16-bit range and wrap to the
        // opposite sign. 1.0 becomes 32767 and -1.0 becomes -32767.
        float c = std::clamp(e, -1.0f, 1.0f);
        Ajouter16(o, std::uint16_t(std::int16_t(std::lround(c * 32767.0f))));
    }
    return o;
}

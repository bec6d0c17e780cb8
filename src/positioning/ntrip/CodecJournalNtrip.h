#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// Records of the NTRIP event log: a 4-byte little-endian signed byte count, then that many
// bytes of UTF-8 text; no header, no padding, no index.
class CodecJournalNtrip
{
public:
    static constexpr std::size_t TailleCompte = 4;
    // The count is a signed 32-bit integer: longer texts are cut to this many bytes.
    static constexpr std::size_t TailleMaxTexte = 0x7fffffff;
    // "[yyyy-MM-dd HH:mm:ss] " is always this long.
    static constexpr std::size_t TailleHorodatage = 22;

    // "[{0:yyyy-MM-dd HH:mm:ss}] {1}" in local time.
    static std::string FormaterLigne(std::time_t instant, std::string_view message);
    static std::string FormaterDate(std::time_t instant);
    static std::string Encoder(std::string_view texte);

    struct Lecture
    {
        std::vector<std::string> textes;
        bool erreur = false;
        std::string message;
    };
    // Texts in file order; a text cut short by the end is kept shortened, a count cut short
    // or negative is an error (the texts read before it are still given).
    static Lecture Decoder(std::string_view contenu);

    // UTF-8 with byte-order mark, a line feed after each text.
    static std::string Exporter(const std::vector<std::string>& textes);
    // Malformed UTF-8 sequences become U+FFFD.
    static std::string Utf8Propre(std::string_view octets);
};

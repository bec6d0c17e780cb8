/*
 * Checks the journal's byte format in both directions: a stamped line packed behind a 4-byte
 * length, and records read back from whole, cut or corrupt input. Expected counts are built by
 * hand here, so the writer is not its own reference. The export test covers the plain text form.
 */
#include "CodecJournalNtrip.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{
// The unsigned value keeps the shifts well defined for negative counts. Low byte first, 24 gives
// 18 00 00 00 in hex and -1 gives four ff bytes.
std::string Compte(std::int32_t n)
{
    std::string o(4, '\0');
    for (int i = 0; i < 4; ++i)
        o[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xff);
    return o;
}
} // namespace

TEST(CodecJournalNtrip, LigneHorodateeEtCompteEnOctets)
{
    const std::string ligne = CodecJournalNtrip::FormaterLigne(0, "é");
    EXPECT_TRUE(std::regex_match(ligne, std::regex(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\] é)"))) << ligne;
    // 22 bytes of time stamp and blank, 2 for the letter.
    const std::string enregistrement = CodecJournalNtrip::Encoder(ligne);
    EXPECT_EQ(enregistrement.substr(0, 4), Compte(24));
    EXPECT_EQ(enregistrement.size(), 28u);
    // An empty message still gives a record of 22 bytes.
    EXPECT_EQ(CodecJournalNtrip::Encoder(CodecJournalNtrip::FormaterLigne(0, "")).substr(0, 4), Compte(22));
    // Line breaks are stored as they are.
    EXPECT_EQ(CodecJournalNtrip::Encoder("a\nb"), Compte(3) + "a\nb");
}

TEST(CodecJournalNtrip, LectureDesFichiersAbimes)
{
    // The records take 4 + 7 and 4 + 9 bytes. Dropping the last 4 removes "d", the blank and both
    // bytes of "é", which leaves "secon".
    const std::string deux = CodecJournalNtrip::Encoder("premier") + CodecJournalNtrip::Encoder("second é");
    struct Cas
    {
        const char* nom;
        std::string contenu;
        std::vector<std::string> textes;
        // Set when a count is cut or negative. A text shorter than its count is no error: what is
        // there is returned.
        bool erreur;
    } cas[] = {
        {"entier", deux, {"premier", "second é"}, false},
        {"vide", "", {}, false},
        {"texte coupé", deux.substr(0, deux.size() - 4), {"premier", "secon"}, false},
        // Cut inside the two bytes of "é": the half character becomes U+FFFD.
        {"caractère coupé", deux.substr(0, deux.size() - 1), {"premier", "second \xEF\xBF\xBD"}, false},
        {"compte coupé", deux + std::string("\x05\x00", 2), {"premier", "second é"}, true},
        {"compte négatif", Compte(-1) + "xx", {}, true},
        {"compte énorme", Compte(0x7fffffff) + "abc", {"abc"}, false},
        {"octets invalides", Compte(3) + "a\xff" "b", {"a\xEF\xBF\xBD" "b"}, false},
    };
    for (const auto& c : cas)
    {
        const auto lecture = CodecJournalNtrip::Decoder(c.contenu);
        EXPECT_EQ(lecture.textes, c.textes) << c.nom;
        EXPECT_EQ(lecture.erreur, c.erreur) << c.nom;
    }
}

TEST(CodecJournalNtrip, ExportAvecMarqueDOrdre)
{
    EXPECT_EQ(CodecJournalNtrip::Exporter({}), "\xEF\xBB\xBF");
    // One line feed follows each text, the empty and the last included.
    EXPECT_EQ(CodecJournalNtrip::Exporter({"a", "", "b\nc"}), "\xEF\xBB\xBF" "a\n\nb\nc\n");
}

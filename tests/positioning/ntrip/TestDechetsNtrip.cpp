/*
 * Feeds 3000 generated inputs to the caster reply decoder, the source table reader and the journal
 * decoder in turn. Exact results can't be known for such input, so the checks are on properties: a
 * settled state, no byte lost, views inside the buffer, bounded output.
 */
#include "AnalyseurTableSources.h"
#include "CodecJournalNtrip.h"
#include "DecodeurReponseCaster.h"

#include <gtest/gtest.h>

#include <random>

// Random bytes, and random cuts of real replies, through the readers of outside input: they
// must end in a defined state, stay within their limits and never read past the input.
TEST(DechetsNtrip, LesLecteursTiennentSousDesOctetsAuHasard)
{
    // A fixed seed makes a failing trial come back on the next run.
    std::mt19937 alea(20240611);
    const std::string graines[] = {"ICY 200 OK\r\n\r\n", "HTTP/1.1 200 OK\r\nA: b\r\n\r\n", "SOURCETABLE 200 OK\r\n",
                                   "STR;A;B\r\nENDSOURCETABLE\r\n", "HTTP/1.1 401 x\r\n"};
    for (int essai = 0; essai < 3000; ++essai)
    {
        std::string donnees;
        // Even trials start with one of the five seeds in turn (trial 12 takes index 1); odd
        // trials are random throughout.
        if (essai % 2 == 0)
            donnees = graines[static_cast<std::size_t>(essai / 2) % std::size(graines)];
        const std::size_t n = alea() % 6000;
        // About one byte in four is a separator, so that line and field handling is reached often.
        for (std::size_t i = 0; i < n; ++i)
            donnees.push_back(static_cast<char>(alea() % 4 == 0 ? "\r\n; "[alea() % 4] : alea() & 0xff));

        DecodeurReponseCaster d;
        std::size_t pos = 0;
        while (pos < donnees.size() && d.etat() == DecodeurReponseCaster::Etat::EnCours)
        {
            // The last piece may run past the end: substr shortens it, though pos can then exceed
            // the size.
            const std::size_t morceau = 1 + alea() % 700;
            d.feed(std::string_view(donnees).substr(pos, morceau));
            pos += morceau;
        }
        const auto etat = d.finish();
        EXPECT_NE(etat, DecodeurReponseCaster::Etat::EnCours);
        if (etat == DecodeurReponseCaster::Etat::Complet)
        {
            EXPECT_LE(d.entete().size(), DecodeurReponseCaster::TailleMaxEntete + 700);
            EXPECT_EQ(std::string(d.entete()) + std::string(d.reste()), donnees.substr(0, pos));
        }
        (void)DecodeurReponseCaster::InterpreteHttpResponse(donnees);

        for (const auto point : AnalyseurTableSources::PointsDeMontage(donnees))
        {
            // The mount points are views into donnees, not copies, so both their ends must lie
            // within it.
            EXPECT_GE(point.data(), donnees.data());
            EXPECT_LE(point.data() + point.size(), donnees.data() + donnees.size());
            EXPECT_EQ(point.find(';'), std::string_view::npos);
        }

        const auto lecture = CodecJournalNtrip::Decoder(donnees);
        std::size_t total = 0;
        for (const auto& t : lecture.textes)
            total += t.size();
        EXPECT_LE(total, donnees.size() * 3); // a bad byte becomes three bytes at most
    }
}

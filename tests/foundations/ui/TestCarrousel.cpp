/*
 * Checks the page arithmetic of a carousel and a scroll that goes page by page. Positions run from
 * 0 to 1, so page k of n sits at k / (n - 1). The static functions are called with plain values,
 * while the scroller works on a position it reaches only through callbacks and moves as simulated
 * frames go by.
 */
#include "Carrousel.h"
#include "LogiqueDefilementPages.h"
#include "ReinitialisationPlateforme.h"

#include <cmath>
#include <vector>

namespace
{
TEST(Carrousel, PageLaPlusProcheArrondieAuPair)
{
    struct Cas
    {
        double p;
        int pages, attendu;
    };
    // Position times (pages - 1) is rounded, ties going to the even page: 0.25 * 2 = 0.5 gives 0,
    // but 0.75 * 2 = 1.5 gives 2.
    for (const auto& c : std::vector<Cas>{{0.25, 3, 0}, {0.75, 3, 2}, {0.5, 3, 1}, {0.0, 3, 0}, {1.0, 3, 2},
                                          {0.9, 1, 0}, {0.5, 2, 0}, {0.51, 2, 1}})
        EXPECT_EQ(Carrousel::PagePlusProche(c.p, c.pages), c.attendu) << c.p << " / " << c.pages;
}

TEST(Carrousel, TitreDesPages)
{
    for (const auto& [nom, titre] : std::vector<std::pair<const char*, const char*>>{
             {"PageParametresGuidage", "Parametres Guidage"},
             {"PageGPS", "GPS"},
             {"PageRéglagesÉcran", "Réglages Écran"},
             {"Reglages", "Reglages"},
             {"PageNtripRTK2", "Ntrip RTK2"},
             {"Page", ""},
             {"", ""},
         })
        EXPECT_EQ(Carrousel::TitrePage(nom), titre) << nom;
}

TEST(Carrousel, LeSnapRapprocheDeLaPageLaPlusProche)
{
    double p = 0.4;
    for (int i = 0; i < 12; ++i) // 0.1 s at 120 fps
        p = Carrousel::PasSnap(p, 3, 1.0 / 120.0, 10.0);
    // The remaining distance shrinks by about e every 0.1 s.
    EXPECT_NEAR((0.5 - p) / 0.1, std::exp(-1.0), 0.02);
    EXPECT_DOUBLE_EQ(Carrousel::PasSnap(0.4, 1, 0.1, 10), 0.4);
    // A long step lands exactly on the page instead of overshooting it.
    EXPECT_DOUBLE_EQ(Carrousel::PasSnap(0.4, 3, 1.0, 10), 0.5);
}

TEST_F(TestPlateforme, DefilementParSautsJusquALaTroisiemePage)
{
    Frames(1);
    double position = 0.0;
    std::vector<int> surlignees;
    LogiqueDefilementPages d;
    d.lirePosition = [&] { return position; };
    d.ecrirePosition = [&](double p) { position = p; };
    // Keeps changes only, so repeated calls for the same page don't count.
    d.surligner = [&](int page) {
        if (surlignees.empty() || surlignees.back() != page)
            surlignees.push_back(page);
    };
    d.AllerA(2, 3);
    int frames = 0;
    // The bound ends the test even if the scroll never finishes.
    while (d.EnCours() && frames < 1000)
    {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(surlignees, (std::vector<int>{1, 2}));
    EXPECT_EQ(position, 1.0);
    // Two hops of about 0.2 s each.
    EXPECT_NEAR(frames / 120.0, 0.4, 0.05);

    d.AllerA(5, 3); // no such page
    EXPECT_FALSE(d.EnCours());
}
} // namespace

// Closed loop: the rig's tractor steered by the real per-fix chain along a straight A-B pass.
#include "AfficheurNul.h"
#include "BancBoucleFermee.h"
#include "FixtureBoucleFermee.h"
#include "LignesDroite.h"

#include <cstdio>
#include <memory>
#include <ostream>

namespace
{
using banc::Resultat;
using banc::Scenario;

constexpr double kSeuilRms = 0.0025;  // m, from banc::kDebutRegime on, once every start is back within 5 cm
constexpr double kSeuilMax = 0.007;   // m
// With a real receiver (RecepteurReelSurLaLigneDroite): first measured at 9.1 mm RMS and
// 25.9 mm at most at 8 km/h.
constexpr double kSeuilRmsReel = 0.012; // m
constexpr double kSeuilMaxReel = 0.035; // m

class TestBoucleFermee : public FixtureBoucleFermee, public ::testing::WithParamInterface<Scenario>
{
protected:
    // Engaged from the start, so the latch is clear and the first steps acquire the line.
    Resultat Rouler(const Scenario& s)
    {
        lignes = banc::LigneDroiteNord(afficheur, outil);
        return banc::RoulerLigneDroite(vehicule, s);
    }

    Outil outil;
    AfficheurNul afficheur;
    std::shared_ptr<LignesDroite> lignes;
};
} // namespace

namespace banc
{
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.nom; }
} // namespace banc

TEST_P(TestBoucleFermee, SuitLaLigneDroite)
{
    const Scenario& s = GetParam();
    const Resultat r = Rouler(s);
    std::printf("[boucle fermee] %-22s regime : RMS %.6f m, max %.6f m ; sous 5 cm apres %.1f s, ecart max au "
                "depart %.3f m, cible max %.1f deg\n",
                s.nom, r.rms, r.max, r.tempsConvergence, r.ecartMaxDepart, r.cibleMax);
    EXPECT_FALSE(r.nombreIndefini);
    EXPECT_FALSE(r.horsButees);
    EXPECT_LE(r.rms, kSeuilRms);
    EXPECT_LE(r.max, kSeuilMax);
    EXPECT_LE(r.tempsConvergence, s.convergenceMax);
}

// The same pass at 8 km/h with what a real receiver gives: 1 cm of position noise, fixes 0.1 s
// late and the course over ground from the noisy positions, beside the noise-free figures.
TEST_F(TestBoucleFermee, RecepteurReelSurLaLigneDroite)
{
    const Resultat net = Rouler(Scenario{"8 km/h net", 8, 0, 0, 90, 0.0});
    const Resultat reel = Rouler(Scenario{"8 km/h recepteur reel", 8, 0, 0, 90, 0.0, {0.01, true, true}});
    std::printf("[boucle fermee] 8 km/h sur la ligne, regime : sans bruit RMS %.4f m, max %.4f m ; recepteur reel "
                "RMS %.4f m, max %.4f m\n",
                net.rms, net.max, reel.rms, reel.max);
    EXPECT_FALSE(reel.nombreIndefini);
    EXPECT_FALSE(reel.horsButees);
    EXPECT_LE(reel.rms, kSeuilRmsReel);
    EXPECT_LE(reel.max, kSeuilMaxReel);
}

// Guidance accuracy of this terminal on a straight pass, as first measured through the mover
// with noise-free fixes: none at all when starting on the line; a 2 m or 30 degree start
// overshoots by about 15 cm at 3 km/h and is back within 5 cm after about 22 s at 3 km/h,
// 11.5 to 13 s at 8 km/h and 10 to 13 s at 15 km/h; from 30 s on, under 2 mm RMS and 6 mm at
// most (the 3 km/h starts are still settling), well under a millimetre at 8 and 15 km/h.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, TestBoucleFermee,
    ::testing::Values(Scenario{"3 km/h sur la ligne", 3, 0, 0, 90, 0.0},
                      Scenario{"8 km/h sur la ligne", 8, 0, 0, 90, 0.0},
                      Scenario{"15 km/h sur la ligne", 15, 0, 0, 60, 0.0},
                      Scenario{"3 km/h a 2 m", 3, 2, 0, 90, 24.0},
                      Scenario{"8 km/h a 2 m", 8, 2, 0, 90, 13.5},
                      Scenario{"15 km/h a 2 m", 15, 2, 0, 60, 12.0},
                      Scenario{"3 km/h a 30 degres", 3, 0, 30, 90, 23.0},
                      Scenario{"8 km/h a 30 degres", 8, 0, 30, 90, 15.0},
                      Scenario{"15 km/h a 30 degres", 15, 0, 30, 60, 15.0}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return banc::NomDeTest(info.param.nom); });

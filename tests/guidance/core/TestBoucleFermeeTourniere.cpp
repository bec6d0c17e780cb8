// Closed loop on a headland pass: the rig's tractor follows pass 0 of the 100 m square
// (a 94 m square 3 m inside the boundary) round a whole lap at 8 km/h, starting on the pass.
#include "AfficheurNul.h"
#include "BancBoucleFermee.h"
#include "FixtureBoucleFermee.h"
#include "PolygonesTournieres.h"
#include "Tournieres.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
constexpr double kLargeurOutil = 6.0;
constexpr double kVitesseKmh = 8.0;
// A side is measured once 40 m past its corner (the 90 degree turn's overshoot has died out by
// then), up to 15 m before the next one (where the look-ahead starts the next turn).
constexpr double kApresCoin = 40.0;
constexpr double kAvantCoin = 15.0;
// Thresholds from the first honest run, about a third above its worst side. Measured,
// noise-free fixes at 8 km/h: the west side (started on the pass) exact; north and east 0.6 mm
// RMS and under 2 mm at most; south 2.6 mm RMS and 6 mm at most (its turn overshoots most).
constexpr double kRms = 0.0035, kMax = 0.008;

using banc::Erreurs;

class TestBoucleFermeeTourniere : public FixtureBoucleFermee
{
protected:
    AfficheurNul afficheur;
};
} // namespace

TEST_F(TestBoucleFermeeTourniere, SuitLaPasseZeroDuCarre)
{
    // Passes 0 and 1 of the square (20, 30)-(120, 130), as the headlands page makes them.
    std::vector<Vector3d> bord{{20, 0.3, 30}, {120, 0.3, 30}, {120, 0.3, 130}, {20, 0.3, 130}, {20, 0.3, 30}};
    const auto chemin = PolygonesTournieres::CheminLimite(bord);
    auto set = std::make_shared<Tournieres>(&afficheur);
    for (int k = 0; k < 2; ++k)
    {
        auto anneau =
            PolygonesTournieres::AnneauInterieur(chemin, -(k + 0.5) * kLargeurOutil * PolygonesTournieres::scale);
        ASSERT_TRUE(anneau);
        PolygonesTournieres::Fermer(*anneau);
        set->ListeLigne().emplace_back(PolygonesTournieres::VersPoints(*anneau, 0.2), k);
    }
    set->InitialisationLignes();
    CanvasLignes::tournieres = set;
    CanvasLignes::LigneValide = true;
    const std::vector<Vector3d>& passe0 = set->ListeLigne()[0].Points;

    // Pass 0's corners, and the sides in the order a clockwise lap from the west side meets them.
    const std::array<Vector3d, 4> coins{Vector3d{23, 0, 127}, Vector3d{117, 0, 127}, Vector3d{117, 0, 33},
                                        Vector3d{23, 0, 33}};
    const char* noms[4] = {"ouest", "nord", "est", "sud"};
    std::array<Erreurs, 4> cotes;
    banc::Anomalies anomalies;
    bool autrePasse = false, tourFini = false;
    double parcouru = 0.0;
    Vector3d precedent{};
    bool premier = true;
    // Rear axle on pass 0's west side heading north; the antenna 1.2 m ahead, on the pass too.
    banc::Rouler(vehicule, kVitesseKmh, 23.0, 50.0, 0.0, 200.0,
                 [&](const banc::Fix& f)
                 {
                     anomalies.Verifier(f, vehicule);
                     if (CanvasLignes::NumeroLigne != 0 || CanvasLignes::LigneEnCours.NumeroLigne != 0)
                         autrePasse = true;
                     if (!premier)
                         parcouru += std::hypot(f.antenne.x - precedent.x, f.antenne.z - precedent.z);
                     premier = false;
                     precedent = f.antenne;
                     if (parcouru > 4 * 94.0)
                     {
                         tourFini = true;
                         return false;
                     }
                     // The side: the one of the four lines the antenna lies nearest to; it ends at its own
                     // corner and starts at the one before.
                     const double d[4] = {std::fabs(f.antenne.x - 23), std::fabs(f.antenne.z - 127),
                                          std::fabs(f.antenne.x - 117), std::fabs(f.antenne.z - 33)};
                     const int cote = static_cast<int>(std::min_element(d, d + 4) - d);
                     const Vector3d& fin = coins[static_cast<std::size_t>(cote)];
                     const Vector3d& debut = coins[static_cast<std::size_t>((cote + 3) % 4)];
                     if (std::hypot(f.antenne.x - debut.x, f.antenne.z - debut.z) < kApresCoin ||
                         std::hypot(f.antenne.x - fin.x, f.antenne.z - fin.z) < kAvantCoin)
                         return true;
                     cotes[static_cast<std::size_t>(cote)].Ajouter(banc::DistancePolyligne(passe0, f.antenne));
                     return true;
                 });
    for (int c = 0; c < 4; ++c)
        std::printf("[boucle fermee tourniere] passe 0, cote %s : RMS %.4f m max %.4f m (%d fixes)\n", noms[c],
                    cotes[static_cast<std::size_t>(c)].Rms(), cotes[static_cast<std::size_t>(c)].max,
                    cotes[static_cast<std::size_t>(c)].n);
    EXPECT_TRUE(tourFini);
    EXPECT_FALSE(anomalies.nombreIndefini);
    EXPECT_FALSE(anomalies.horsButees);
    EXPECT_FALSE(autrePasse) << "NumeroLigne left 0";
    for (const Erreurs& e : cotes)
    {
        EXPECT_GT(e.n, 100);
        EXPECT_LE(e.Rms(), kRms);
        EXPECT_LE(e.max, kMax);
    }
}

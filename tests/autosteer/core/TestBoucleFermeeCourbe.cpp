// Closed loop on a recorded curve: the rig's tractor follows passes -1, 0 and +1 of a U-shaped
// curve (60 m north, a right half-turn of radius 40 m, 60 m south) recorded as the terminal
// records it with a 6 m implement.
#include "AfficheurNul.h"
#include "BancBoucleFermee.h"
#include "Calcul.h"
#include "FixtureBoucleFermee.h"
#include "LignesCourbe.h"
#include "OutilGuidage.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>

namespace
{
constexpr double kLargeurOutil = 6.0;
constexpr double kRayon = 40.0;
constexpr double kBranche = 60.0;
constexpr double kVitesseKmh = 8.0;
constexpr double kDepart = -60.0; // m south of the curve's start: time to settle before it

// Thresholds from the first honest run, about a third above its worst case. Measured, noise-free
// fixes at 8 km/h: on the legs 1.7 to 2.9 cm RMS and 7 to 11 cm at most (the most is the exit of
// the half-turn, counted on the south leg); in the half-turn 2.4 to 4.4 cm RMS and 11 to 17 cm
// at most (the entry), the inner pass (+1) and the 2 m starts the worst.
constexpr double kRmsBranches = 0.035, kMaxBranches = 0.14;
constexpr double kRmsArc = 0.055, kMaxArc = 0.22;

// The driven U at curvilinear abscissa s: north leg, right half-turn, south leg.
Vector3d PointDuU(double s)
{
    if (s <= kBranche)
        return {0, 0, s};
    const double arc = std::numbers::pi * kRayon;
    if (s <= kBranche + arc)
    {
        const double phi = (s - kBranche) / kRayon;
        return {kRayon - kRayon * std::cos(phi), 0, kBranche + kRayon * std::sin(phi)};
    }
    return {2 * kRayon, 0, kBranche - (s - kBranche - arc)};
}

struct Scenario
{
    int passe;
    double ecartInitial; // m to the right of the pass at the start
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << "passe " << s.passe << " a " << s.ecartInitial << " m"; }

using banc::Erreurs;

class TestBoucleFermeeCourbe : public FixtureBoucleFermee, public ::testing::WithParamInterface<Scenario>
{
protected:
    void SetUp() override
    {
        FixtureBoucleFermee::SetUp();
        outil.largeurTravail = kLargeurOutil;
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil; };
    }

    // Drives the U once, 1.85 cm a frame (8 km/h at 120 frames a second), with the implement's
    // end speeds of each stretch, and keeps the points as recording does.
    std::shared_ptr<LignesCourbe> Enregistrer()
    {
        auto set = std::make_shared<LignesCourbe>(&afficheur);
        const double v = kVitesseKmh / 3.6, pas = v / 120.0;
        const double longueur = 2 * kBranche + std::numbers::pi * kRayon;
        for (double s = 0.0; s <= longueur; s += pas)
        {
            const bool arc = s > kBranche && s < kBranche + std::numbers::pi * kRayon;
            outil.VitesseGauche(arc ? v * (kRayon + kLargeurOutil / 2) / kRayon : v);
            outil.VitesseDroite(arc ? v * (kRayon - kLargeurOutil / 2) / kRayon : v);
            set->PasRecupPoints(PointDuU(s), false);
        }
        outil.VitesseGauche(0.0);
        outil.VitesseDroite(0.0);
        set->InitLigneEnCourbe();
        set->InitialisationLignes();
        return set;
    }

    Outil outil;
    AfficheurNul afficheur;
};
} // namespace

TEST_P(TestBoucleFermeeCourbe, SuitLaPasseSurBranchesEtArc)
{
    const Scenario& sc = GetParam();
    auto set = Enregistrer();
    const auto& points = set->ListePoints();
    double pasArc = 0.0;
    int nArc = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].z > kBranche + 1 && points[i - 1].z > kBranche + 1)
        {
            pasArc += Calcul::Distance(points[i], points[i - 1]);
            ++nArc;
        }
    ASSERT_GT(nArc, 10);
    EXPECT_NEAR(pasArc / nArc, 2.74, 0.05); // the keeping distance in the half-turn

    CanvasLignes::lignesCourbe = set;
    CanvasLignes::LigneValide = true;

    const double x0 = kLargeurOutil * sc.passe + sc.ecartInitial;
    Erreurs branches, arc;
    banc::Anomalies anomalies;
    bool acquise = false, changee = false, arrivee = false;
    banc::Rouler(vehicule, kVitesseKmh, x0, kDepart, 0.0, 400.0, [&](const banc::Fix& f) {
        anomalies.Verifier(f, vehicule);
        if (CanvasLignes::LigneEnCours.NumeroLigne == sc.passe && !CanvasLignes::LigneEnCours.Points.empty())
            acquise = true;
        else if (acquise)
            changee = true;
        const bool retour = f.antenne.x > kRayon;
        if (retour && f.antenne.z < 0.0)
        {
            arrivee = true;
            return false; // the end of the south leg
        }
        if (f.antenne.z < 0.0 || !acquise)
            return true;
        const LigneVector3d* passe = nullptr;
        for (const auto& l : set->ListeLigne())
            if (l.NumeroLigne == sc.passe)
                passe = &l;
        if (!passe)
        {
            changee = true;
            return true;
        }
        const double e = banc::DistancePolyligne(passe->Points, f.antenne);
        (f.antenne.z > kBranche ? arc : branches).Ajouter(e);
        return true;
    });
    std::printf("[boucle fermee courbe] passe %+d, depart a %.0f m : branches RMS %.4f m max %.4f m ; arc RMS %.4f m "
                "max %.4f m\n",
                sc.passe, sc.ecartInitial, branches.Rms(), branches.max, arc.Rms(), arc.max);
    EXPECT_TRUE(arrivee);
    EXPECT_FALSE(anomalies.nombreIndefini);
    EXPECT_FALSE(anomalies.horsButees);
    EXPECT_TRUE(acquise);
    EXPECT_FALSE(changee) << "NumeroLigne a change apres l'acquisition";
    EXPECT_LE(branches.Rms(), kRmsBranches);
    EXPECT_LE(branches.max, kMaxBranches);
    EXPECT_LE(arc.Rms(), kRmsArc);
    EXPECT_LE(arc.max, kMaxArc);
}

INSTANTIATE_TEST_SUITE_P(Passes, TestBoucleFermeeCourbe,
                         ::testing::Values(Scenario{-1, 0}, Scenario{0, 0}, Scenario{1, 0}, Scenario{-1, 2},
                                           Scenario{0, 2}, Scenario{1, 2}),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.passe < 0 ? "gauche" : info.param.passe > 0 ? "droite" : "reference") +
                                    (info.param.ecartInitial == 0 ? "_sur_la_passe" : "_a_2_m");
                         });

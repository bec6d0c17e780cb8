// Closed loop: a kinematic tractor steered by the real per-fix chain along a straight A-B pass.
//
// The vehicle is a bicycle model about its rear axle integrated at 100 Hz; the antenna sits
// ahead of the rear axle as the vehicle record gives it. Every 0.1 s the receiver's fix (the
// antenna's position and its course and speed over ground) goes through the vehicle mover,
// wired as the terminal wires it (steering step, pass choice, lightbar), on a hand-driven
// clock; the wheels follow the target through a first-order actuator (0.2 s lag, at most 30
// degrees per second).
#include "AfficheurNul.h"
#include "DeplacementVehicules.h"
#include "FixtureAutoguidage.h"
#include "Horloge.h"
#include "LignesDroite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <ostream>
#include <vector>

namespace
{
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kPasPhysique = 0.01;   // s, 100 Hz
constexpr int kPasParFix = 10;          // a fix every 0.1 s
constexpr double kRetardActionneur = 0.2; // s
constexpr double kVitesseActionneur = 30.0; // degrees per second
constexpr double kEmpattement = 2.8;
constexpr double kAntenneAvant = 1.2; // antenna ahead of the rear axle, m
constexpr double kLargeurOutil = 6.0;

struct Scenario
{
    const char* nom;
    double vitesseKmh;
    double ecartInitial; // rear axle, m to the right of A-B
    double capInitial;   // degrees, A-B heads north (0)
    double duree;        // s
    double convergenceMax; // s by which the error must stay within 5 cm
};

// Steady state: from this time on, once every start is back within 5 cm.
constexpr double kDebutRegime = 30.0; // s
constexpr double kSeuilRms = 0.0025;  // m
constexpr double kSeuilMax = 0.007;   // m

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.nom; }

struct Resultat
{
    bool nombreIndefini = false;
    bool horsButees = false;
    double rms = 0.0;
    double max = 0.0;
    double ecartFinal = 0.0;
    double ecartMaxDepart = 0.0;
    double tempsConvergence = 0.0; // s, from which the error stays within 5 cm
    double cibleMax = 0.0;         // largest target wheel angle, degrees
};

class TestBoucleFermee : public FixtureAutoguidage, public ::testing::WithParamInterface<Scenario>
{
protected:
    void SetUp() override
    {
        FixtureAutoguidage::SetUp();
        Horloge::Reinitialiser();
        Horloge::PiloterALaMain(true);
    }
    void TearDown() override
    {
        FixtureAutoguidage::TearDown();
        Horloge::Reinitialiser();
    }

    Resultat Rouler(const Scenario& s)
    {
        vehicule.empattement = kEmpattement;
        outil.largeurTravail = kLargeurOutil;
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil; };
        vehicule.decalageAntenne_Avant_Arriere = kAntenneAvant;

        // The mover and its chain as the terminal builds them.
        DeplacementVehicules deplacement;
        deplacement.chaine.guidageAutonome = [](const Vector3d& p) {
            AutoGuidage::Cible = AutoGuidage::PurePursuit(p);
        };
        deplacement.chaine.trieListe = &CanvasLignes::TrieListe;
        deplacement.chaine.calculDecalage = &BarreDecalage::CalculDecalage;

        // A straight line from the origin heading north, armed and valid; engaged from the start,
        // so the latch is clear and the first steps acquire the line.
        AfficheurNul afficheur;
        auto lignes = std::make_shared<LignesDroite>(&afficheur);
        lignes->PointA(Vector3d(0, 0, 0));
        lignes->PointB(Vector3d(0, 0, 300));
        lignes->InitialisationLignes();
        CanvasLignes::lignesDroite = lignes;
        CanvasLignes::LigneValide = true;
        AutoGuidage::Autoguidage = true;
        AutoGuidage::AncienneValeurGuidage = false;

        double x = s.ecartInitial, z = -10.0, cap = s.capInitial; // rear axle, degrees
        double roue = 0.0, cible = 0.0;
        const double v = s.vitesseKmh / 3.6;
        {
            // Already rolling: the fix before the first one, so the first reads as forward.
            const Vector3d avant(std::sin(cap / kDeg), 0, std::cos(cap / kDeg));
            const Vector3d antenne = Vector3d(x, 0, z) + vehicule.decalageAntenne_Avant_Arriere * avant;
            deplacement.anciennGamePosition = antenne - (v * kPasPhysique * kPasParFix) * avant;
        }
        const int pas = static_cast<int>(s.duree / kPasPhysique);
        Resultat r;
        double somme = 0.0;
        int n = 0;
        for (int i = 0; i < pas; ++i)
        {
            const double t = i * kPasPhysique;
            const double c = cap / kDeg;
            const Vector3d avant(std::sin(c), 0, std::cos(c));
            if (i % kPasParFix == 0)
            {
                const Vector3d droite(avant.z, 0, -avant.x);
                const double a = vehicule.decalageAntenne_Avant_Arriere;
                const double b = vehicule.decalageAntenne_Gauche_Droite;
                const Vector3d antenne = Vector3d(x, 0, z) + a * avant + b * droite;
                // The receiver reports the antenna's own course over ground, which leads the
                // nose while the vehicle turns (the antenna swings with the yaw rate).
                const double lacet = v / kEmpattement * std::tan(roue / kDeg); // rad/s, clockwise
                const Vector3d vitesseAntenne = v * avant + (a * lacet) * droite - (b * lacet) * avant;
                const double route = std::atan2(vitesseAntenne.x, vitesseAntenne.z) * kDeg;
                Localisation::Cap(std::fmod(route + 360.0, 360.0));
                Localisation::Vitesse(s.vitesseKmh);
                deplacement.gamePosition = Vector3d(antenne.x, 0.0, antenne.z);
                Localisation::PositionLocale(deplacement.gamePosition);
                deplacement.Deplacement();
                cible = AutoGuidage::Cible;

                const double ecart = antenne.x; // cross-track error of the antenna from A-B
                if (!std::isfinite(cible) || !std::isfinite(ecart) || !std::isfinite(BarreDecalage::Decalage))
                    r.nombreIndefini = true;
                if (cible < vehicule.rotationRoueMaxGauche || cible > vehicule.rotationRoueMaxDroite)
                    r.horsButees = true;
                if (t >= kDebutRegime)
                {
                    somme += ecart * ecart;
                    ++n;
                    r.max = std::max(r.max, std::fabs(ecart));
                }
                else
                    r.ecartMaxDepart = std::max(r.ecartMaxDepart, std::fabs(ecart));
                r.ecartFinal = ecart;
                if (std::fabs(ecart) > 0.05)
                    r.tempsConvergence = t + kPasPhysique * kPasParFix;
                r.cibleMax = std::max(r.cibleMax, std::fabs(cible));
            }
            Horloge::Avancer(kPasPhysique);
            // Actuator: first-order towards the target, rate limited, within the stops.
            double d = (cible - roue) / kRetardActionneur * kPasPhysique;
            const double dMax = kVitesseActionneur * kPasPhysique;
            d = std::clamp(d, -dMax, dMax);
            roue = std::clamp(roue + d, vehicule.rotationRoueMaxGauche, vehicule.rotationRoueMaxDroite);
            // Bicycle model about the rear axle.
            x += v * avant.x * kPasPhysique;
            z += v * avant.z * kPasPhysique;
            cap += v / kEmpattement * std::tan(roue / kDeg) * kDeg * kPasPhysique;
        }
        r.rms = n > 0 ? std::sqrt(somme / n) : 0.0;
        return r;
    }

    Outil outil;

};
} // namespace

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
    [](const ::testing::TestParamInfo<Scenario>& info) {
        std::string nom;
        for (const char* c = info.param.nom; *c; ++c)
            nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return nom;
    });

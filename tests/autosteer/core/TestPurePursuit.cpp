#include "FixtureAutoguidage.h"

#include <cmath>
#include <numbers>

namespace
{
// Records what the steering step does with the look-ahead line.
class LigneViseeEnregistreuse : public ILigneVisee
{
public:
    bool visible = false;
    Vector3d debut{}, fin{};
    void Afficher(const Vector3d& d, const Vector3d& f) override
    {
        visible = true;
        debut = d;
        fin = f;
    }
    void Masquer() override { visible = false; }
    bool Visible() const override { return visible; }
};

constexpr double kDeg = 180.0 / std::numbers::pi;

class TestPurePursuit : public FixtureAutoguidage
{
protected:
    void Pose(const Vector3d& position, double capDeg, double vitesse, bool marcheAvant = true)
    {
        AutoGuidage::positionVehicule = position;
        const Vector3d avant(std::sin(capDeg / kDeg), 0, std::cos(capDeg / kDeg));
        AutoGuidage::directionVehicule = avant;
        Localisation::PositionLocale(position);
        Localisation::Forward(avant);
        Localisation::Cap(capDeg);
        Localisation::Vitesse(vitesse);
        Localisation::MarcheAvant(marcheAvant);
    }
};
} // namespace

TEST_F(TestPurePursuit, PointViseSurLaPasseDansLeSensDeMarche)
{
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    struct Cas
    {
        const char* nom;
        Vector3d position;
        bool marcheAvant;
        double capDeg;
        Vector3d attendu;
    } cas[] = {
        {"en avant", {1, 0, 10}, true, 0, {0, 0, 14}},
        {"pres de la fin, bute sur B", {1, 0, 98}, true, 0, {0, 0, 100}},
        {"vers A", {1, 0, 10}, true, 180, {0, 0, 6}},
        {"en marche arriere, nez au nord", {1, 0, 10}, false, 0, {0, 0, 6}},
        {"pres de A en marche arriere", {1, 0, 2}, false, 0, {0, 0, 0}},
    };
    for (const auto& c : cas)
    {
        AutoGuidage::Reinitialiser();
        AutoGuidage::AncienneValeurGuidage = true; // aligned branch: L = distanceMinDePointDeVise = 4
        Pose(c.position, c.capDeg, 8.0, c.marcheAvant);
        const Vector3d t = AutoGuidage::SelectLookAheadPoint(CanvasLignes::LigneEnCours.Points);
        EXPECT_NEAR(t.x, c.attendu.x, 1e-9) << c.nom;
        EXPECT_NEAR(t.z, c.attendu.z, 1e-9) << c.nom;
    }
}

TEST_F(TestPurePursuit, AngleDuPoursuivantEtSonSigne)
{
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    vehicule.rotationRoueMaxGauche = -60;
    vehicule.rotationRoueMaxDroite = 60;
    AutoGuidage::AngleProchainVirage = 12.0;

    // Right of the line: the look-ahead point lies to the left, the angle is negative.
    Pose(Vector3d(1, 0, 10), 0, 8.0);
    const double delta = AutoGuidage::PurePursuit(Vector3d(1, 0, 10));
    const double c = std::exp(-12.0 * 0.1 / (0.8 + 1.0));
    const double l = c * 4.0; // look-ahead shortened by the next bend
    EXPECT_NEAR(delta, std::atan2(-2.0 * 3.0 / std::sqrt(1 + l * l), std::sqrt(1 + l * l)) * kDeg, 1e-9);
    EXPECT_NEAR(AutoGuidage::DistPtVise, std::sqrt(1 + l * l), 1e-9);
    // A two-point pass does not estimate the next bend.
    EXPECT_EQ(AutoGuidage::AngleProchainVirage, 12.0);

    AutoGuidage::AngleProchainVirage = 0.0;
    Pose(Vector3d(-1, 0, 10), 0, 8.0);
    EXPECT_NEAR(AutoGuidage::PurePursuit(Vector3d(-1, 0, 10)), std::atan(6.0 / 17.0) * kDeg, 1e-9);
}

TEST_F(TestPurePursuit, RienASuivre)
{
    LigneViseeEnregistreuse ligne;
    ligne.visible = true;
    AutoGuidage::ligneVisee = &ligne;
    Pose(Vector3d(1, 0, 10), 0, 8.0);

    // No valid line.
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    CanvasLignes::LigneValide = false;
    EXPECT_EQ(AutoGuidage::PurePursuit(Vector3d(1, 0, 10)), 0.0);
    EXPECT_FALSE(ligne.visible);

    // A pass of one point.
    ligne.visible = true;
    Passe({Vector3d(0, 0, 0)});
    EXPECT_EQ(AutoGuidage::PurePursuit(Vector3d(1, 0, 10)), 0.0);
    EXPECT_FALSE(ligne.visible);

    // No active vehicle.
    ligne.visible = true;
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    avecVehicule = false;
    EXPECT_EQ(AutoGuidage::PurePursuit(Vector3d(1, 0, 10)), 0.0);
    EXPECT_FALSE(ligne.visible);

    // A look-ahead point closer than 0.1 m.
    avecVehicule = true;
    EXPECT_EQ(AutoGuidage::CalculateSteeringAngle(Vector3d(0, 0, 0), Vector3d(0, 0, 1), Vector3d(0.05, 0, 0.05)), 0.0);

    EXPECT_THROW(AutoGuidage::SelectLookAheadPoint(std::vector<Vector3d>{}), std::invalid_argument);
}

TEST_F(TestPurePursuit, LigneDeViseeAfficheeSelonLEtat)
{
    LigneViseeEnregistreuse ligne;
    AutoGuidage::ligneVisee = &ligne;
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    Pose(Vector3d(1, 0, 10), 0, 8.0);

    AutoGuidage::Autoguidage = false; // not engaged: shown
    AutoGuidage::PurePursuit(Vector3d(1, 0, 10));
    EXPECT_TRUE(ligne.visible);
    EXPECT_EQ(ligne.debut, Vector3d(1, 0.5, 10));
    EXPECT_DOUBLE_EQ(ligne.fin.y, 0.5);

    AutoGuidage::Autoguidage = true; // engaged and holding the line: hidden
    AutoGuidage::PurePursuit(Vector3d(1, 0, 10));
    EXPECT_FALSE(ligne.visible);

    AutoGuidage::LookAheadPointIsVisible = true; // tuning panel open: always shown
    AutoGuidage::PurePursuit(Vector3d(1, 0, 10));
    EXPECT_TRUE(ligne.visible);
}

TEST_F(TestPurePursuit, AngleBorneAuxButees)
{
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    struct Cas
    {
        double gauche, droite;
        double x;
        double attendu;
    } cas[] = {
        {-10, 10, 5, -10},
        {-10, 10, -5, 10},
        {10, -10, 5, -10}, // stops given the wrong way round still bound the angle
        {0, 0, 5, 0},      // no stops: every target is 0
    };
    for (const auto& c : cas)
    {
        AutoGuidage::Reinitialiser();
        AutoGuidage::AncienneValeurGuidage = true;
        vehicule.rotationRoueMaxGauche = c.gauche;
        vehicule.rotationRoueMaxDroite = c.droite;
        Pose(Vector3d(c.x, 0, 10), 0, 8.0);
        EXPECT_DOUBLE_EQ(AutoGuidage::PurePursuit(Vector3d(c.x, 0, 10)), c.attendu) << c.gauche << "/" << c.droite;
    }
}

TEST_F(TestPurePursuit, GainDeRepriseGardeLeCote)
{
    AutoGuidage::EnRepriseDeLigne = true;
    AutoGuidage::rotationMaxRoueGauche = -30;
    AutoGuidage::rotationMaxRoueDroite = 30;
    struct Cas
    {
        double gain, delta, alpha, attendu;
    } cas[] = {
        {0, 10, 20, 10},  {1, 10, 20, 30},  {1, 10, -20, 10}, {-5, 10, 20, 30},
        {-5, -10, 2, -20}, {-1, 10, 5, 5}, {3, 0, 20, 0},    {std::nan(""), 10, 20, 10},
    };
    for (const auto& c : cas)
    {
        vehicule.gainAnticipationVirage = c.gain;
        EXPECT_DOUBLE_EQ(AutoGuidage::GainRepriseLigne(c.delta, c.alpha), c.attendu)
            << c.gain << " " << c.delta << " " << c.alpha;
    }
    // Outside line acquisition, or in reverse, the angle is untouched.
    vehicule.gainAnticipationVirage = 1;
    AutoGuidage::EnRepriseDeLigne = false;
    EXPECT_DOUBLE_EQ(AutoGuidage::GainRepriseLigne(10, 20), 10);
    AutoGuidage::EnRepriseDeLigne = true;
    Localisation::MarcheAvant(false);
    EXPECT_DOUBLE_EQ(AutoGuidage::GainRepriseLigne(10, 20), 10);
}

TEST_F(TestPurePursuit, RepriseDeLigneJusquAuPremierAlignement)
{
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    // Crossing the line at right angles: acquisition, the look-ahead eases towards v × 8 / 10.
    Pose(Vector3d(-3, 0, 10), 90, 8.0);
    EXPECT_NEAR(AutoGuidage::AdaptiveLookahead(), 0.64, 1e-12);
    EXPECT_TRUE(AutoGuidage::EnRepriseDeLigne);
    EXPECT_NEAR(AutoGuidage::AdaptiveLookahead(), 0.64 + (6.4 - 0.64) * 0.1, 1e-12);

    // Aligned (either way along the line) and within 15 cm: acquired, and the latch holds.
    Pose(Vector3d(0.1, 0, 10), 182, 8.0);
    BarreDecalage::Decalage = 10.0;
    AutoGuidage::AdaptiveLookahead();
    EXPECT_FALSE(AutoGuidage::EnRepriseDeLigne);
    EXPECT_TRUE(AutoGuidage::AncienneValeurGuidage);
    Pose(Vector3d(-3, 0, 10), 90, 8.0);
    BarreDecalage::Decalage = -300.0;
    AutoGuidage::AdaptiveLookahead();
    EXPECT_FALSE(AutoGuidage::EnRepriseDeLigne);

    // Clearing the latch (a new engagement) starts acquisition again.
    AutoGuidage::AncienneValeurGuidage = false;
    AutoGuidage::AdaptiveLookahead();
    EXPECT_TRUE(AutoGuidage::EnRepriseDeLigne);
}

// Aligned with the line, the offset alone decides: under 15 cm the line is acquired, from 15 cm
// on (as at 30 or 50 cm) acquisition goes on, and the look-ahead follows the branch taken.
TEST_F(TestPurePursuit, SeuilDeRepriseDeLigneQuinzeCentimetres)
{
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    const double acquis = 4.0;                         // max(growth from 2 m, minimum 4 m)
    const double enReprise = 2.0 + (6.4 - 2.0) * 0.1;  // eases towards 8 km/h × 8 / 10
    struct Cas
    {
        double decalage;
        bool reprise;
    } cas[] = {{0, false}, {14.9, false}, {-14.9, false}, {15, true}, {-15, true}, {30, true}, {-49.9, true}, {50, true}};
    for (const auto& c : cas)
    {
        AutoGuidage::Reinitialiser();
        AutoGuidage::vise = 2.0;
        Pose(Vector3d(c.decalage / 100.0, 0, 10), 0, 8.0);
        BarreDecalage::Decalage = c.decalage;
        EXPECT_NEAR(AutoGuidage::AdaptiveLookahead(), c.reprise ? enReprise : acquis, 1e-12) << c.decalage;
        EXPECT_EQ(AutoGuidage::EnRepriseDeLigne, c.reprise) << c.decalage;
        EXPECT_EQ(AutoGuidage::AncienneValeurGuidage, !c.reprise) << c.decalage;
    }
}

TEST_F(TestPurePursuit, Visee)
{
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    struct Cas
    {
        const char* nom;
        bool aligne;
        double vitesse, angleVirage, distanceMin, visePrecedente, attendu;
    } cas[] = {
        // Aligned: max(growth towards 2 × base, c × minimum).
        {"aligne, minimum", true, 8, 0, 4, 0, 4},
        {"aligne, croissance", true, 8, 0, 1, 5, 5 + (9.85 - 5) * 0.001},
        {"aligne, virage", true, 10, 30, 4, 0, std::exp(-1.5) * 4},
        {"aligne, virage serre", true, 10, 180, 4, 0, 0.04},
        // Below the minimum steering speed the look-ahead is never under 4 m.
        {"lent, aligne", true, 0.3, 0, 1, 0, 4},
        {"lent, en reprise", false, 0.3, 0, 1, 0, 4},
    };
    for (const auto& c : cas)
    {
        AutoGuidage::Reinitialiser();
        vehicule.distanceMinDePointDeVise = c.distanceMin;
        AutoGuidage::vise = c.visePrecedente;
        AutoGuidage::AngleProchainVirage = c.angleVirage;
        Pose(Vector3d(0, 0, 10), c.aligne ? 0 : 90, c.vitesse);
        EXPECT_NEAR(AutoGuidage::AdaptiveLookahead(), c.attendu, 1e-12) << c.nom;
    }
}

TEST_F(TestPurePursuit, AgressiviteSelonLeDecalage)
{
    AutoGuidage::vise = 5.0;
    BarreDecalage::Decalage = 0.5; // within the 1 cm threshold: grows
    const double croissance = AutoGuidage::AugmenterAgressivite(4.8) - 5.0;
    EXPECT_NEAR(croissance, 0.001 * (4.8 + 0.05), 1e-12);
    BarreDecalage::Decalage = -3.0; // drifted: shrinks back towards the base by 1 % of the gap
    EXPECT_NEAR(AutoGuidage::AugmenterAgressivite(4.8), 5.0 - 0.2 * 0.01, 1e-12);
}

TEST_F(TestPurePursuit, MarcheArriereSurPolyligneAtteintLeSommetDuSegmentDAbord)
{
    const std::vector<Vector3d> p{{10, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}};
    Passe(p);
    vehicule.distanceMinDePointDeVise = 7;
    AutoGuidage::AncienneValeurGuidage = true;
    Pose(Vector3d(0.5, 0, 15), 180, 0.0); // nose south, on segment 1
    const Vector3d t = AutoGuidage::SelectLookAheadPoint(p);
    // 5 m back to p[1], then 2 m along the bend towards p[0].
    EXPECT_NEAR(t.x, 2.0 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(t.z, 10.0 - 2.0 / std::sqrt(2.0), 1e-9);
}

TEST_F(TestPurePursuit, ProchainVirageSurPolyligne)
{
    struct Cas
    {
        const char* nom;
        double xFin;
        bool marcheAvant;
        double angle;
        const char* sens;
    } cas[] = {
        {"a droite", 3, true, 90, "Droite"},
        {"a gauche", -3, true, 90, "Gauche"},
        {"tout droit", 0, true, 0, "Aucun"},
        // In reverse the estimate still looks where the nose points.
        {"a droite en marche arriere", 3, false, 90, "Droite"},
    };
    for (const auto& c : cas)
    {
        Localisation::Forward(Vector3d(0, 0, 1));
        Localisation::MarcheAvant(c.marcheAvant);
        std::vector<Vector3d> p{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {c.xFin, 0, c.xFin == 0 ? 5.0 : 2.0}};
        const double a = AutoGuidage::EstimerAngleEtSensVirageParDistance(p, Vector3d(0, 0, 0.9), 1.0, 4.0,
                                                                          !c.marcheAvant);
        EXPECT_NEAR(a, c.angle, 1e-9) << c.nom;
        EXPECT_EQ(AutoGuidage::DirectionProchainVirage, c.sens) << c.nom;
    }

    // The steering step estimates it on polylines: a right bend 5 m ahead of a 3 m wheelbase.
    Localisation::MarcheAvant(true);
    Passe({{0, 0, 0}, {0, 0, 10}, {0, 0, 15}, {10, 0, 15}});
    Pose(Vector3d(0, 0, 10), 0, 8.0);
    AutoGuidage::PurePursuit(Vector3d(0, 0, 10));
    EXPECT_NEAR(AutoGuidage::AngleProchainVirage, 90.0, 1e-9);
    EXPECT_EQ(AutoGuidage::DirectionProchainVirage, "Droite");
}

TEST_F(TestPurePursuit, PointsRepetesSansNombreIndefini)
{
    Passe({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {0, 0, 20}});
    Pose(Vector3d(1, 0, 5), 0, 8.0);
    const double delta = AutoGuidage::PurePursuit(Vector3d(1, 0, 5));
    EXPECT_TRUE(std::isfinite(delta));
    EXPECT_LT(delta, 0.0);
}

// A wheelbase not entered (-1, as an older vehicle file reads) must not steer to the wrong side:
// like none at all, it gives no target and no estimated wheel angle.
TEST_F(TestPurePursuit, EmpattementNonSaisiNeBraquePas)
{
    Passe({Vector3d(0, 0, 0), Vector3d(0, 0, 100)});
    for (double empattement : {-1.0, 0.0, std::nan("")})
    {
        AutoGuidage::Reinitialiser();
        vehicule.empattement = empattement;
        // Left of the line: the pass lies to the right.
        Pose(Vector3d(-1, 0, 10), 0, 8.0);
        EXPECT_EQ(AutoGuidage::PurePursuit(Vector3d(-1, 0, 10)), 0.0) << empattement;

        AutoGuidage::AngleRoue(Vector3d(0, 0, 0));
        Localisation::Cap(2.0); // turning right over 1 m
        EXPECT_EQ(AutoGuidage::AngleRoue(Vector3d(0, 0, 1)), 0.0) << empattement;
    }
}

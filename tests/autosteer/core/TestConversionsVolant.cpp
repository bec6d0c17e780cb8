#include "FixtureAutoguidage.h"

#include <cmath>
#include <limits>

namespace
{
class TestConversionsVolant : public FixtureAutoguidage
{
protected:
    static void Butees(double roueG, double roueD, double volantG, double volantD, double centre)
    {
        AutoGuidage::rotationMaxRoueGauche = roueG;
        AutoGuidage::rotationMaxRoueDroite = roueD;
        AutoGuidage::rotationMaxVolantGauche = volantG;
        AutoGuidage::rotationMaxVolantDroite = volantD;
        AutoGuidage::decimalCentre = centre;
    }
};
} // namespace

TEST_F(TestConversionsVolant, RoueVersVolant)
{
    // Steering-motor defaults: -60/60 at the wheels, -920/920 at the steering wheel.
    struct Cas
    {
        double roue, volant;
    } cas[] = {{30, 460}, {-30, -460}, {0, 0}, {60, 920}, {90, 920}, {-75, -920}};
    for (const auto& c : cas)
        EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirAngleRoueEnVolant(c.roue), c.volant) << c.roue;

    // Each side keeps its own ratio.
    Butees(-40, 20, -800, 600, 0);
    EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirAngleRoueEnVolant(-20), -400);
    EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirAngleRoueEnVolant(10), 300);
}

TEST_F(TestConversionsVolant, RoueVersCapteurEtRetour)
{
    // Asymmetric sensor: 1000 at full left, 2000 straight, 3500 at full right.
    Butees(-30, 30, 1000, 3500, 2000);
    struct Cas
    {
        double degres, capteur;
    } aller[] = {{0, 2000}, {-30, 1000}, {-15, 1500}, {15, 2750}, {30, 3500}, {45, 3500}, {-90, 1000}};
    for (const auto& c : aller)
        EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirEnValeurDegresEnDecimal(c.degres), c.capteur) << c.degres;

    struct Retour
    {
        double capteur, degres;
    } retour[] = {{2000, 0}, {2750, 15}, {1500, -15}, {3500, 30}, {5000, 30}, {1000, -30}, {0, -30}};
    for (const auto& c : retour)
        EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirValeurDecimalEnDegres(c.capteur), c.degres) << c.capteur;
}

// The class defaults put the sensor centre (32128) far outside the stop values (-920/920):
// straight ahead must still be the centre, and each side maps linearly onto its own stop.
TEST_F(TestConversionsVolant, CentreDuCapteurHorsDesButeesNonBorne)
{
    struct Cas
    {
        double degres, capteur;
    } aller[] = {{0, 32128}, {-60, -920}, {60, 920}, {-30, (32128 - 920) / 2.0}, {30, (32128 + 920) / 2.0},
                 {90, 920}, {-75, -920}};
    for (const auto& c : aller)
        EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirEnValeurDegresEnDecimal(c.degres), c.capteur) << c.degres;

    // Back from the sensor: values within the stops all lie left of the centre.
    struct Retour
    {
        double capteur, degres;
    } retour[] = {{-920, -60}, {920, -60.0 * (32128 - 920) / (32128 + 920)}, {0, -60.0 * 32128 / (32128 + 920)},
                  {40000, -60.0 * (32128 - 920) / (32128 + 920)}, {-5000, -60}};
    for (const auto& c : retour)
        EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirValeurDecimalEnDegres(c.capteur), c.degres) << c.capteur;

    // A vehicle's real stops and centre: both directions meet at the centre.
    Butees(-35, 33, 100, 4000, 2100);
    EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirEnValeurDegresEnDecimal(0), 2100);
    EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirEnValeurDegresEnDecimal(-17.5), 1100);
    EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirEnValeurDegresEnDecimal(16.5), 3050);
    EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirValeurDecimalEnDegres(2100), 0);
    EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirValeurDecimalEnDegres(1100), -17.5);
    EXPECT_DOUBLE_EQ(AutoGuidage::ConvertirValeurDecimalEnDegres(3050), 16.5);
}

// Zero stops, a centre sitting on a stop, or stops the wrong way round: every conversion stays
// a number within its range.
TEST_F(TestConversionsVolant, ButeesDegenereesSansNombreIndefini)
{
    struct Jeu
    {
        double roueG, roueD, volantG, volantD, centre;
    } jeux[] = {
        {0, 30, -750, 750, 0},      {-30, 0, -750, 750, 0},   {0, 0, -750, 750, 0},
        {-30, 30, 2000, 3000, 2000}, {-30, 30, 1000, 2000, 2000}, {-30, 30, 2000, 2000, 2000},
        {30, -30, 750, -750, 0},    {-30, 30, 0, 0, 0},
    };
    const double entrees[] = {-100, -30, -10, -1e-9, 0, 1e-9, 10, 30, 100, 1000, 1999, 2000, 2001, 5000};
    for (const auto& j : jeux)
    {
        Butees(j.roueG, j.roueD, j.volantG, j.volantD, j.centre);
        const double roueMin = std::min(j.roueG, j.roueD), roueMax = std::max(j.roueG, j.roueD);
        const double volMin = std::min(j.volantG, j.volantD), volMax = std::max(j.volantG, j.volantD);
        // The sensor value spans its stops and its centre.
        const double capMin = std::min(volMin, j.centre), capMax = std::max(volMax, j.centre);
        for (double e : entrees)
        {
            const double volant = AutoGuidage::ConvertirAngleRoueEnVolant(e);
            const double capteur = AutoGuidage::ConvertirEnValeurDegresEnDecimal(e);
            const double roue = AutoGuidage::ConvertirValeurDecimalEnDegres(e);
            for (double r : {volant, capteur, roue})
                ASSERT_TRUE(std::isfinite(r)) << j.roueG << " " << j.roueD << " " << j.volantG << " " << j.volantD
                                              << " " << j.centre << " in " << e;
            EXPECT_GE(volant, volMin);
            EXPECT_LE(volant, volMax);
            EXPECT_GE(capteur, capMin);
            EXPECT_LE(capteur, capMax);
            EXPECT_GE(roue, roueMin);
            EXPECT_LE(roue, roueMax);
        }
    }
}

TEST_F(TestConversionsVolant, ChargementDesButeesDuVehicule)
{
    vehicule.rotationRoueMaxGauche = -35;
    vehicule.rotationRoueMaxDroite = 33;
    vehicule.rotationVolantMaxGauche = 100;
    vehicule.rotationVolantMaxDroite = 4000;
    vehicule.positionCentreCapteurPreEquipe = 2100;
    AutoGuidage::ChargementParamAutoguidageVehicule();
    EXPECT_EQ(AutoGuidage::rotationMaxRoueGauche, -35);
    EXPECT_EQ(AutoGuidage::rotationMaxRoueDroite, 33);
    EXPECT_EQ(AutoGuidage::rotationMaxVolantGauche, 100);
    EXPECT_EQ(AutoGuidage::rotationMaxVolantDroite, 4000);
    EXPECT_EQ(AutoGuidage::decimalCentre, 2100);
}

TEST_F(TestConversionsVolant, EstimationDeLAngleDeRoueSurUnCercle)
{
    // Right-hand circle of radius 20 m driven in 0.5 m arcs: estimate close to atan(L / R).
    const double r = 20.0, pas = 0.5;
    const double attendu = std::atan(3.0 / r) * 180.0 / M_PI;
    const int n = static_cast<int>(2 * M_PI * r / pas) + 5; // past a full turn: the heading wraps
    for (int i = 0; i <= n; ++i)
    {
        const double theta = i * pas / r; // heading in radians, clockwise
        const Vector3d centre(r, 0, 0);
        const Vector3d p = centre + Vector3d(-r * std::cos(theta), 0, r * std::sin(theta));
        Localisation::Cap(std::fmod(theta * 180.0 / M_PI, 360.0));
        const double d = AutoGuidage::AngleRoue(p);
        if (i == 0)
            EXPECT_EQ(d, 0.0);
        else
            ASSERT_NEAR(d, attendu, 0.01) << i;
    }

    // Reverse flips the sign.
    Localisation::MarcheAvant(false);
    const Vector3d p = AutoGuidage::positionPrec + Vector3d(0, 0, 1);
    Localisation::Cap(AutoGuidage::capPrec - 2.0);
    EXPECT_GT(AutoGuidage::AngleRoue(p), 0.0);
}

TEST_F(TestConversionsVolant, EstimationPasCourtsEtPassageParLeNord)
{
    Localisation::Cap(359.0);
    AutoGuidage::AngleRoue(Vector3d(0, 0, 0));

    // Under 7.5 cm: previous estimate, nothing taken.
    Localisation::Cap(10.0);
    EXPECT_EQ(AutoGuidage::AngleRoue(Vector3d(0, 0, 0.05)), 0.0);
    EXPECT_EQ(AutoGuidage::capPrec, 359.0);

    // 359 to 1 degree is +2 degrees over 1 m.
    Localisation::Cap(1.0);
    const double d = AutoGuidage::AngleRoue(Vector3d(0, 0, 1));
    EXPECT_NEAR(d, std::atan(2.0 * M_PI / 180.0 * 3.0 / 1.0) * 180.0 / M_PI, 1e-12);

    // A non-number position keeps the estimate.
    Localisation::Cap(50.0);
    EXPECT_EQ(AutoGuidage::AngleRoue(Vector3d(std::nan(""), 0, 5)), d);
}

TEST_F(TestConversionsVolant, CercleDeBraquage)
{
    std::vector<Vector3d> cercle;
    EXPECT_FALSE(AutoGuidage::DessinerCercleRayonBraquage(Vector3d(), Vector3d(0, 0, 1), 10.0, cercle));
    AutoGuidage::RotationAngleRoue = true;
    EXPECT_FALSE(AutoGuidage::DessinerCercleRayonBraquage(Vector3d(), Vector3d(0, 0, 1), 0.0, cercle));
    EXPECT_TRUE(cercle.empty());

    const double r = 3.0 / std::tan(10.0 * M_PI / 180.0);
    for (double angle : {10.0, -10.0})
    {
        ASSERT_TRUE(AutoGuidage::DessinerCercleRayonBraquage(Vector3d(5, 0, 5), Vector3d(0, 0, 1), angle, cercle));
        ASSERT_EQ(cercle.size(), 101u);
        // A right turn has its centre on the right of the nose.
        const Vector3d centre(5 + (angle > 0 ? r : -r), 0, 5);
        for (const auto& p : cercle)
        {
            EXPECT_NEAR(std::hypot(p.x - centre.x, p.z - centre.z), r, 1e-4);
            EXPECT_FLOAT_EQ(static_cast<float>(p.y), 0.8f);
        }
        EXPECT_NEAR(cercle.front().x, cercle.back().x, 1e-9);
    }
    EXPECT_EQ(AutoGuidage::cercleIndices.size(), 200u);
    EXPECT_EQ(AutoGuidage::cercleIndices[199], 100);
}

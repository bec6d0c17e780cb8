/*
 * Checks manual driving, where a simulated body takes the place of the receiver. The physics step
 * reads the slider and the steering value, sets torque, brakes and steering on the body and moves
 * it; the frame step then publishes the body's pose and speed through Localisation, TRA and Info
 * and runs the processing chain. The control is tested first on a kinematic body with recording
 * callbacks, then on the Bullet body, and last inside the frame loop together with the vehicle
 * mover. Localisation, Info, TRA and BoucleFrame hold static state, so tests reset what they
 * touch.
 */
#include "BoucleFrame.h"
#include "CorpsCinematique.h"
#include "CorpsVehiculeBullet.h"
#include "DeplacementVehicules.h"
#include "Info.h"
#include "Localisation.h"
#include "ReinitialisationPlateforme.h"
#include "RotationRoueTracteur.h"
#include "TRA.h"
#include "VehiculeSimule.h"
#include "VehiculesControlTactile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Wires the control to callbacks that record their calls in appels, so a test can check which
// steps ran and in what order. The vehicle and implement flags are read at each call, so a test
// can change them between two steps.
class VehiculeManuel : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        chaine.calculDecalage = [this](const Vector3d&) { appels.push_back("CalculDecalage"); };
        chaine.trieListe = [this](const Vector3d&) { appels.push_back("TrieListe"); };
        chaine.peintureSection = [this](const Vector3d& p, double cap) {
            appels.push_back("PeintureSection");
            positionPeinture = p;
            capPeinture = cap;
        };
        chaine.coupureAuto = [this] { appels.push_back("CoupureAuto"); };
        chaine.guidageAutonome = [this](const Vector3d&) { appels.push_back("GuidageAutonome"); };
        controle.chaine = &chaine;
        controle.vehiculeActif = [this] { return avecVehicule; };
        controle.outilActif = [this] { return avecOutil; };
        controle.definirPose = [this](const PoseVehicule& p) { pose = p; };
        controle.convertirValeurDecimalEnDegres = [](double v) { return v / 10.0; };
        controle.Actif(true);
    }
    void TearDown() override
    {
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        TRA::Reinitialiser();
        TestPlateforme::TearDown();
    }

    // Must stay declared before controle, which is built with a reference to it; members are
    // constructed in declaration order.
    CorpsCinematique corps;
    VehiculesControlTactile controle{corps};
    ChaineParFix chaine;
    std::vector<std::string> appels;
    bool avecVehicule = true, avecOutil = true;
    PoseVehicule pose;
    Vector3d positionPeinture;
    // Starts at a value that is not the heading used in the test, so the later check proves the
    // callback ran.
    double capPeinture = -1;
};

// Every frame the body's pose is published as a receiver fix and runs the chain in manual
// order; without an implement only the fix values are published.
TEST_F(VehiculeManuel, FixSimuleEtChaineDeLaFrame)
{
    corps.Placer(Vector3d(12.34565, 0.0, -7.65435), 30.0);
    // Set directly, since no physics step runs here to measure a speed. The sign is dropped on
    // publishing: -4.25 comes out as 4.25.
    controle.vitesseTracteur = -4.25;
    controle.pitch = 1.5;
    controle.roll = -2.0;
    controle.Frame();
    EXPECT_EQ(appels, (std::vector<std::string>{"CalculDecalage", "TrieListe", "PeintureSection", "CoupureAuto"}));
    // The pose holds floats while the body and the chain use doubles, hence the float literals
    // here and the double ones in the next check.
    EXPECT_EQ(pose, (PoseVehicule{12.34565f, 0.0f, -7.65435f, 30.0f}));
    EXPECT_EQ(positionPeinture, Vector3d(12.34565, 0.0, -7.65435));
    EXPECT_DOUBLE_EQ(capPeinture, 30.0);
    EXPECT_DOUBLE_EQ(TRA::pitch, 1.5);
    EXPECT_DOUBLE_EQ(TRA::roll, -2.0);
    EXPECT_EQ(Localisation::PositionLocale(), Vector3d(12.34565, 0.0, -7.65435));
    // Heading is measured clockwise from +z, so the x part of the forward vector at 30 degrees is
    // sin 30 = 0.5.
    EXPECT_NEAR(Localisation::Forward().x, 0.5, 1e-12);
    // Latitude is taken from x and longitude from z. In ten-thousandths, 123456.5 goes to the even
    // 123456 and -76543.5 to the even -76544.
    EXPECT_DOUBLE_EQ(Localisation::Latitude(), 12.3456); // half to even on the 4th decimal
    EXPECT_DOUBLE_EQ(Localisation::Longitude(), -7.6544);
    EXPECT_DOUBLE_EQ(Localisation::Cap(), 30.0);
    EXPECT_EQ(Localisation::NbSat(), 29);
    EXPECT_EQ(Localisation::IndicateurQualite(), std::string("4"));
    EXPECT_DOUBLE_EQ(Localisation::Vitesse(), 4.25);
    const double f = Info::FrequenceNmeaHzGGA();
    EXPECT_GT(f, 0.0);
    EXPECT_EQ(Info::FrequenceNmeaHzVTG(), f);
    EXPECT_EQ(Info::FrequenceNmeaHzTRA(), f);
    EXPECT_EQ(Info::FrequenceNmeaHzDeplacementVehicule(), f);

    appels.clear();
    // Without an implement the chain is skipped, but the pose, satellite count and heading are
    // still refreshed.
    avecOutil = false;
    corps.Placer(Vector3d(50.0, 0.0, 60.0), 90.0);
    controle.Frame();
    EXPECT_TRUE(appels.empty());
    EXPECT_EQ(pose.x, 50.0f);
    EXPECT_EQ(Localisation::NbSat(), 29);
    EXPECT_DOUBLE_EQ(Localisation::Cap(), 90.0);
    EXPECT_DOUBLE_EQ(Localisation::Latitude(), 12.3456) << "the position is only taken with the chain";

    appels.clear();
    controle.Actif(false);
    controle.Frame();
    controle.PasPhysique(0.02);
    EXPECT_TRUE(appels.empty());
}

// The physics step: speed control from the truncated slider, steering from the steering
// value, then the steering step.
TEST_F(VehiculeManuel, PasPhysique)
{
    double volant = 0;
    controle.angleVolant = [&] { return volant; };
    controle.sliderVitesse = 2.7;
    volant = 150;
    controle.PasPhysique(0.02);
    // The autonomous guidance call belongs to the physics step; the frame step does not make it.
    EXPECT_EQ(appels, (std::vector<std::string>{"GuidageAutonome"}));
    EXPECT_EQ(controle.pID.Kp, 150.0);
    EXPECT_EQ(controle.pID.Ki, 5.0);
    EXPECT_EQ(controle.pID.Kd, 9.0);
    // The body starts at rest, so the first error equals the target. It is 2 and not 2.7 because
    // the slider value is truncated.
    EXPECT_NEAR(controle.pID.erreurPrecedente, 2.0, 1e-12) << "target 2 km/h";
    EXPECT_GT(corps.CoupleMoteur(0), 0.0);
    EXPECT_EQ(corps.CoupleMoteur(0), corps.CoupleMoteur(3));
    EXPECT_EQ(corps.CoupleFrein(2), 0.0);
    // 150 converted by the fixture's scale gives 15 degrees on the front wheels, 0 and 1; wheel 2
    // does not steer.
    EXPECT_EQ(corps.AngleBraquage(0), 15.0);
    EXPECT_EQ(corps.AngleBraquage(1), 15.0);
    EXPECT_EQ(corps.AngleBraquage(2), 0.0);

    controle.sliderVitesse = 8.9;
    controle.PasPhysique(0.02);
    // Raising the truncated target from 2 to 8 selects other gains: Ki goes from 5 to 6.3 and Kd
    // from 9 to 20.
    EXPECT_EQ(controle.pID.Ki, 6.3);
    EXPECT_EQ(controle.pID.Kd, 20.0);

    // No active vehicle: no torque, no steering, no steering step; the body still moves.
    appels.clear();
    avecVehicule = false;
    volant = -100;
    corps.VitesseAvant(1.0);
    controle.PasPhysique(0.5);
    EXPECT_TRUE(appels.empty());
    // Still the earlier angle: a steering value of -100 would have given -10 degrees had it been
    // applied.
    EXPECT_EQ(corps.AngleBraquage(0), 15.0);
    EXPECT_GT(corps.Position().z, 0.0);
}

// Stop: brakes on every wheel, no drive, controller reset, the measurement published as is.
TEST_F(VehiculeManuel, ArretEtSensDeMarche)
{
    controle.sliderVitesse = 6;
    // One simulated second of driving, to build up an integral that the stop can then be seen to
    // clear.
    for (int i = 0; i < 50; ++i)
        controle.PasPhysique(0.02);
    ASSERT_NE(controle.pID.integral, 0.0);
    controle.OnStopVitesse();
    EXPECT_EQ(controle.sliderVitesse, 0.0);

    struct Cas
    {
        double kmh;
        bool marcheAvant;
        double vitessePubliee;
    };
    // Very low speeds count as standing still: -0.2 km/h is published as 0 and forward, while -0.5
    // km/h is reverse and published as 0.5. The 0.29 case follows a reverse one to show that the
    // direction returns to forward even when the speed is published as 0.
    const Cas cas[] = {{-0.2, true, 0.0}, {-0.5, false, 0.5}, {0.29, true, 0.0}, {3.0, true, 3.0}};
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.kmh);
        // The body works in metres per second, the control and the published speed in km/h.
        corps.VitesseAvant(c.kmh / 3.6);
        controle.AccelerationTactile(0.0, 0.02);
        EXPECT_EQ(Localisation::MarcheAvant(), c.marcheAvant);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(corps.CoupleFrein(i), 50000.0);
            EXPECT_EQ(corps.CoupleMoteur(i), 0.0);
        }
        EXPECT_EQ(controle.pID.integral, 0.0);
        EXPECT_EQ(controle.pID.erreurPrecedente, 0.0);
        controle.InitialisationDesInfos();
        // The tight tolerance shows that no smoothing carries over from the previous case.
        EXPECT_NEAR(Localisation::Vitesse(), c.vitessePubliee, 1e-12);
    }
    // A moving target gives the same direction rule.
    corps.VitesseAvant(-0.5 / 3.6);
    controle.AccelerationTactile(-4.0, 0.02);
    EXPECT_FALSE(Localisation::MarcheAvant());
    EXPECT_LT(controle.correction, 0.0);
}

// The controller sees the measured speed in every band: a low target holds the tractor near
// it instead of accelerating while the speed reads 0.
TEST_F(VehiculeManuel, BasseVitesseMesureeRafraichie)
{
    controle.sliderVitesse = 2;
    // 3000 steps of 0.02 s make one minute, long enough for a runaway to show.
    for (int i = 0; i < 60 * 50; ++i)
        controle.PasPhysique(0.02);
    // Checked on the body itself first, then on the control's own measurement, so that a frozen
    // reading cannot hide an accelerating tractor.
    EXPECT_NEAR(Vector3d::Dot(corps.Vitesse(), corps.Avant()) * 3.6, 2.0, 0.5);
    EXPECT_NEAR(controle.vitesseTracteur, 2.0, 0.5);
}

// The wheels turn by the distance travelled over their circumference, backwards in reverse.
TEST(RotationRoueTracteur, RotationDesRoues)
{
    RotationRoueTracteur roues(0.5f, 0.25f);
    // Starting angles of the two front wheels; the rolled angle is added to them.
    roues.Initialiser({10.0f, 20.0f});
    roues.Pas(0.5, 3.6, true, 12.0); // 1 m/s for half a second
    // Half a metre on a 0.5 m radius is about 57.3 degrees. The front radius is half that, so
    // those wheels turn about 114.6 degrees from their own starting angles.
    EXPECT_NEAR(roues.RotationArriere(), 0.5 / (2 * M_PI * 0.5) * 360.0, 1e-3);
    EXPECT_NEAR(roues.RotationAvantX(0), 10.0 + 0.5 / (2 * M_PI * 0.25) * 360.0, 1e-3);
    EXPECT_NEAR(roues.RotationAvantX(1), 20.0 + 0.5 / (2 * M_PI * 0.25) * 360.0, 1e-3);
    EXPECT_EQ(roues.BraquageAvant(), 12.0f);
    RotationRoueTracteur arriere(0.5f, 0.25f);
    // The speed is passed as a positive number and the flag alone gives the direction.
    arriere.Pas(0.5, 3.6, false, 0.0);
    EXPECT_NEAR(arriere.RotationArriere(), -0.5 / (2 * M_PI * 0.5) * 360.0, 1e-3);
    EXPECT_LT(arriere.RotationAvantX(0), 0.0f);
}

// On the Bullet body the speed control holds its target, and a right steer turns clockwise.
class VehiculeManuelBullet : public TestPlateforme
{
protected:
    CorpsVehiculeBullet corps;
    VehiculesControlTactile controle{corps};

    double VitesseKmh() const { return Vector3d::Dot(corps.Vitesse(), corps.Avant()) * 3.6; }
};

TEST_F(VehiculeManuelBullet, VitesseTenueDesVingtSecondes)
{
    for (double cible : {8.0, 2.0})
    {
        SCOPED_TRACE(cible);
        controle.Actif(false);
        // Body and control serve both targets, so the controller's memory and the smoothed values
        // are cleared; otherwise the 2 km/h run would start with what the 8 km/h run left behind.
        controle.pID.Reset();
        controle.vitesseLisse = controle.correctionlisse = 0.0;
        controle.vehiculeActif = [] { return true; };
        controle.Actif(true);
        controle.sliderVitesse = cible;
        double ecartMax = 0.0;
        for (int i = 0; i < 40 * 50; ++i)
        {
            controle.PasPhysique(0.02);
            // Of the 40 simulated seconds, the first 20 are for reaching the target; the deviation
            // is recorded only after them.
            if (i >= 20 * 50)
                ecartMax = std::max(ecartMax, std::fabs(VitesseKmh() - cible));
        }
        EXPECT_LE(ecartMax, 0.5);
        EXPECT_NEAR(corps.Position().y, 0.0, 0.1) << "the body rests on its wheels";
        EXPECT_NEAR(corps.Cap(), 0.0, 0.5) << "straight ahead";
        // At least the distance covered in 15 seconds at the target, about 33.3 m for 8 km/h, so
        // the body really travels and does not merely report a speed.
        EXPECT_GT(corps.Position().z, cible / 3.6 * 15.0);
    }
}

TEST_F(VehiculeManuelBullet, BraquageADroiteTourneDansLeSensHoraire)
{
    controle.vehiculeActif = [] { return true; };
    controle.convertirValeurDecimalEnDegres = [](double v) { return v; };
    double volant = 20.0;
    controle.angleVolant = [&] { return volant; };
    // Passing a pose places the body there before driving starts.
    controle.Actif(true, PoseVehicule{100.0f, 0.0f, 200.0f, 90.0f});
    EXPECT_NEAR(corps.Position().x, 100.0, 1e-3);
    EXPECT_NEAR(corps.Cap(), 90.0, 1e-3);
    controle.sliderVitesse = 6;
    for (int i = 0; i < 10 * 50; ++i)
        controle.PasPhysique(0.02);
    EXPECT_GT(corps.Cap(), 100.0);
    EXPECT_NEAR(corps.AngleBraquage(0), 20.0, 1e-4);

    // Leaving manual mode: the body stops being simulated and stays where it is.
    controle.Actif(false);
    const Vector3d p = corps.Position();
    // A whole second stepped directly on the body, bypassing the control, must not move it.
    corps.Pas(1.0);
    EXPECT_EQ(corps.Position(), p);
}

// The frame loop steps the control at the fixed step and publishes through the mover's pose;
// the position source switch moves the vehicle between the fixes and the body.
TEST(VehiculeSimule, BasculeEtBoucleDeFrames)
{
    BoucleFrame::Reinitialiser();
    Localisation::Reinitialiser();
    DeplacementVehicules deplacement;
    // The 45 degree heading makes x and z both grow when driving straight, so both can be checked.
    deplacement.DefinirPose({5.0f, 0.0f, 6.0f, 45.0f});
    VehiculeSimule simule(deplacement, std::make_unique<CorpsCinematique>());
    simule.controle.vehiculeActif = [] { return true; };
    simule.ModeManuel(true);
    // Only one source drives the vehicle at a time: manual mode switches the mover off and starts
    // the body from the mover's current pose.
    EXPECT_FALSE(deplacement.Actif());
    EXPECT_TRUE(simule.corps->Simule());
    EXPECT_NEAR(simule.corps->Position().x, 5.0, 1e-6);
    simule.controle.sliderVitesse = 10;
    // 240 frames of 1/120 s make two seconds of driving.
    for (int i = 0; i < 240; ++i)
        BoucleFrame::Pas(1.0 / 120.0);
    EXPECT_GT(deplacement.Pose().z, 6.0f);
    EXPECT_GT(deplacement.Pose().x, 5.0f);
    EXPECT_FLOAT_EQ(deplacement.Pose().cap, 45.0f);
    EXPECT_GT(Localisation::Vitesse(), 0.0);
    EXPECT_GT(simule.roues.RotationArriere(), 0.0f);

    // A task restore places the vehicle object: the body goes there and drives on from it.
    deplacement.DefinirPose({-40.0f, 0.0f, 70.0f, 180.0f});
    BoucleFrame::Pas(1.0 / 120.0);
    // Only x and the heading are compared closely: facing 180 degrees, the body may already have
    // advanced along z during this frame.
    EXPECT_NEAR(simule.corps->Position().x, -40.0, 1e-6);
    EXPECT_NEAR(simule.corps->Cap(), 180.0, 1e-6);
    for (int i = 0; i < 120; ++i)
        BoucleFrame::Pas(1.0 / 120.0);
    EXPECT_LT(deplacement.Pose().z, 70.0f) << "heading south from the restored place";

    simule.ModeManuel(false);
    EXPECT_TRUE(deplacement.Actif());
    EXPECT_FALSE(simule.corps->Simule());
    const PoseVehicule p = deplacement.Pose();
    BoucleFrame::Pas(0.1);
    // Back on fixes, and with none arriving, a frame leaves the pose alone; the body no longer
    // writes to it.
    EXPECT_EQ(deplacement.Pose(), p);
    // This test has no fixture, so it resets the static state itself for the tests that follow.
    BoucleFrame::Reinitialiser();
    Localisation::Reinitialiser();
}

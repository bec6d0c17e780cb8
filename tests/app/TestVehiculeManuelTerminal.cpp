// The manual-mode vehicle as the terminal wires it: the Bullet body steered through the
// active vehicle's steering conversion, and put back where a task was left when it is activated.
#include "ArborescenceChamp.h"
#include "AutoGuidage.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ChaineTerminal.h"
#include "ConvertisseurPosition.h"
#include "Info.h"
#include "LiensPagesChamps.h"
#include "Localisation.h"
#include "SauvegardesBinaireGenerique.h"
#include "Tache.h"
#include "TestSauvegardes.h"
#include "Vehicule.h"
#include "VehiculeAutoguidage.h"

#include <gtest/gtest.h>

#include <cmath>

// Drives the simulated vehicle frame by frame and compares its wheel angles and pose with expected
// values. The fixture sets an active vehicle directly, without going through saved files, then
// switches to manual mode through the CanvasSatellite hook. From there one test writes
// AutoGuidage::AngleVolant and reads the wheels, while the other saves a task to disk, activates
// its field and reads the pose. Both work on static state shared by the whole process, so it is
// reset before the chain is built and again after it is destroyed.
class VehiculeManuelTerminal : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Remettre();
        chaine = std::make_unique<ChaineTerminal>();
        auto v = std::make_shared<Vehicule>();
        // The sensor range is symmetric but the wheel stops are not (-35 and 30), so mixing up the
        // left and right sides would change the expected angles.
        v->rotationVolantMaxGauche = -750;
        v->rotationVolantMaxDroite = 750;
        v->positionCentreCapteurPreEquipe = 0;
        v->rotationRoueMaxGauche = -35;
        v->rotationRoueMaxDroite = 30;
        CanvasVehicule::vehiculeActif = v;
        // Set before ModeManuel() so that the switch to manual can reach the chain. The lambda
        // reads chaine when called, so it must not run once chaine is reset.
        CanvasSatellite::basculerModeManuel = [this](bool m) { chaine->simule.ModeManuel(m); };
        CanvasSatellite::ModeManuel();
    }
    void TearDown() override
    {
        chaine.reset();
        Remettre();
        TestSauvegardes::TearDown();
    }
    // The first test ends with AngleVolant at -2000 and the second never sets it, so such values
    // must not carry over.
    static void Remettre()
    {
        CanvasSatellite::Reinitialiser();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        AutoGuidage::Reinitialiser();
        VehiculeAutoguidage::actif = nullptr;
        ConvertisseurPosition::Reinitialiser();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        CanvasChamps::Reinitialiser();
        CanvasLimites::Reinitialiser();
        CanvasGestionTaches::Reinitialiser();
        LiensPagesChamps::Reinitialiser();
    }
    std::unique_ptr<ChaineTerminal> chaine;
};

TEST_F(VehiculeManuelTerminal, VolantAuCentreToutDroitAuDelaDesButeesLaButee)
{
    EXPECT_FALSE(chaine->deplacement.Actif());
    EXPECT_TRUE(Info::GyroscopeValide());
    chaine->simule.controle.sliderVitesse = 8;
    AutoGuidage::AngleVolant = 0;
    Frames(10 * 60, 1.0 / 60.0);
    EXPECT_NEAR(chaine->simule.corps->AngleBraquage(0), 0.0, 1e-6);
    EXPECT_NEAR(chaine->deplacement.Pose().cap, 0.0, 0.5);
    // Shows the vehicle really moved; standing still would also satisfy the heading check.
    EXPECT_GT(chaine->deplacement.Pose().z, 10.0f);

    struct Cas
    {
        double volant, roue;
    };
    // 375 is half of 750, giving half of the 30 degree stop, 15; 2000 and -2000 lie beyond the
    // sensor range and give the stops themselves, 30 and -35.
    for (const Cas& c : {Cas{375, 15}, Cas{2000, 30}, Cas{-2000, -35}})
    {
        SCOPED_TRACE(c.volant);
        AutoGuidage::AngleVolant = c.volant;
        Frames(3, 1.0 / 60.0);
        EXPECT_NEAR(chaine->simule.corps->AngleBraquage(0), c.roue, 1e-4);
        EXPECT_NEAR(chaine->simule.corps->AngleBraquage(1), c.roue, 1e-4);
        EXPECT_NEAR(chaine->simule.roues.BraquageAvant(), c.roue, 1e-4);
    }
}

TEST_F(VehiculeManuelTerminal, LaTacheActiveeRemetLeVehiculeOuElleAEteLaissee)
{
    // The terminal's test of the position source.
    LiensPagesChamps::modeManuel = [] { return CanvasSatellite::modeAntennes.mode == 0; };
    auto champ = std::make_shared<Champ>();
    champ->nom = "Parcelle";
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
    Tache tache;
    tache.nom = "Semis";
    // Position and heading all differ from the starting pose, so each check below fails if its
    // value is not restored.
    tache.dernierePositionLocale = Vector3d(30.0, 0.0, 40.0);
    tache.derniereRotationLocale = 90.0;
    SauvegardesBinaireGenerique::SauvegardeObjet(tache, ArborescenceChamp::DossierTaches("Parcelle"),
                                                 ArborescenceChamp::NomTacheParam, true);
    Frames(30, 1.0 / 60.0); // the body at rest at the origin first

    CanvasChamps::ValiderChamp(champ, true);
    ASSERT_TRUE(CanvasGestionTaches::TacheActif());
    Frames(60, 1.0 / 60.0);
    // Still there a second later: the body was moved, not only the drawn object.
    EXPECT_NEAR(chaine->deplacement.Pose().x, 30.0, 0.2);
    EXPECT_NEAR(chaine->deplacement.Pose().z, 40.0, 0.2);
    EXPECT_NEAR(chaine->deplacement.Pose().cap, 90.0, 1.0);
    EXPECT_NEAR(chaine->simule.corps->Position().x, 30.0, 0.2);

    // Driven by the fixes, the task leaves the vehicle where the fixes put it.
    CanvasSatellite::modeAntennes.mode = ::ModeAntennes::PortSerie;
    // Zeroed so that a restore to 30, 40 and 90 degrees would show; no frame runs before the
    // comparison, which can therefore be exact.
    chaine->deplacement.DefinirPose(PoseVehicule{});
    CanvasChamps::ValiderChamp(std::make_shared<Champ>(*champ), true);
    EXPECT_EQ(chaine->deplacement.Pose(), PoseVehicule{});
}

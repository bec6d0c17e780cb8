// The manual-mode vehicle as the terminal wires it: the Bullet body steered through the
// active vehicle's steering conversion.
#include "AutoGuidage.h"
#include "CanvasOutils.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "ChaineTerminal.h"
#include "ConvertisseurPosition.h"
#include "Info.h"
#include "Localisation.h"
#include "ReinitialisationPlateforme.h"
#include "Vehicule.h"
#include "VehiculeAutoguidage.h"

#include <gtest/gtest.h>

#include <cmath>

class VehiculeManuelTerminal : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        Remettre();
        chaine = std::make_unique<ChaineTerminal>();
        auto v = std::make_shared<Vehicule>();
        v->rotationVolantMaxGauche = -750;
        v->rotationVolantMaxDroite = 750;
        v->positionCentreCapteurPreEquipe = 0;
        v->rotationRoueMaxGauche = -35;
        v->rotationRoueMaxDroite = 30;
        CanvasVehicule::vehiculeActif = v;
        CanvasSatellite::basculerModeManuel = [this](bool m) { chaine->simule.ModeManuel(m); };
        CanvasSatellite::ModeManuel();
    }
    void TearDown() override
    {
        chaine.reset();
        Remettre();
        TestPlateforme::TearDown();
    }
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
    EXPECT_GT(chaine->deplacement.Pose().z, 10.0f);

    struct Cas
    {
        double volant, roue;
    };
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

// The demonstration steering page drives the manual-mode tractor onto a pass: the Bullet body
// as the terminal wires it, steered through the page's slider and the vehicle's conversion; and
// the working screen's steering slider, which steers it on every protocol while not engaged.
#include "AfficheurNul.h"
#include "AutoGuidage.h"
#include "AutoguidageProtocolesManager.h"
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "CanvasOutils.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "ChaineTerminal.h"
#include "ControleManuel.h"
#include "ConvertisseurPosition.h"
#include "EnsembleVolant.h"
#include "Info.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "ModeAntennes.h"
#include "Outil.h"
#include "OutilGuidage.h"
#include "ReinitialisationPlateforme.h"
#include "Vehicule.h"
#include "VehiculeAutoguidage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

class DemonstrationManuel : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        Remettre();
        chaine = std::make_unique<ChaineTerminal>();
        volant = std::make_unique<EnsembleVolant>();
        chaine->deplacement.chaine.guidageAutonome = [this](const Vector3d& p) { volant->hote.GuidageAutonome(p); };
        volant->hote.conduiteManuelle = [] { return CanvasSatellite::ModeAntennes().Mode() == ModeAntennes::Manuel; };
        CanvasSatellite::basculerModeManuel = [this](bool m) { chaine->simule.ModeManuel(m); };
        CanvasSatellite::ModeManuel();
    }
    void TearDown() override
    {
        volant.reset();
        chaine.reset();
        Remettre();
        TestPlateforme::TearDown();
    }
    static void Remettre()
    {
        CanvasSatellite::Reinitialiser();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        CanvasLignes::Reinitialiser();
        BarreDecalage::Reinitialiser();
        AutoGuidage::Reinitialiser();
        AutoguidageProtocolesManager::Reinitialiser();
        OutilGuidage::Reinitialiser();
        VehiculeAutoguidage::actif = nullptr;
        ConvertisseurPosition::Reinitialiser();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
    }
    // The active vehicle on that steering protocol.
    static std::shared_ptr<Vehicule> VehiculeActif(const char* protocole)
    {
        auto v = std::make_shared<Vehicule>();
        v->protocoleAutoguidage = protocole;
        v->empattement = 2.8;
        CanvasVehicule::VehiculeSelect(v);
        return v;
    }
    // An implement whose width spaces the passes (the manual chain runs with one) and a pass
    // heading north, 2 m to the right of where the tractor stands, the next ones 6 m apart.
    void PasseADroite()
    {
        auto outil = std::make_shared<Outil>();
        outil->largeurTravail = 6.0;
        CanvasOutils::outilActif = outil;
        auto lignes = std::make_shared<LignesDroite>(&afficheur);
        lignes->PointA(Vector3d(2, 0, -20));
        lignes->PointB(Vector3d(2, 0, 600));
        lignes->InitialisationLignes();
        CanvasLignes::lignesDroite = lignes;
        CanvasLignes::LigneValide = true;
    }
    AfficheurNul afficheur;
    std::unique_ptr<ChaineTerminal> chaine;
    std::unique_ptr<EnsembleVolant> volant;
};

TEST_F(DemonstrationManuel, LeCurseurAmeneLeTracteurSurLaPasse)
{
    VehiculeActif("Aucun");
    PasseADroite();
    volant->hote.InitialisationProtocoleVolant();
    ASSERT_EQ(volant->hote.CanvasVolantActif(), &volant->demonstration);

    chaine->simule.controle.sliderVitesse = 8;
    Frames(2 * 60, 1.0 / 60.0);
    volant->hote.Demarrer();
    volant->hote.AppuiCourtBtnEngagement();
    ASSERT_TRUE(AutoGuidage::Autoguidage);
    double ecartMax = 0.0;
    for (int s = 0; s < 60; ++s)
    {
        Frames(60, 1.0 / 60.0);
        if (s >= 45)
            ecartMax = std::max(ecartMax, std::fabs(chaine->deplacement.Pose().x - 2.0));
    }
    std::printf("[demonstration manuelle] ecart a la passe sur les 15 dernieres secondes : %.3f m\n", ecartMax);
    EXPECT_TRUE(AutoGuidage::Autoguidage);
    EXPECT_LT(ecartMax, 0.10);
    EXPECT_GT(chaine->deplacement.Pose().z, 100.0);
}

namespace
{
// Signed heading change in degrees, clockwise positive.
double Virage(double de, double a) { return std::remainder(a - de, 360.0); }
} // namespace

// Not engaged, the working screen's slider steers the tractor on every protocol: no protocol
// page puts the value back (the motor's reported angle, a controller's sensor, the page's own
// slider), and the wheels stay within the vehicle's stops.
TEST_F(DemonstrationManuel, LeCurseurDuVolantDirigeSurChaqueProtocole)
{
    for (const char* protocole : {"Aucun", "VolantVelmor", "Pelion2"})
    {
        SCOPED_TRACE(protocole);
        TearDown();
        SetUp();
        const auto v = VehiculeActif(protocole);
        volant->hote.Demarrer();
        ControleManuel controle(chaine->simule);
        chaine->BrancherControleManuel(controle);
        chaine->simule.controle.sliderVitesse = 6;
        Frames(2 * 60, 1.0 / 60.0);
        const double cap = Localisation::Cap();

        // Past the right stop: held at the stop, a right turn of the wheel stop's angle.
        controle.setVolant(2000);
        for (int i = 0; i < 3 * 60; ++i)
        {
            Frames(1, 1.0 / 60.0);
            if (i == 30 && std::string(protocole) == "Pelion2")
                volant->can.OnVolantUpdate("0|0|false|$7000001");
        }
        EXPECT_EQ(AutoGuidage::AngleVolant, v->rotationVolantMaxDroite);
        controle.Actualiser();
        EXPECT_EQ(controle.volant(), v->rotationVolantMaxDroite);
        EXPECT_NEAR(chaine->simule.roues.BraquageAvant(), v->rotationRoueMaxDroite, 0.01);
        EXPECT_GT(Virage(cap, Localisation::Cap()), 20.0);
        EXPECT_FALSE(AutoGuidage::Autoguidage);
    }
}

// Engaged on the demonstration page, automatic steering drives the tractor and the working
// screen's slider follows it; moving the slider takes the wheel back and releases.
TEST_F(DemonstrationManuel, EngageLeCurseurSuitEtLeBougerRelache)
{
    VehiculeActif("Aucun");
    PasseADroite();
    volant->hote.Demarrer();
    ControleManuel controle(chaine->simule);
    chaine->BrancherControleManuel(controle);
    chaine->simule.controle.sliderVitesse = 8;
    Frames(2 * 60, 1.0 / 60.0);
    volant->hote.AppuiCourtBtnEngagement();
    ASSERT_TRUE(AutoGuidage::Autoguidage);
    Frames(30, 1.0 / 60.0);
    EXPECT_GT(AutoGuidage::AngleVolant, 0.0) << "a right turn towards the pass";
    controle.Actualiser();
    EXPECT_EQ(controle.volant(), AutoGuidage::AngleVolant);

    const double cap = Localisation::Cap();
    controle.setVolant(-600);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    Frames(2 * 60, 1.0 / 60.0);
    EXPECT_EQ(volant->hote.imageBtnEngagement, 0);
    EXPECT_EQ(AutoGuidage::AngleVolant, -600.0);
    EXPECT_EQ(volant->demonstration.SliderValeur(), -600.0);
    EXPECT_LT(Virage(cap, Localisation::Cap()), -10.0);
}

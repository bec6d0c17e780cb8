// The demonstration steering page drives the manual-mode tractor onto a pass: the Bullet body
// as the terminal wires it, steered through the page's slider and the vehicle's conversion.
#include "AfficheurNul.h"
#include "AutoGuidage.h"
#include "AutoguidageProtocolesManager.h"
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "CanvasOutils.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "ChaineTerminal.h"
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
    std::unique_ptr<ChaineTerminal> chaine;
    std::unique_ptr<EnsembleVolant> volant;
};

TEST_F(DemonstrationManuel, LeCurseurAmeneLeTracteurSurLaPasse)
{
    auto v = std::make_shared<Vehicule>();
    v->protocoleAutoguidage = "Aucun";
    v->empattement = 2.8;
    CanvasVehicule::VehiculeSelect(v);
    // The manual chain runs with an implement, whose width spaces the passes.
    auto outil = std::make_shared<Outil>();
    outil->largeurTravail = 6.0;
    CanvasOutils::outilActif = outil;
    volant->hote.InitialisationProtocoleVolant();
    ASSERT_EQ(volant->hote.CanvasVolantActif(), &volant->demonstration);

    // A pass heading north, 2 m to the right of where the tractor stands (the next ones 6 m apart).
    AfficheurNul afficheur;
    auto lignes = std::make_shared<LignesDroite>(&afficheur);
    lignes->PointA(Vector3d(2, 0, -20));
    lignes->PointB(Vector3d(2, 0, 600));
    lignes->InitialisationLignes();
    CanvasLignes::lignesDroite = lignes;
    CanvasLignes::LigneValide = true;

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

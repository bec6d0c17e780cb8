#pragma once
#include "AutoGuidage.h"
#include "BancsCouverture.h"
#include "CanvasChamps.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ComposantsCouverture.h"
#include "DossierApplication.h"
#include "EcrivainJournal.h"
#include "Info.h"
#include "Localisation.h"
#include "Outil.h"
#include "ReinitialisationPlateforme.h"
#include "SauvegardesBinaire.h"
#include "Vehicule.h"
#include "Voisins.h"

#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

// Clean shared state, a save root in a fresh temporary folder, and small builders of vehicles,
// implements and fields; the clock is driven by hand.
class FixtureCouverture : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        dossier_ = std::filesystem::temp_directory_path() /
                   ("tarnis_peinture_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dossier_);
        std::filesystem::create_directories(dossier_);
        DossierApplication::Definir(dossier_.string());
        ToutReinitialiser();
    }
    void TearDown() override
    {
        EcrivainJournal::ViderTous(); // nothing queued may land in the folder once it goes
        ToutReinitialiser();
        DossierApplication::Reinitialiser();
        std::filesystem::remove_all(dossier_);
        TestPlateforme::TearDown();
    }
    static void ToutReinitialiser()
    {
        SauvegardesBinaire::Reinitialiser();
        CanvasOutils::outilActif.reset();
        CanvasVehicule::vehiculeActif.reset();
        CanvasChamps::champActif.reset();
        CanvasLimites::Reinitialiser();
        Voisins::Reinitialiser();
        Info::Reinitialiser();
        Localisation::Reinitialiser();
        AutoGuidage::Autoguidage = false;
    }

public:
    // Mounted ("Porte") or trailed implement of n sections of `largeur` m, centred.
    static std::shared_ptr<Outil> FaireOutil(int n, double largeur, const std::string& attelage = "Porte",
                                             double distAttelage = 0.0)
    {
        auto outil = banc::OutilCentre(n, largeur);
        outil->typeAttelage = attelage;
        outil->distAttelagePtApplicataion = distAttelage;
        return outil;
    }
    static std::shared_ptr<Vehicule> FaireVehicule()
    {
        auto v = std::make_shared<Vehicule>();
        v->decalageAntenne_Avant_Arriere = 0;
        v->decalageAntenne_Gauche_Droite = 0;
        v->distEssieuArAttelage = 0;
        v->distanceEssieuArBrasRelevage = 0;
        return v;
    }
    static void ActiverChamp(const std::string& nom)
    {
        auto champ = std::make_shared<Champ>();
        champ->nom = nom;
        CanvasChamps::champActif = champ;
    }
    // Binds vehicle and implement on the components as the selection pages do.
    static void Choisir(ComposantsCouverture& c, const std::shared_ptr<Vehicule>& v, const std::shared_ptr<Outil>& o)
    {
        CanvasVehicule::vehiculeActif = v;
        CanvasOutils::outilActif = o;
        c.InitSectionOutil();
        c.InitSectionVehicule(v);
    }
    // One fix at (x, z) with heading cap (degrees) then one frame of dt seconds.
    static void Fix(ComposantsCouverture& c, double x, double z, double cap, double dt = 0.1)
    {
        c.PeintureSection(Vector3d(x, 0, z), cap);
        c.CoupureAuto();
        Frames(1, dt);
    }

protected:
    std::filesystem::path dossier_;
};

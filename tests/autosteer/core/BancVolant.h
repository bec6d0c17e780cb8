/*
 * Builds a complete steering setup for each test, from the vehicle record through the host and its
 * pages to the simulated controllers. SetUp leaves the host unstarted, so a test can still edit
 * the vehicle or the controllers before Demarrer saves the record and starts the host. Much of the
 * state is static and shared by the whole process, so it is reset at both ends of a test. What the
 * host signals comes back through callbacks that fill plain members for the test to check.
 */
#pragma once
#include "AutoGuidage.h"
#include "AutoguidageProtocolesManager.h"
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "CanvasVolant.h"
#include "CanvasVolantDemonstration.h"
#include "CanvasVolantPelion2.h"
#include "CanvasVolantVelmor.h"
#include "FixesSimules.h"
#include "Info.h"
#include "Localisation.h"
#include "NombreLocal.h"
#include "OutilGuidage.h"
#include "Pelion2Bridge.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestSauvegardes.h"
#include "VehiculeAutoguidage.h"
#include "VolantBridge.h"

#include <memory>
#include <string>
#include <vector>

// The steering host with its three pages on a fresh save folder, the simulated motor and CAN
// controller registered, a valid straight line, and an active vehicle that is also record 0 of
// the vehicle list, and a receiver that keeps its fix. Alerts and sounds are recorded.
class BancVolant : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        // Must come before the values below, which it would otherwise wipe.
        RemettreEtat();
        Localisation::MarcheAvant(true);
        Localisation::Forward(Vector3d(0, 0, 1));
        Localisation::Vitesse(8.0);
        Info::FrequenceNmeaHzDeplacementVehicule(10.0);
        CanvasLignes::LigneValide = true;
        CanvasLignes::PointA = Vector3d(0, 0, 0);
        CanvasLignes::PointB = Vector3d(0, 0, 300);
        CanvasLignes::LigneEnCours = LigneVector3d({Vector3d(0, 0, 0), Vector3d(0, 0, 300)}, 0);

        vehicule = std::make_shared<Vehicule>();
        vehicule->empattement = 2.8;
        vehicule->indexVehicule = 0;
        // Sensor readings at the left stop, right stop and centre. The centre is not the midpoint,
        // (10000 + 54000) / 2 = 32000, so the left span is 22128 and the right 21872.
        vehicule->rotationVolantMaxGauche = 10000;
        vehicule->rotationVolantMaxDroite = 54000;
        vehicule->positionCentreCapteurPreEquipe = 32128;
        // Looks the record up at each call, so later edits to it are seen.
        VehiculeAutoguidage::actif = [this]() -> Vehicule* { return vehicule.get(); };

        volant = std::make_unique<VolantBridge>();
        pelion = std::make_unique<Pelion2Bridge>();
        moteur = std::make_unique<CanvasVolantVelmor>();
        can = std::make_unique<CanvasVolantPelion2>();
        demo = std::make_unique<CanvasVolantDemonstration>();
        hote = std::make_unique<CanvasVolant>();
        // The host receives raw pointers; the fixture keeps ownership of the pages.
        hote->AjouterPage(CanvasVolantVelmor::Nom, moteur.get());
        hote->AjouterPage(CanvasVolantPelion2::Nom, can.get());
        hote->AjouterPage(CanvasVolantDemonstration::Nom, demo.get());
        hote->alerte = [this](const std::string& titre, const std::string& texte)
        { alertes.push_back(titre + " / " + texte); };
        hote->masquerAlerte = [this] { ++alertesMasquees; };
        hote->sonActivation = [this] { sons.push_back("activation"); };
        hote->sonDesactivation = [this] { sons.push_back("desactivation"); };
        // Read at each call, so a test can flip manuel while running.
        hote->conduiteManuelle = [this] { return manuel; };
        fixes = std::make_unique<FixesSimules>();
    }
    void TearDown() override
    {
        // The host goes before the pages it points to, and the pages before the bridges.
        fixes.reset();
        hote.reset();
        moteur.reset();
        can.reset();
        demo.reset();
        volant.reset();
        pelion.reset();
        RemettreEtat();
        TestSauvegardes::TearDown();
    }

    static void RemettreEtat()
    {
        AutoGuidage::Reinitialiser();
        AutoguidageProtocolesManager::Reinitialiser();
        BarreDecalage::Reinitialiser();
        CanvasLignes::Reinitialiser();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        OutilGuidage::Reinitialiser();
        NombreLocal::Reinitialiser();
        // The lambda set in SetUp captures this and must not outlive the fixture.
        VehiculeAutoguidage::actif = nullptr;
    }

    // The vehicle with that protocol is the list's only record and the active one; the host
    // starts on it and the controller's first status lines have arrived.
    void Demarrer(const std::string& protocole)
    {
        vehicule->protocoleAutoguidage = protocole;
        // Saves a copy, before the host starts: later edits to vehicule do not reach the stored
        // list by themselves.
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{*vehicule}, Vehicule::Dossier,
                                                     Vehicule::NomListe);
        hote->Demarrer();
        Frames(3);
    }

    // Reloads the list from storage, showing what was really saved rather than the object in
    // memory.
    std::vector<Vehicule> Liste() const
    {
        return SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe);
    }

    std::shared_ptr<Vehicule> vehicule;
    std::unique_ptr<VolantBridge> volant;
    std::unique_ptr<Pelion2Bridge> pelion;
    std::unique_ptr<CanvasVolantVelmor> moteur;
    std::unique_ptr<CanvasVolantPelion2> can;
    std::unique_ptr<CanvasVolantDemonstration> demo;
    std::unique_ptr<CanvasVolant> hote;
    std::unique_ptr<FixesSimules> fixes;
    // GoogleTest builds a new fixture object per test, so these records start empty without a
    // reset.
    std::vector<std::string> alertes;
    std::vector<std::string> sons;
    int alertesMasquees = 0;
    bool manuel = false;
};

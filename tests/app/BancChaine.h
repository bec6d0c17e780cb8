#pragma once
#include "AfficheurNul.h"
#include "BoucleFrame.h"
#include "CanvasOutils.h"
#include "CanvasPortSerie.h"
#include "CanvasVehicule.h"
#include "ChaineTerminal.h"
#include "Champ.h"
#include "ConvertisseurPosition.h"
#include "EtatsChaine.h"
#include "Horloge.h"
#include "LignesDroite.h"
#include "Log.h"
#include "Outil.h"
#include "PhrasesNmea.h"
#include "PortsSerieSimules.h"
#include "PseudoTerminal.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestSauvegardes.h"
#include "TracteurCinematique.h"
#include "Vehicule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the chain tests share: the receiver's pseudo-terminal, the chain and its serial page on the
// mover, and fixes sent one at a time, each awaited until the mover has placed it.
class BancChaine : public TestSauvegardes
{
protected:
    static constexpr double kPasPhysique = 0.01; // s
    static constexpr int kPasParFix = 10;        // 10 Hz fixes

    // A fresh save tree and class-level state, quiet logs, and the receiver's two ports plugged in.
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Remettre();
        Log::Silencieux(true);
        BrancherPortsSerie(recepteur, corrections);
    }
    // Every class-level state the test's chain reads or writes, back to its start value.
    virtual void Remettre() { RemettreEtatsChaine(); }

    // The serial page on the chain's mover; `reglage` runs before the page opens its ports.
    void BrancherPage(const std::function<void(CanvasPortSerie&)>& reglage = {})
    {
        chaine->deplacement.surPose = [this] { ++fixes; };
        page = std::make_unique<CanvasPortSerie>();
        page->vehicule = &chaine->deplacement;
        if (reglage)
            reglage(*page);
        page->Activer();
    }

    // One fix at that local point (east x, north z), written on the receiver's side.
    void EcrireFix(double x, double z, double route, int qualite = 4, const std::string& suite = "")
    {
        const ConvertisseurPosition repere(champ->refLatitude, champ->refLongitude, 0.0);
        const auto [lat, lon] = PhrasesNmea::VersGeo(repere, x, z);
        const int avant = fixes;
        const auto t0 = std::chrono::steady_clock::now();
        recepteur.Ecrire(PhrasesNmea::Vtg(route, Tracteur::VitesseKmh) + PhrasesNmea::Gga(lat, lon, qualite) + suite);
        ASSERT_TRUE(AttendreES([&] { return fixes > avant; })) << "fix " << envoyes << " at " << Horloge::Temps();
        attenteES += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++envoyes;
    }
    // The tractor's antenna, moving along its course.
    void EnvoyerFix()
    {
        const Vector3d a = tracteur.Antenne();
        EcrireFix(a.x, a.z, tracteur.Route());
    }
    // The tractor and the frames between two fixes, the wheels following that target.
    void RoulerUnFix(double cible)
    {
        for (int k = 0; k < kPasParFix; ++k)
        {
            tracteur.Avancer(cible, kPasPhysique);
            BoucleFrame::Pas(kPasPhysique);
        }
    }

    // The tractor of the drive, its wheelbase and antenna, saved and made the active vehicle.
    static std::shared_ptr<Vehicule> VehiculeDuTracteur()
    {
        auto vehicule = std::make_shared<Vehicule>();
        vehicule->marque = "Tracteur";
        vehicule->empattement = Tracteur::Empattement;
        vehicule->decalageAntenne_Avant_Arriere = Tracteur::AntenneAvant;
        vehicule->decalageAntenne_Gauche_Droite = 0;
        vehicule->distEssieuArAttelage = 1.0;
        vehicule->distanceEssieuArBrasRelevage = 1.0;
        return vehicule;
    }
    // A 6 m mounted seeder of three 2 m sections, at that guidance spacing.
    static std::shared_ptr<Outil> SemoirSixMetres(double espacement)
    {
        auto outil = std::make_shared<Outil>();
        outil->nom = "Semoir 6 m";
        outil->typeAttelage = "Porte";
        outil->nbSection = 3;
        outil->sections.assign(3, Sections{});
        for (auto& s : outil->sections)
            s.largeurSection = 2.0;
        outil->largeur = 6.0;
        outil->largeurTravail = espacement;
        outil->distOutilCentreVehicule = -3.0;
        outil->distAttelagePtApplicataion = 0.0;
        outil->chevauchement = 50;
        outil->anticipationCoupureOuverture = 0.5;
        outil->anticipationCoupureFermeture = 0.3;
        return outil;
    }
    static void Activer(const std::shared_ptr<Vehicule>& vehicule)
    {
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{*vehicule}, Vehicule::Dossier,
                                                     Vehicule::NomListe);
        CanvasVehicule::VehiculeSelect(vehicule);
    }
    static void Activer(const std::shared_ptr<Outil>& outil)
    {
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{*outil}, Outil::Dossier, Outil::NomListe);
        CanvasOutils::OutilSelect(outil);
    }
    // Ground position (north) of the active implement's working line.
    static double ZOutil()
    {
        const auto& sections = CanvasOutils::outilActif->sections;
        double z = 0;
        for (const auto& s : sections)
            z += (s.pointGauche.z + s.pointDroit.z) / 2 / static_cast<double>(sections.size());
        return z;
    }

    PseudoTerminal recepteur, corrections;
    std::unique_ptr<ChaineTerminal> chaine;
    std::unique_ptr<CanvasPortSerie> page;
    std::shared_ptr<Champ> champ;
    std::shared_ptr<LignesDroite> lignes;
    AfficheurNul afficheur;
    Tracteur tracteur;
    int fixes = 0, envoyes = 0;
    double attenteES = 0; // wall seconds spent waiting for the pseudo-terminal
};

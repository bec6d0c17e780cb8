// The two-pass drive of the whole per-fix chain (a simulated tractor sending NMEA through a
// pseudo-terminal, the serial page, the mover and the terminal's chain), once with no section
// controller and once with the simulated controller of a reporting protocol echoing each
// request a frame later: the controller hears nothing before its first answer, gets one array
// per change, and the sections it reports paint as the cut-off alone would have.
#include "AfficheurNul.h"
#include "AireCouverture.h"
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "BoucleFrame.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "CanvasSections.h"
#include "CanvasVehicule.h"
#include "ChaineTerminal.h"
#include "Champ.h"
#include "ControleurSectionsSimule.h"
#include "ConvertisseurPosition.h"
#include "DemarrageVehicules.h"
#include "EtatsChaine.h"
#include "GGA.h"
#include "Info.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "PhrasesNmea.h"
#include "PortsSerieSimules.h"
#include "PseudoTerminal.h"
#include "RappelsNommes.h"
#include "SauvegardesBinaireGenerique.h"
#include "SectionsProtocolesManager.h"
#include "TRA.h"
#include "TestSauvegardes.h"
#include "TracteurCinematique.h"
#include "TravailChaine.h"
#include "VTG.h"
#include "VehiculeAutoguidage.h"
#include "Voisins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

namespace
{
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kPasPhysique = 0.01; // s
constexpr int kPasParFix = 10;        // 10 Hz fixes
constexpr double kVitesseKmh = Tracteur::VitesseKmh;
constexpr double kEmpattement = Tracteur::Empattement;
constexpr double kAntenneAvant = Tracteur::AntenneAvant;
constexpr double kEspacement = 4.0; // one 2 m section of overlap between the passes
constexpr double kDebutPeinture = 0.0;
constexpr double kFinPeinture = 150.0;
constexpr double kDebutDemiTour = 230.0;
constexpr double kFinPasse2 = -30.0;

// What one drive measured.
struct Parcours
{
    double aire = 0;
    int fixesRecouvrement = 0, recouvrementEteinte = 0, fixesNeufs = 0, neufsAllumees = 0;
    bool passe2Atteinte = false;
    // With a controller: requests seen while its first answer was still awaited.
    int envoisAvantReponse = 0;
};

class ChaineSections : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Remettre();
        Log::Silencieux(true);
        BrancherPortsSerie(recepteur, corrections);
    }
    void TearDown() override
    {
        Detruire();
        DebrancherPortsSerie();
        Remettre();
        TestSauvegardes::TearDown();
    }
    static void Remettre()
    {
        RemettreEtatsChaine();
        SectionsProtocolesManager::Reinitialiser();
    }
    // The terminal's objects: the chain, the link page started with it, the serial page.
    void Construire()
    {
        chaine = std::make_unique<ChaineTerminal>();
        lien = std::make_unique<CanvasSections>();
        lien->Brancher();
        chaine->Demarrer();
        lien->Demarrer(chaine->couverture.peinture, chaine->couverture.controleDeSections);
        DemarrageVehicules::ProgrammerPremiereFrame();
        Frames(1, 0.1);
        chaine->deplacement.surPose = [this] { ++fixes; };
        page = std::make_unique<CanvasPortSerie>();
        page->vehicule = &chaine->deplacement;
        page->Activer();
    }
    void Detruire()
    {
        page.reset();
        controleur.reset();
        lien.reset();
        chaine.reset();
        Remettre();
        fixes = envoyes = 0;
    }

    void PreparerTravail(const std::string& nomChamp, const std::string& protocole, bool retourInfo)
    {
        champ = TravailChaine::ActiverChamp(nomChamp);
        ASSERT_FALSE(HasFailure()) << "field not saved";

        auto vehicule = std::make_shared<Vehicule>();
        vehicule->empattement = kEmpattement;
        vehicule->decalageAntenne_Avant_Arriere = kAntenneAvant;
        vehicule->decalageAntenne_Gauche_Droite = 0;
        vehicule->distEssieuArAttelage = 1.0;
        vehicule->distanceEssieuArBrasRelevage = 1.0;
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{*vehicule}, Vehicule::Dossier,
                                                     Vehicule::NomListe);
        CanvasVehicule::VehiculeSelect(vehicule);

        auto outil = std::make_shared<Outil>();
        outil->nom = "Semoir 6 m";
        outil->typeAttelage = "Porte";
        outil->nbSection = 3;
        outil->sections.assign(3, Sections{});
        for (auto& s : outil->sections)
            s.largeurSection = 2.0;
        outil->largeur = 6.0;
        outil->largeurTravail = kEspacement;
        outil->distOutilCentreVehicule = -3.0;
        outil->distAttelagePtApplicataion = 0.0;
        outil->chevauchement = 50;
        outil->anticipationCoupureOuverture = 0.5;
        outil->anticipationCoupureFermeture = 0.3;
        outil->protocoleCoupureAuto = protocole;
        outil->retourInfoCoupure = retourInfo;
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{*outil}, Outil::Dossier, Outil::NomListe);
        CanvasOutils::OutilSelect(outil);

        lignes = TravailChaine::ActiverLigneNord(&afficheur);
    }

    void EnvoyerFix()
    {
        const ConvertisseurPosition repere(champ->refLatitude, champ->refLongitude, 0.0);
        const Vector3d a = tracteur.Antenne();
        const auto [lat, lon] = PhrasesNmea::VersGeo(repere, a.x, a.z);
        const int avant = fixes;
        recepteur.Ecrire(PhrasesNmea::Vtg(tracteur.Route(), kVitesseKmh) + PhrasesNmea::Gga(lat, lon));
        ASSERT_TRUE(AttendreES([&] { return fixes > avant; })) << "fix " << envoyes;
        ++envoyes;
    }

    // The drive of the integration test: pass north on the A-B line, painted from 0 to 150 m,
    // an omega U-turn by hand, pass south on the next line painted back to -25 m. At each end
    // of a painted stretch the driver also sets the controller's switches (none without one).
    Parcours Rouler()
    {
        Parcours r;
        tracteur = Tracteur{};
        tracteur.x = 1.0;
        tracteur.z = -60.0;
        tracteur.cap = 5.0;
        AutoGuidage::Autoguidage = true;
        enum class Phase
        {
            Passe1,
            DemiTourGauche,
            DemiTourDroite,
            Passe2
        } phase = Phase::Passe1;
        bool peinture = false;
        double capDepart = 0, z1Debut = NAN;
        for (int fix = 0; fix < 6000 && !HasFatalFailure(); ++fix)
        {
            const Vector3d a = tracteur.Antenne();
            const bool dansLaZone = phase == Phase::Passe1   ? (a.z >= kDebutPeinture && a.z < kFinPeinture)
                                    : phase == Phase::Passe2 ? (a.z <= kFinPeinture && a.z > kFinPasse2 + 5)
                                                             : false;
            if (dansLaZone != peinture)
            {
                chaine->couverture.peinture.ModeAutoManuel();
                peinture = chaine->couverture.peinture.PeintureActive();
                EXPECT_EQ(peinture, dansLaZone);
                // Painting off hands the sections to the controller's own switches: the driver
                // switches them off there.
                if (!peinture && controleur)
                    controleur->Interrupteurs(1, {0, 0, 0});
            }
            EnvoyerFix();
            if (HasFatalFailure())
                break;
            if (controleur && !lien->EtatManuel())
                r.envoisAvantReponse += controleur->Nombre("envoiDonneesSection");

            const auto& sections = CanvasOutils::outilActif->sections;
            double zOutil = 0;
            for (const auto& s : sections)
                zOutil += (s.pointGauche.z + s.pointDroit.z) / 2 / static_cast<double>(sections.size());
            if (phase == Phase::Passe1 && peinture && std::isnan(z1Debut))
                z1Debut = zOutil;
            switch (phase)
            {
            case Phase::Passe1:
                if (a.z >= kDebutDemiTour)
                {
                    AutoGuidage::Autoguidage = false;
                    capDepart = tracteur.cap;
                    phase = Phase::DemiTourGauche;
                }
                break;
            case Phase::DemiTourGauche:
                if (tracteur.cap <= capDepart - 55.0)
                    phase = Phase::DemiTourDroite;
                break;
            case Phase::DemiTourDroite:
                if (tracteur.cap >= capDepart + 175.0)
                {
                    AutoGuidage::Autoguidage = true;
                    phase = Phase::Passe2;
                    r.passe2Atteinte = true;
                }
                break;
            case Phase::Passe2:
                if (peinture && zOutil < kFinPeinture - 15)
                    for (const auto& s : sections)
                    {
                        const bool recouvre = (s.pointGauche.x + s.pointDroit.x) / 2 < 3.0;
                        if (recouvre && zOutil > z1Debut + 8)
                        {
                            ++r.fixesRecouvrement;
                            r.recouvrementEteinte += !s.sectionAllume;
                        }
                        else if (!recouvre)
                        {
                            ++r.fixesNeufs;
                            r.neufsAllumees += s.sectionAllume;
                        }
                    }
                break;
            }
            if (phase == Phase::Passe2 && a.z <= kFinPasse2)
                break;
            const double cible = phase == Phase::DemiTourGauche   ? -25.0
                                 : phase == Phase::DemiTourDroite ? 25.0
                                                                  : AutoGuidage::Cible;
            for (int k = 0; k < kPasParFix; ++k)
            {
                tracteur.Avancer(cible, kPasPhysique);
                BoucleFrame::Pas(kPasPhysique);
            }
        }
        r.aire = Aire(chaine->couverture.peinture.ListeMeshs());
        return r;
    }

    PseudoTerminal recepteur, corrections;
    std::unique_ptr<ChaineTerminal> chaine;
    std::unique_ptr<CanvasSections> lien;
    std::unique_ptr<ControleurSectionsSimule> controleur;
    std::unique_ptr<CanvasPortSerie> page;
    std::shared_ptr<Champ> champ;
    std::shared_ptr<LignesDroite> lignes;
    AfficheurNul afficheur;
    Tracteur tracteur;
    int fixes = 0, envoyes = 0;
};

TEST_F(ChaineSections, DeuxPassesAvecUnControleurQuiRenvoieSesSections)
{
    // Without a controller: the cut-off switches the sections itself.
    Construire();
    PreparerTravail("Sans controleur", "Aucun", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(lien->Init());
    const Parcours seul = Rouler();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(seul.passe2Atteinte);
    ASSERT_GT(seul.aire, 1000.0);

    // Again with the simulated controller of a reporting protocol, first heard 1 s after its
    // start and echoing each request a frame later from its own thread.
    Detruire();
    controleur = std::make_unique<ControleurSectionsSimule>();
    controleur->EnregistrerTous();
    controleur->delaiInit = 1.0;
    Construire();
    std::vector<std::string> recues;
    std::vector<std::thread::id> fils;
    RappelsNommes::Enregistrer(CanvasSections::NomObjet, CanvasSections::NomRappel,
                               [&](const std::string& texte)
                               {
                                   recues.push_back(texte);
                                   fils.push_back(std::this_thread::get_id());
                                   lien->OnSectionUpdate(texte);
                               });
    PreparerTravail("Avec controleur", "Radion", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(lien->Init());
    const Parcours avec = Rouler();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(avec.passe2Atteinte);
    std::printf("[sections] aire sans controleur %.1f m2, avec %.1f m2 ; %zu envois, %zu reponses :", seul.aire,
                avec.aire, controleur->Envois().size(), recues.size());
    for (const auto& t : recues)
        std::printf(" \"%s\"", t.c_str());
    std::printf("\n");

    EXPECT_EQ(avec.envoisAvantReponse, 0) << "requests before the controller's first answer";
    // One array per change: never the same array twice in a row.
    const auto envois = controleur->Envois();
    ASSERT_GE(envois.size(), 3u);
    for (std::size_t i = 1; i < envois.size(); ++i)
        EXPECT_NE(envois[i], envois[i - 1]) << "request " << i;
    // Pass 1 all on; over it on pass 2 the overlapping section alone off; on again beyond it.
    EXPECT_EQ(envois[0], (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(envois[1], (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(envois[2], (std::vector<int>{1, 1, 1}));
    // Every answer handled on the main thread, in the order the controller sent them: its
    // first answer, then the echoes, its mode changes and the driver's switches interleaved.
    ASSERT_FALSE(recues.empty());
    EXPECT_EQ(recues.front(), "1|");
    for (const auto& f : fils)
        EXPECT_EQ(f, std::this_thread::get_id());
    std::size_t e = 0;
    for (const std::string& t : recues)
        if (e < envois.size() && t == "1|" +
                                          [&]
                                          {
                                              std::string s;
                                              for (std::size_t i = 0; i < envois[e].size(); ++i)
                                                  s += (i ? " " : "") + std::to_string(envois[e][i]);
                                              return s;
                                          }())
            ++e;
    EXPECT_EQ(e, envois.size()) << "echoes out of order or lost";

    // The sections the controller reported did what the cut-off alone did.
    ASSERT_GT(avec.fixesRecouvrement, 300);
    EXPECT_EQ(avec.recouvrementEteinte, avec.fixesRecouvrement);
    EXPECT_EQ(avec.neufsAllumees, avec.fixesNeufs);
    EXPECT_NEAR(avec.aire, seul.aire, 0.01 * seul.aire);
}
} // namespace

// The two-pass drive of the whole per-fix chain (a simulated tractor sending NMEA through a
// pseudo-terminal, the serial page, the mover and the terminal's chain), once with no section
// controller and once with the simulated controller of a reporting protocol echoing each
// request a frame later: the controller hears nothing before its first answer, gets one array
// per change, and the sections it reports paint as the cut-off alone would have.
#include "AfficheurNul.h"
#include "AireCouverture.h"
#include "AutoGuidage.h"
#include "BancChaine.h"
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
#include "DeuxPasses.h"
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
constexpr double kEspacement = 4.0; // one 2 m section of overlap between the passes
using Phase = DeuxPasses::Phase;

// What one drive measured.
struct Parcours
{
    double aire = 0;
    int fixesRecouvrement = 0, recouvrementEteinte = 0, fixesNeufs = 0, neufsAllumees = 0;
    bool passe2Atteinte = false;
    // With a controller: requests seen while its first answer was still awaited.
    int envoisAvantReponse = 0;
};

class ChaineSections : public BancChaine
{
protected:
    void TearDown() override
    {
        Detruire();
        DebrancherPortsSerie();
        Remettre();
        TestSauvegardes::TearDown();
    }
    void Remettre() override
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
        BrancherPage();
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

        Activer(VehiculeDuTracteur());
        auto outil = SemoirSixMetres(kEspacement);
        outil->protocoleCoupureAuto = protocole;
        outil->retourInfoCoupure = retourInfo;
        Activer(outil);

        lignes = TravailChaine::ActiverLigneNord(&afficheur);
    }

    // The drive of the integration test: pass north on the A-B line, painted from 0 to 150 m,
    // an omega U-turn by hand, pass south on the next line painted back to -25 m. At each end
    // of a painted stretch the driver also sets the controller's switches (none without one).
    Parcours Rouler()
    {
        Parcours r;
        DeuxPasses parcours;
        DeuxPasses::Placer(tracteur);
        bool peinture = false;
        double z1Debut = NAN;
        for (int fix = 0; fix < 6000 && !HasFatalFailure(); ++fix)
        {
            const Vector3d a = tracteur.Antenne();
            const bool dansLaZone = parcours.Peinture(a);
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
            const double zOutil = ZOutil();
            if (parcours.phase == Phase::Passe1 && peinture && std::isnan(z1Debut))
                z1Debut = zOutil;
            if (parcours.phase == Phase::Passe2 && peinture && zOutil < DeuxPasses::kFinPeinture - 15)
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
            parcours.Suivre(tracteur);
            r.passe2Atteinte = parcours.phase == Phase::Passe2;
            if (parcours.Fini(a))
                break;
            RoulerUnFix(parcours.Cible());
        }
        r.aire = Aire(chaine->couverture.peinture.ListeMeshs());
        return r;
    }

    std::unique_ptr<CanvasSections> lien;
    std::unique_ptr<ControleurSectionsSimule> controleur;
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

// Steering lets go when the position is gone, through the terminal's whole per-fix chain: the
// receiver writes VTG and GGA on a pseudo-terminal, the real serial plug-in and page decode them
// for the mover, which hands each fix to the steering host and its page, whose driver talks to
// the simulated motor or CAN controller. The clock is driven by hand; a fix period is a whole
// number of 1/120 s frames.
#include "AfficheurNul.h"
#include "AppelsVolant.h"
#include "AutoGuidage.h"
#include "AutoguidageProtocolesManager.h"
#include "BancChaine.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "CanvasOutils.h"
#include "CanvasPortSerie.h"
#include "CanvasVehicule.h"
#include "ChaineTerminal.h"
#include "Champ.h"
#include "ConvertisseurPosition.h"
#include "DemarrageVehicules.h"
#include "EnsembleVolant.h"
#include "EtatsChaine.h"
#include "Horloge.h"
#include "Info.h"
#include "LiensPagesChamps.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "Outil.h"
#include "Pelion2Bridge.h"
#include "PhrasesNmea.h"
#include "PortsSerieSimules.h"
#include "PseudoTerminal.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestSauvegardes.h"
#include "TravailChaine.h"
#include "Vehicule.h"
#include "VolantBridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kFramesParSeconde = 120;
constexpr double kFrame = 1.0 / kFramesParSeconde;
constexpr double kVitesseKmh = Tracteur::VitesseKmh;

class RelacheSansPosition : public BancChaine
{
protected:
    void SetUp() override
    {
        BancChaine::SetUp();
        moteurSimule = std::make_unique<VolantBridge>();
        canSimule = std::make_unique<Pelion2Bridge>();

        chaine = TravailChaine::DemarrerChaine();

        // The steering objects as the terminal wires them.
        volant = std::make_unique<EnsembleVolant>();
        auto& hote = volant->hote;
        chaine->deplacement.chaine.guidageAutonome = [&hote](const Vector3d& p) { hote.GuidageAutonome(p); };
        CanvasVehicule::LiensSelection().initialisationProtocoleVolant = [&hote] { hote.InitialisationProtocoleVolant(); };
        hote.alerte = [this](const std::string&, const std::string& texte) { alertes.push_back(texte); };
        hote.sonActivation = [this] { sons.push_back("activation"); };
        hote.sonDesactivation = [this] { sons.push_back("desactivation"); };
        hote.Demarrer();

        BrancherPage([](CanvasPortSerie& p) { p.afficherAlerte = [](const std::string&, const std::string&) {}; });
    }
    void TearDown() override
    {
        page.reset();
        CanvasVehicule::LiensSelection().initialisationProtocoleVolant = nullptr;
        volant.reset();
        chaine.reset();
        moteurSimule.reset();
        canSimule.reset();
        DebrancherPortsSerie();
        Remettre();
        Log::Silencieux(false);
        TestSauvegardes::TearDown();
    }
    void Remettre() override
    {
        RemettreEtatsChaine();
        LiensPagesChamps::Reinitialiser();
        AutoguidageProtocolesManager::Reinitialiser();
    }

    // A field, a vehicle on that protocol, an implement and an A-B line heading north.
    void Preparer(const std::string& protocole)
    {
        champ = TravailChaine::ActiverChamp("Parcelle");
        ASSERT_FALSE(HasFailure()) << "field not saved";

        auto vehicule = std::make_shared<Vehicule>();
        vehicule->marque = "Tracteur";
        vehicule->protocoleAutoguidage = protocole;
        vehicule->empattement = 2.8;
        vehicule->rotationVolantMaxGauche = 10000;
        vehicule->rotationVolantMaxDroite = 54000;
        vehicule->positionCentreCapteurPreEquipe = 32128;
        if (protocole == "VolantVelmor")
        {
            vehicule->rotationVolantMaxGauche = -750;
            vehicule->rotationVolantMaxDroite = 750;
            vehicule->positionCentreCapteurPreEquipe = 0;
        }
        vehicule->indexVehicule = 0;
        Activer(vehicule);
        ASSERT_EQ(volant->hote.NomPageActive(), protocole);

        auto outil = std::make_shared<Outil>();
        outil->nom = "Semoir";
        outil->nbSection = 1;
        outil->sections.assign(1, Sections{});
        outil->sections[0].largeurSection = 6.0;
        outil->largeur = outil->largeurTravail = 6.0;
        Activer(outil);

        lignes = TravailChaine::ActiverLigneNord(&afficheur);
    }

    // One fix written on the receiver's side, 0.5 m right of the line, moving north.
    void EnvoyerFix(int qualite = 4, const std::string& suite = "")
    {
        const double nord = z;
        z += kVitesseKmh / 3.6 * 0.1;
        EcrireFix(0.5, nord, 0.0, qualite, suite);
    }
    // Fixes at that rate for that long (s), the frames running between them.
    void Rouler(double frequence, double duree, int qualite = 4)
    {
        const int periode = static_cast<int>(std::lround(kFramesParSeconde / frequence));
        for (int i = 0; i < static_cast<int>(std::lround(duree * frequence)); ++i)
        {
            EnvoyerFix(qualite);
            if (HasFatalFailure())
                return;
            Frames(periode);
        }
    }
    // Seconds from now until steering is released (frame by frame), or -1 after `max` s.
    static double AttendreRelache(double max)
    {
        const double t0 = Horloge::Temps();
        for (int i = 0; i < static_cast<int>(max * kFramesParSeconde) && AutoGuidage::Autoguidage; ++i)
            Frames(1);
        return AutoGuidage::Autoguidage ? -1.0 : Horloge::Temps() - t0;
    }
    void Engager()
    {
        volant->hote.AppuiCourtBtnEngagement();
        Frames(12); // the motor's engage routine waits 0.05 s
        ASSERT_TRUE(AutoGuidage::Autoguidage) << (alertes.empty() ? "" : alertes.back());
        ASSERT_EQ(volant->hote.imageBtnEngagement, 1);
        sons.clear();
        moteurSimule->ViderAppels();
        canSimule->ViderAppels();
    }
    // The page let its controller go: motor in manual mode, CAN controller waiting.
    void VerifierControleurRelache(const std::string& protocole)
    {
        EXPECT_FALSE(AutoGuidage::Autoguidage);
        EXPECT_EQ(volant->hote.imageBtnEngagement, 0);
        EXPECT_EQ(sons, std::vector<std::string>{"desactivation"});
        if (protocole == "VolantVelmor")
        {
            EXPECT_GE(moteurSimule->Nombre(AppelsVolant::ModeManuel), 1);
            EXPECT_EQ(moteurSimule->Mode(), 1);
        }
        if (protocole == "Pelion2")
        {
            EXPECT_GE(canSimule->Nombre(AppelsVolant::ModeAttente), 1);
            EXPECT_TRUE(canSimule->EnAttente());
        }
        Frames(1);
        EXPECT_EQ(volant->Page(protocole)->CouleurBtnEngagement(), CanvasVolant::Gris);
    }
    int Envois() const
    {
        return moteurSimule->Nombre(AppelsVolant::DegresDroite) + moteurSimule->Nombre(AppelsVolant::DegresGauche) +
               moteurSimule->Nombre(AppelsVolant::ModeAuto) + canSimule->Nombre(AppelsVolant::DirectionDecimal);
    }

    std::unique_ptr<VolantBridge> moteurSimule;
    std::unique_ptr<Pelion2Bridge> canSimule;
    std::unique_ptr<EnsembleVolant> volant;
    std::vector<std::string> alertes, sons;
    double z = 0.0;
};

struct Cas
{
    const char* protocole;
    double frequence; // Hz
};

class RelacheParProtocole : public RelacheSansPosition, public ::testing::WithParamInterface<Cas>
{
};

std::string NomCas(const ::testing::TestParamInfo<Cas>& i)
{
    return std::string(i.param.protocole) + "_" + std::to_string(static_cast<int>(i.param.frequence)) + "Hz";
}
} // namespace

TEST_F(RelacheSansPosition, EngagementRefuseSansFix)
{
    Preparer("Pelion2");
    // The receiver is plugged in but has no position: nothing but "0 sat." for seconds.
    Frames(3 * kFramesParSeconde);
    volant->hote.AppuiCourtBtnEngagement();
    Frames(1);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_EQ(volant->hote.imageBtnEngagement, 0);
    EXPECT_EQ(alertes, std::vector<std::string>{CanvasVolant::TexteSansPosition});
    EXPECT_EQ(canSimule->Nombre(AppelsVolant::DirectionDecimal), 0);
    // Fixes without a position count for nothing.
    alertes.clear();
    Rouler(10, 2, 0);
    volant->hote.AppuiCourtBtnEngagement();
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_EQ(alertes, std::vector<std::string>{CanvasVolant::TexteSansPosition});
    // With fixes it engages.
    alertes.clear();
    Rouler(10, 1);
    Engager();
}

// Engaged, the fixes stop: released one second after the last one (three periods of a 1 Hz
// receiver, which keeps steering between its fixes), by the same path as any release; fixes
// coming back do not engage again.
TEST_P(RelacheParProtocole, FixesArretesPuisRepris)
{
    const Cas c = GetParam();
    Preparer(c.protocole);
    Rouler(c.frequence, 3);
    Engager();
    Rouler(c.frequence, c.frequence >= 3 ? 1 : 5);
    ASSERT_TRUE(AutoGuidage::Autoguidage) << "released between fixes";
    const int envoisEngage = Envois();
    if (std::string(c.protocole) != "Aucun")
    {
        EXPECT_GT(envoisEngage, 0);
    }

    EnvoyerFix();
    const double attendu = c.frequence >= 3 ? 1.0 : 3.0 / c.frequence;
    const double relache = AttendreRelache(attendu + 1.0);
    EXPECT_GE(relache, attendu - kFrame);
    EXPECT_LE(relache, attendu + kFrame);
    VerifierControleurRelache(c.protocole);

    const int envoisRelache = Envois();
    sons.clear();
    Rouler(c.frequence, c.frequence >= 3 ? 2 : 4);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_EQ(volant->hote.imageBtnEngagement, 0);
    EXPECT_TRUE(sons.empty());
    EXPECT_EQ(Envois(), envoisRelache) << "steered while released";
    // The driver engages again.
    Engager();
}

INSTANTIATE_TEST_SUITE_P(Table, RelacheParProtocole,
                         ::testing::Values(Cas{"VolantVelmor", 10}, Cas{"Pelion2", 10}, Cas{"Aucun", 10},
                                           Cas{"VolantVelmor", 1}, Cas{"Pelion2", 1}, Cas{"Aucun", 1}),
                         NomCas);

TEST_F(RelacheSansPosition, QualiteZeroRelache)
{
    Preparer("Pelion2");
    Rouler(10, 3);
    Engager();
    // The receiver keeps talking at 10 Hz but has lost its fix.
    const double t0 = Horloge::Temps();
    for (int i = 0; i < 15 && AutoGuidage::Autoguidage; ++i)
    {
        EnvoyerFix(0);
        for (int f = 0; f < 12 && AutoGuidage::Autoguidage; ++f)
            Frames(1);
    }
    EXPECT_LE(Horloge::Temps() - t0, 1.0 + kFrame);
    VerifierControleurRelache("Pelion2");
}

TEST_F(RelacheSansPosition, GyroscopeNonValideRelache)
{
    Preparer("VolantVelmor");
    Rouler(10, 3);
    Engager();
    EnvoyerFix(4, "INS_INITIALIZING\r\n");
    ASSERT_FALSE(Info::GyroscopeValide());
    Frames(1);
    VerifierControleurRelache("VolantVelmor");
    // Ready again: still released until the driver engages.
    // The inertial unit is ready again: the sentence before the status line was still dropped.
    recepteur.Ecrire("INS_SOLUTION_GOOD\r\n");
    ASSERT_TRUE(AttendreES([] { return Info::GyroscopeValide(); }));
    sons.clear();
    Rouler(10, 1);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_TRUE(sons.empty());
    Engager();
}

TEST_F(RelacheSansPosition, ChienDeGardeDeLaLiaisonRelache)
{
    Preparer("VolantVelmor");
    Rouler(1, 4);
    Engager();
    EnvoyerFix();
    // Silence until the serial watchdog finds the link lost and resets the position.
    for (int i = 0; i < 6 * kFramesParSeconde && Localisation::IndicateurQualite() != std::optional<std::string>("-1");
         ++i)
        Frames(1);
    ASSERT_EQ(Localisation::IndicateurQualite(), std::optional<std::string>("-1"));
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    VerifierControleurRelache("VolantVelmor");
    alertes.clear();
    volant->hote.AppuiCourtBtnEngagement();
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_EQ(alertes, std::vector<std::string>{CanvasVolant::TexteSansPosition});
}

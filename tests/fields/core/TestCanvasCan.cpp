/*
 * Drives the CAN link by hand and checks its state, its button and label texts, and the calls it
 * makes. The usual path is to set up the simulated services, build the component with Creer,
 * advance the clock with Frames or Jusqua, then hand in plug-in answers with Repondre. Outgoing
 * calls are recorded as text, so many checks compare whole command strings or count them by method
 * name. Jusqua takes an absolute time, which is why relative waits add Horloge::Temps() first.
 * Recorded calls accumulate, so a test clears them or rebuilds the fixture before checking a new
 * step alone.
 */
#include "CanvasSections.h"
#include "FixtureCan.h"

#include <gtest/gtest.h>

using Etat = CanvasCan::Etat;

TEST_F(FixtureCan, SansModeRootAucunLienNiNotification)
{
    utilitaires->Modifier([](auto& e) { e.root = false; });
    Creer();
    Jusqua(40);
    // Covers the second way in: neither forty seconds of waiting nor a press may start a link
    // without root.
    can->ClicBouton();
    Jusqua(50);
    EXPECT_EQ(can->EtatLien(), Etat::AucunLien);
    EXPECT_TRUE(pont->appels.empty());
    // rfind with position 0 can only match at the very start, so this is a prefix test: it returns
    // 0 for a call beginning with "start" and npos otherwise.
    for (const auto& a : utilitaires->Appels())
        EXPECT_NE(a.rfind("start", 0), 0u) << a;
    EXPECT_TRUE(pwmSimule->Appels().empty());
}

TEST_F(FixtureCan, PremiereInitialisationAuPremierRegardApresLaNotification)
{
    Creer();
    Frames(3);
    // The first look came before the power notification: waiting for the next one, 5 s later.
    EXPECT_EQ(can->EtatLien(), Etat::AttenteAlimentation);
    EXPECT_TRUE(can->EnCharge());
    // Stopping 0.1 s before and then 0.1 s after the period brackets the second look, proving the
    // call is made there and not earlier.
    Jusqua(CanvasCan::PeriodeAlimentation - 0.1);
    EXPECT_EQ(pont->Nombre("initCanPlugin"), 0);
    Jusqua(CanvasCan::PeriodeAlimentation + 0.1);
    // Fatal on purpose, since the next line indexes the first call.
    ASSERT_EQ(pont->appels.size(), 1u);
    EXPECT_EQ(pont->appels[0], "initCanPlugin 0 115200 250000 CanvasCan OnLectureCanCallback OnCanInitResult");
    EXPECT_EQ(can->Result(), CanvasCan::ResultatAttente);
    EXPECT_FALSE(can->CanPret());
}

TEST_F(FixtureCan, ResultatZeroAllumePwmLeveOnCanInitialiseEtLanceLeGpio)
{
    EnregistrerVehicule(true, false);
    int leves = 0;
    Creer();
    // Subscribed before Connecter, because the event is raised while connecting and a later
    // subscriber would leave the count at 0.
    can->AbonnerOnCanInitialise([&] { ++leves; });
    Connecter();
    EXPECT_TRUE(can->CanPret());
    EXPECT_EQ(leves, 1);
    EXPECT_TRUE(pwm->Actif());
    EXPECT_EQ(SwitchsPwm().front(), "1");
    EXPECT_EQ(can->TextPortCan(), "CAN 1 : Connecté");
    EXPECT_EQ(can->TexteBouton(), "Déconnexion");
    EXPECT_TRUE(can->BoutonDeconnexion());
    EXPECT_TRUE(GpioService::IsRunning());
    // A local copy gives begin and end from one container for the search below.
    const auto appels = gpioSimule->Appels();
    EXPECT_NE(std::find(appels.begin(), appels.end(), "startButtonMonitor 1 50 40 true"), appels.end());
}

// Every way the initialisation fails drops the link and lets "Connexion" start again.
TEST_F(FixtureCan, EchecsDeLInitialisationPuisConnexionRelance)
{
    struct Cas
    {
        const char* nom;
        const char* reponse; // nullptr: no answer at all
        // Goes with a null reponse: the branches below test reponse first, so a row setting both
        // would take the answer path.
        bool appelEchoue;
    };
    for (const Cas& c : {Cas{"code d'échec", "-3", false}, Cas{"délai dépassé", nullptr, false},
                         Cas{"appel refusé", nullptr, true}})
    {
        SCOPED_TRACE(c.nom);
        // Rebuilds the fixture for each row so the call counts below start from zero. The pairs
        // stay balanced because the framework has already run one SetUp and runs the final
        // TearDown itself.
        TearDown();
        SetUp();
        // Armed before the clock reaches the second look, which is when the call is made.
        if (c.appelEchoue)
            pont->echecs = {"initCanPlugin"};
        Creer();
        Jusqua(CanvasCan::PeriodeAlimentation + 0.1);
        if (c.reponse)
            Repondre("OnCanInitResult", c.reponse);
        else if (!c.appelEchoue)
        {
            // Stops a second short of the limit, where the link must still be waiting; the further
            // 1.1 s then carries it just past.
            Jusqua(Horloge::Temps() + CanvasCan::DelaiResultat - 1);
            EXPECT_EQ(can->EtatLien(), Etat::AttenteResultat);
            Jusqua(Horloge::Temps() + 1.1);
        }
        else
            Frames(1);
        // The three rows meet here: whatever the cause, the outcome must be identical, including
        // one disconnection call even when the initialisation call itself was refused.
        EXPECT_EQ(can->EtatLien(), Etat::Echec);
        EXPECT_FALSE(can->ServiceTenu());
        EXPECT_EQ(pont->Nombre("deconnexion"), 1);
        EXPECT_EQ(can->TextPortCan(), "CAN 1 : Déconnecté");
        EXPECT_EQ(can->TexteBouton(), "Connexion");
        EXPECT_FALSE(pwm->Actif());
        // Without this the refused-call row would have its second attempt refused too.
        pont->echecs.clear();
        can->ClicBouton();
        // The count includes the first attempt, refused or not.
        EXPECT_EQ(pont->Nombre("initCanPlugin"), 2);
        EXPECT_EQ(can->EtatLien(), Etat::AttenteResultat);
    }
}

TEST_F(FixtureCan, ReponseTardiveIgnoree)
{
    int leves = 0;
    Creer();
    can->AbonnerOnCanInitialise([&] { ++leves; });
    Jusqua(CanvasCan::PeriodeAlimentation + 0.1);
    Jusqua(Horloge::Temps() + CanvasCan::DelaiResultat + 0.1);
    ASSERT_EQ(can->EtatLien(), Etat::Echec);
    // Leaves only what the late answer triggers, so the emptiness check below is not disturbed by
    // earlier PWM commands.
    pwmSimule->Vider();
    // A success code, the answer that would connect the link if it were still waiting.
    Repondre("OnCanInitResult", "0");
    EXPECT_FALSE(can->CanPret());
    EXPECT_EQ(leves, 0);
    EXPECT_TRUE(pwmSimule->Appels().empty());
    EXPECT_EQ(can->TexteBouton(), "Connexion");
}

// The result wait counts real time: with the frame loop stalled (frames far apart, the game
// clock barely moving) the time-out still falls at 30 s and the link fails.
TEST_F(FixtureCan, DelaiDuResultatEnTempsReelBoucleBloquee)
{
    Creer();
    Jusqua(CanvasCan::PeriodeAlimentation + 0.1);
    ASSERT_EQ(can->EtatLien(), Etat::AttenteResultat);
    const double jeu = Horloge::Temps();
    // Moves real time alone. With the 30 s limit, the first frame sees about 29 s elapsed and the
    // second about 30.1 s, while the game clock gains only 0.002 s.
    Horloge::AvancerReel(CanvasCan::DelaiResultat - 1);
    Frames(1, 0.001);
    EXPECT_EQ(can->EtatLien(), Etat::AttenteResultat);
    Horloge::AvancerReel(1.1);
    Frames(1, 0.001);
    EXPECT_LT(Horloge::Temps() - jeu, 0.01);
    EXPECT_EQ(can->EtatLien(), Etat::Echec);
    EXPECT_EQ(can->TextPortCan(), "CAN 1 : Déconnecté");
    EXPECT_EQ(can->TexteBouton(), "Connexion");
}

TEST_F(FixtureCan, ResultatIlisibleLaisseLAttente)
{
    Creer();
    Jusqua(CanvasCan::PeriodeAlimentation + 0.1);
    // Text that is not a number counts as neither success nor failure, so the wait goes on and the
    // result keeps its waiting value.
    Repondre("OnCanInitResult", "ok");
    EXPECT_EQ(can->EtatLien(), Etat::AttenteResultat);
    EXPECT_EQ(can->Result(), CanvasCan::ResultatAttente);
}

TEST_F(FixtureCan, DeconnexionParLeConducteur)
{
    CanvasSections sections;
    sections.Brancher();
    Connecter();
    // The same button disconnects while connected and connects otherwise.
    can->ClicBouton();
    EXPECT_EQ(can->EtatLien(), Etat::DeconnecteParConducteur);
    EXPECT_EQ(can->Result(), CanvasCan::ResultatDeconnecte);
    EXPECT_EQ(pont->appels.back(), "deconnexion CanvasCan OnDeconnexionCallback");
    EXPECT_FALSE(pwm->Actif());
    EXPECT_EQ(can->TextPortCan(), "CAN 1 : Déconnecté");
    EXPECT_EQ(can->TexteBouton(), "Connexion");
    Repondre("OnDeconnexionCallback", "0");
    EXPECT_TRUE(Log::Contient("[CAN] Deconnexion RC=0"));
    // A result arriving now belongs to no initialisation.
    Repondre("OnCanInitResult", "0");
    EXPECT_FALSE(can->CanPret());
    can->ClicBouton();
    // One initialisation comes from Connecter and one from the second press.
    EXPECT_EQ(pont->Nombre("initCanPlugin"), 2);
}

TEST_F(FixtureCan, PerteEtRetourDAlimentation)
{
    Connecter();
    pwmSimule->Vider();
    utilitaires->Alimentation("0");
    Frames(2);
    EXPECT_EQ(SwitchsPwm(), (std::vector<std::string>{"0"}));
    // Losing power switches the PWM off but does not drop the link.
    EXPECT_EQ(can->EtatLien(), Etat::Connecte);
    pwmSimule->Vider();
    utilitaires->Alimentation("1");
    Frames(2);
    EXPECT_EQ(SwitchsPwm(), (std::vector<std::string>{"1"}));
    // Taken after the restart has begun, so each later check, one and two steps on plus 0.05 s,
    // falls after its switch. The list is cumulative: on, off, on.
    const double t = Horloge::Temps();
    Jusqua(t + CanvasCan::PasRelance + 0.05);
    EXPECT_EQ(SwitchsPwm(), (std::vector<std::string>{"1", "0"}));
    Jusqua(t + 2 * CanvasCan::PasRelance + 0.05);
    EXPECT_EQ(SwitchsPwm(), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_TRUE(pwm->Actif());
    EXPECT_FALSE(can->RelanceEnCours());
}

TEST_F(FixtureCan, RetourDAlimentationSansLienEteintLePwmApresCinqSecondes)
{
    Creer();
    Frames(3);
    ASSERT_TRUE(can->RelanceEnCours());
    Jusqua(CanvasCan::DelaiRelance - 0.2);
    EXPECT_TRUE(can->RelanceEnCours());
    // The wider margin allows for the restart beginning a few frames after time zero.
    Jusqua(CanvasCan::DelaiRelance + 0.5);
    EXPECT_FALSE(can->RelanceEnCours());
    EXPECT_FALSE(pwm->Actif());
}

TEST_F(FixtureCan, OptionDeBaudIlisibleNeConnectePas)
{
    Creer();
    can->DefinirOptions({"rapide"}, {"250000"});
    Jusqua(20);
    EXPECT_EQ(can->EtatLien(), Etat::AucunLien);
    EXPECT_FALSE(can->ServiceTenu());
    EXPECT_TRUE(pont->appels.empty());
    // The first list supplies the second number of the call and the second list the third: 115200,
    // then 500000.
    can->DefinirOptions({"115200"}, {"500000"});
    can->ClicBouton();
    EXPECT_EQ(pont->appels.at(0), "initCanPlugin 0 115200 500000 CanvasCan OnLectureCanCallback OnCanInitResult");
}

TEST_F(FixtureCan, IdentifiantsComparesApresNettoyageEtMajuscules)
{
    Creer();
    struct Cas
    {
        const char* texte;
        bool connu;
    };
    // For example " $18efc0b4 ,8,FF" is cut at the comma, trimmed and upper-cased to $18EFC0B4,
    // which is known. A missing comma is accepted; a missing $ is not.
    for (const Cas& c : {Cas{"$7000001,8,1,2", true}, Cas{" $18efc0b4 ,8,FF", true}, Cas{"\t$18EFFF80", true},
                         Cas{"$18efff80,", true}, Cas{"$18EFC0B5,8", false}, Cas{"", false}, Cas{"   ", false},
                         Cas{"18EFC0B4,8", false}})
        EXPECT_EQ(can->VerifierIdentifiant(c.texte, 0), c.connu) << '"' << c.texte << '"';
}

TEST_F(FixtureCan, FenetreDuMoteurDeVolant)
{
    Creer();
    Frames(1);
    Repondre("OnLectureCanCallback", "$7000001,8,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(volant->btnEngagementVisible);
    EXPECT_EQ(can->TextInfoCan(), "$7000001,8,0,0,0,0,0,0,0,0");
    const double t = Horloge::Temps();
    Jusqua(t + CanvasCan::FenetrePresence - 0.5);
    EXPECT_TRUE(volant->btnEngagementVisible);
    Jusqua(t + CanvasCan::FenetrePresence + 0.1);
    EXPECT_FALSE(volant->btnEngagementVisible);

    // Engaged steering keeps its button, whatever the bus says.
    Repondre("OnLectureCanCallback", "$7000001,8");
    // A static flag that outlives the component, hence the reset below.
    AutoGuidage::Autoguidage = true;
    Jusqua(Horloge::Temps() + CanvasCan::FenetrePresence + 1);
    EXPECT_TRUE(volant->btnEngagementVisible);
    AutoGuidage::Autoguidage = false;
    // One frame is enough to hide the button, since the presence window ran out during the engaged
    // wait.
    Frames(1);
    EXPECT_FALSE(volant->btnEngagementVisible);

    // Manual touch driving: always shown.
    CanvasSatellite::modeAntennes.mode = ModeAntennes::Manuel;
    Frames(1);
    EXPECT_TRUE(volant->btnEngagementVisible);
    Jusqua(Horloge::Temps() + 30);
    EXPECT_TRUE(volant->btnEngagementVisible);

    // Not asked by the steering page: left alone.
    CanvasSatellite::modeAntennes.mode = ModeAntennes::PortSerie;
    // The button was last shown by manual mode and no message is recent, so it would be hidden
    // here if the component still managed it.
    volant->TestVolantActif = false;
    Frames(1);
    EXPECT_TRUE(volant->btnEngagementVisible);
}

TEST_F(FixtureCan, ModuleDeSectionsPiloteLeBoutonGeneral)
{
    CanvasSections sections;
    sections.Brancher();
    Creer();
    Jusqua(2);
    EXPECT_FALSE(can->BtnSectionAff());
    Repondre("OnLectureCanCallback", "$18EFC0B4,8,1");
    EXPECT_TRUE(can->BtnSectionAff());
    EXPECT_TRUE(sections.BoutonGeneralVisible());
    Jusqua(Horloge::Temps() + CanvasCan::FenetrePresence + 0.1);
    EXPECT_FALSE(can->BtnSectionAff());
    EXPECT_FALSE(sections.BoutonGeneralVisible());
}

// 2,000 frames a second on the bus, one of the section module every 0.2 s, never the last of a
// display frame: the module stays heard.
TEST_F(FixtureCan, ModuleEntendoSousChargeDuBus)
{
    CanvasSections sections;
    sections.Brancher();
    Creer();
    Frames(1);
    const double dt = 1.0 / 120.0;
    // Runs on across frames, so the module's message lands at varying places in the batches: n = 0
    // opens frame 0, n = 400 is the tenth message of frame 23.
    int n = 0;
    bool toujoursAffiche = true;
    for (int frame = 0; frame < 12 * 120; ++frame)
    {
        // 17 messages at 120 frames a second make 2,040 a second, so one in 400 comes about every
        // 0.196 s.
        for (int k = 0; k < 17; ++k, ++n)
            can->OnLectureCanCallback(n % 400 == 0 ? "$18EFFF80,8,1" : "$0CF00400,8,0,0");
        BoucleFrame::Pas(dt);
        // Skips the first three frames to let the display settle.
        if (frame > 2)
            toujoursAffiche = toujoursAffiche && can->BtnSectionAff();
    }
    EXPECT_TRUE(toujoursAffiche);
    // The last message is n = 24,479, not a multiple of 400, so the text shows the ordinary one.
    EXPECT_EQ(can->TextInfoCan(), "$0CF00400,8,0,0");
}

TEST_F(FixtureCan, RappelsJournalises)
{
    Creer();
    Repondre("onEnvoiDonneesCallback", "-2");
    Repondre("onGetCanVersionCallback", "1.4");
    EXPECT_TRUE(Log::Contient("[CAN] TX RC=-2"));
    EXPECT_TRUE(Log::Contient("[CAN] Version=1.4"));
}

// A refused disconnection still drops the link, so that "Connexion" starts a new one; refused
// power notifications leave the link waiting for power.
TEST_F(FixtureCan, AppelsRefusesNeBloquentPasLeLien)
{
    Connecter();
    pont->echecs = {"deconnexion"};
    can->ClicBouton();
    EXPECT_FALSE(can->ServiceTenu());
    EXPECT_EQ(can->TexteBouton(), "Connexion");
    pont->echecs.clear();
    can->ClicBouton();
    EXPECT_EQ(pont->Nombre("initCanPlugin"), 2);

    // Starts from an empty call list; the first half's calls would otherwise fail the last check.
    TearDown();
    SetUp();
    utilitaires->Modifier([](auto& e) { e.echecs = {"start"}; });
    Creer();
    // Long enough for the looks at 5 s and 10 s, so the wait is shown to survive repeated
    // refusals.
    Jusqua(12);
    EXPECT_EQ(can->EtatLien(), Etat::AttenteAlimentation);
    EXPECT_TRUE(pont->appels.empty());
}

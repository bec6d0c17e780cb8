/*
 * Checks the external engage button and the PWM speed output against simulated GPIO and PWM
 * plug-ins. A simulated press acts when the main thread runs its pending work, through
 * FilPrincipal::ExecuterEnAttente or Frames, so the results of a press are read after one of
 * these. The button tests save a vehicle first, then connect, because the connection decides from
 * that vehicle whether to start the watch. The watch, the active vehicle, the guidance flag and
 * the speed settings are static state, so loops that need a fresh start call TearDown and SetUp
 * themselves.
 */
#include "FixtureCan.h"

#include <gtest/gtest.h>

#include <thread>

// --- GPIO watch ---

TEST_F(FixtureCan, AppuisDuTravailleurLevesSurLeFilPrincipalDansLOrdre)
{
    std::vector<std::thread::id> fils;
    std::vector<int> ordre;
    int n = 0;
    // The handler keeps references to locals of this test, so no press may be delivered once the
    // body has returned.
    GpioService::AbonnerOnPressed([&] { fils.push_back(std::this_thread::get_id()); ordre.push_back(++n); });
    GpioService::Start(1, 50, 40, true);
    ASSERT_TRUE(GpioService::IsRunning());
    gpioSimule->Appuyer(3);
    // Checked before the queue is drained: a handler called straight from the plug-in would
    // already have filled the list, which the final list alone would not show.
    EXPECT_TRUE(ordre.empty()) << "raised on the plug-in's thread";
    FilPrincipal::ExecuterEnAttente();
    // The handler does the numbering, so 1, 2, 3 means three separate calls, with no press merged
    // or lost.
    EXPECT_EQ(ordre, (std::vector<int>{1, 2, 3}));
    for (auto id : fils)
        EXPECT_EQ(id, std::this_thread::get_id());
}

// Start on a running watch and Stop on a stopped one must not reach the plug-in. The whole call
// list is compared, so one extra start or stop fails the test.
TEST_F(FixtureCan, StartEnMarcheEtStopArreteNeChangentRien)
{
    GpioService::Start(1, 50, 40, true);
    // Different arguments on purpose: if this call went through, it would appear in the list with
    // its own values. The settings of the first Start stay in force.
    GpioService::Start(2, 10, 10, false);
    GpioService::Stop();
    GpioService::Stop();
    EXPECT_EQ(gpioSimule->Appels(), (std::vector<std::string>{"creation", "setListener", "startButtonMonitor 1 50 40 true",
                                                               "stopButtonMonitor"}));
    EXPECT_FALSE(GpioService::IsRunning());
}

// A failed creation leaves the service stopped but is not final: the same Start succeeds once the
// plug-in can be created.
TEST_F(FixtureCan, InitEchoueePuisReessayee)
{
    gpioSimule->EchecCreation(true);
    GpioService::Start(1, 50, 40, true);
    EXPECT_FALSE(GpioService::IsRunning());
    EXPECT_TRUE(Log::Contient("Erreur init GpioPlugin: "));
    EXPECT_TRUE(Log::Contient("[GpioService] Échec init plugin GPIO"));
    gpioSimule->EchecCreation(false);
    GpioService::Start(1, 50, 40, true);
    EXPECT_TRUE(GpioService::IsRunning());
}

// A press still queued when the watch stops belongs to that watch and must be dropped, not handed
// to the next one.
TEST_F(FixtureCan, AppuiLivreApresStopIgnore)
{
    int n = 0;
    GpioService::AbonnerOnPressed([&] { ++n; });
    GpioService::Start(1, 50, 40, true);
    gpioSimule->Appuyer(1);
    GpioService::Stop();
    // Restarted before the queue is drained: asking at delivery whether the service is running
    // would let the old press through.
    GpioService::Start(1, 50, 40, true);
    FilPrincipal::ExecuterEnAttente();
    EXPECT_EQ(n, 0);
}

// --- The CAN manager's press handler ---

TEST_F(FixtureCan, AppuisSelonLeModeDuVehicule)
{
    struct Cas
    {
        const char* nom;
        bool engagerSeulement;
        std::vector<std::string> attendu; // what the protocol page saw after two presses
    };
    // Two presses per case. In the first, the second press releases what the first engaged, so
    // guidance ends off; in the second it changes nothing, so one "engage" is seen and guidance
    // stays on.
    for (const Cas& c : {Cas{"bascule", false, {"engage", "libere"}}, Cas{"engager seulement", true, {"engage"}}})
    {
        SCOPED_TRACE(c.nom);
        // The framework calls SetUp and TearDown once around the whole body. Calling them here in
        // this order keeps them paired and stops the previous case's guidance state and recorded
        // calls from leaking in.
        TearDown();
        SetUp();
        EnregistrerVehicule(true, c.engagerSeulement);
        Connecter();
        gpioSimule->Appuyer(1);
        Frames(1);
        EXPECT_TRUE(AutoGuidage::Autoguidage);
        gpioSimule->Appuyer(1);
        Frames(1);
        EXPECT_EQ(appelsVolant, c.attendu);
        EXPECT_EQ(AutoGuidage::Autoguidage, c.engagerSeulement);
    }
}

// The press goes through the steering host's gates: without a guidance line it alerts and
// nothing engages, for both kinds of vehicle.
TEST_F(FixtureCan, AppuiSansLigneValideAlerte)
{
    for (bool engagerSeulement : {false, true})
    {
        SCOPED_TRACE(engagerSeulement);
        TearDown();
        SetUp();
        EnregistrerVehicule(true, engagerSeulement);
        Connecter();
        CanvasLignes::LigneValide = false;
        gpioSimule->Appuyer(1);
        Frames(1);
        EXPECT_FALSE(AutoGuidage::Autoguidage);
        EXPECT_EQ(alertes, (std::vector<std::string>{CanvasVolant::TexteSansLigne}));
        EXPECT_TRUE(appelsVolant.empty());
    }
}

// The steering host pointer may be null when a press arrives; the press must then be ignored
// without engaging guidance.
TEST_F(FixtureCan, SansHoteDeVolantUnAppuiNeFaitRien)
{
    EnregistrerVehicule(true, false);
    CanvasVolant::Principal(nullptr);
    Connecter();
    gpioSimule->Appuyer(1);
    Frames(1);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
}

// Setting the button up again, directly or after a power cycle, must not add a second reaction to
// the same press.
TEST_F(FixtureCan, DeuxConfigurationsUnSeulTraitementParAppui)
{
    EnregistrerVehicule(true, false);
    Connecter();
    can->ConfigurationAutoGpio();
    // A power loss and return sets it up again through the restart sequence.
    utilitaires->Alimentation("0");
    Frames(2);
    utilitaires->Alimentation("1");
    Frames(2);
    can->ConfigurationAutoGpio();
    gpioSimule->Appuyer(1);
    Frames(1);
    // In toggle mode a doubled handler would engage and release on one press, giving two calls and
    // guidance off again, so the count shows it.
    EXPECT_EQ(appelsVolant.size(), 1u);
}

// Without the button setting, connecting neither starts the watch nor marks the automatic setup as
// done.
TEST_F(FixtureCan, VehiculeSansBoutonExterneRienNEstLance)
{
    EnregistrerVehicule(false, false);
    Connecter();
    EXPECT_FALSE(GpioService::IsRunning());
    EXPECT_FALSE(can->GpioAutoConfigDone());
}

// A power loss clears the button in the active vehicle in memory but never in the files. Writing
// it out would turn a temporary suspension into the driver's saved choice.
TEST_F(FixtureCan, CoupureDAlimentationSuspendEnMemoireSeulement)
{
    const Vehicule v = EnregistrerVehicule(true, true);
    CanvasVehicule::vehiculeActif = std::make_shared<Vehicule>(v);
    // Both files are read before connecting, so a write at any later step up to the comparison
    // shows as a difference.
    const std::string liste = LireFichier(Racine() / "Vehicules" / "Vehicules_Vehicule.bin");
    const std::string copie = LireFichier(Racine() / "Vehicules" / "VehiculesParam_Vehicule.bin");
    Connecter();
    ASSERT_TRUE(GpioService::IsRunning());

    utilitaires->Alimentation("0");
    Frames(2);
    EXPECT_FALSE(GpioService::IsRunning());
    // This mark records that the power loss turned the button off, as opposed to the driver doing
    // so.
    EXPECT_TRUE(can->EngagementExterneDesactiveParAlim());
    EXPECT_FALSE(CanvasVehicule::vehiculeActif->btnEngagementExterne);
    gpioSimule->Appuyer(1);
    Frames(1);
    EXPECT_TRUE(appelsVolant.empty());
    EXPECT_EQ(LireFichier(Racine() / "Vehicules" / "Vehicules_Vehicule.bin"), liste);
    EXPECT_EQ(LireFichier(Racine() / "Vehicules" / "VehiculesParam_Vehicule.bin"), copie);

    // Closed before the power returns: the next start finds the driver's setting.
    can.reset();
    pwm.reset();
    // The pages are destroyed and the static state is cleared, so the check below rests on what
    // the disk holds.
    GpioService::Reinitialiser();
    CanvasVehicule::vehiculeActif.reset();
    const auto relue = SauvegardesBinaireGenerique::ChargerObjet<Vehicule>(Vehicule::Dossier, Vehicule::NomParam);
    ASSERT_TRUE(relue);
    EXPECT_TRUE(relue->btnEngagementExterne);
    EXPECT_TRUE(relue->btnEngagementExterneEngagerSeulement);
}

TEST_F(FixtureCan, RetourDAlimentationRestaureLeBouton)
{
    const Vehicule v = EnregistrerVehicule(true, true);
    CanvasVehicule::vehiculeActif = std::make_shared<Vehicule>(v);
    Connecter();
    utilitaires->Alimentation("0");
    Frames(2);
    utilitaires->Alimentation("1");
    Frames(2);
    EXPECT_TRUE(CanvasVehicule::vehiculeActif->btnEngagementExterne);
    // The engage-only setting has to come back with the button; otherwise a second press would
    // release guidance.
    EXPECT_TRUE(CanvasVehicule::vehiculeActif->btnEngagementExterneEngagerSeulement);
    EXPECT_FALSE(can->EngagementExterneDesactiveParAlim());
    EXPECT_TRUE(GpioService::IsRunning());
    gpioSimule->Appuyer(1);
    Frames(1);
    EXPECT_EQ(appelsVolant, (std::vector<std::string>{"engage"}));
}

// The vehicle page's switch acts on the presses at once, on and off, whatever the CAN link's
// state, although the saved copy of the active vehicle still says the button is off.
TEST_F(FixtureCan, BasculeDeLaPageVehiculeAgitAussitot)
{
    enum class Lien { Connecte, DeconnecteParConducteur, SansAlimentation };
    const std::pair<const char*, Lien> cas[] = {{"lien connecté", Lien::Connecte},
                                                {"déconnecté par le conducteur", Lien::DeconnecteParConducteur},
                                                {"station sans alimentation", Lien::SansAlimentation}};
    for (const auto& [nom, lien] : cas)
    {
        SCOPED_TRACE(nom);
        TearDown();
        SetUp();
        // Power is cut before the page is created, so the link starts out waiting for power
        // instead of losing an open connection.
        if (lien == Lien::SansAlimentation)
        {
            utilitaires->Alimentation("0");
            Creer();
            Frames(2);
            ASSERT_EQ(can->EtatLien(), CanvasCan::Etat::AttenteAlimentation);
        }
        else
            Connecter();
        if (lien == Lien::DeconnecteParConducteur)
        {
            can->ClicBouton();
            ASSERT_EQ(can->EtatLien(), CanvasCan::Etat::DeconnecteParConducteur);
        }
        OuvrirPageVehicule();
        ASSERT_FALSE(GpioService::IsRunning());

        CanvasVehicule::ToggleEngagementExterne(true);
        Frames(1);
        ASSERT_TRUE(GpioService::IsRunning());
        gpioSimule->Appuyer(1);
        Frames(1);
        EXPECT_TRUE(AutoGuidage::Autoguidage);
        gpioSimule->Appuyer(1);
        Frames(1);
        EXPECT_FALSE(AutoGuidage::Autoguidage);

        CanvasVehicule::ToggleEngagementExterne(false);
        // Checked with no frame in between: switching off stops the watch within the call itself.
        EXPECT_FALSE(GpioService::IsRunning());
        gpioSimule->Appuyer(1);
        Frames(1);
        // The list ends with the release from the second press; the third, made after the switch
        // went off, adds nothing.
        EXPECT_EQ(appelsVolant, (std::vector<std::string>{"engage", "libere"}));
        CanvasVehicule::PageMasquee();
    }
}

// Until the docking station has said anything the terminal counts as powered: a press engages.
// Only a reported power loss suspends the button.
TEST_F(FixtureCan, AvantLaPremiereNotificationDAlimentationUnAppuiAgit)
{
    SansNotificationDAlimentation();
    Creer();
    Frames(2);
    ASSERT_EQ(can->EtatLien(), CanvasCan::Etat::AttenteAlimentation);
    // The link is waiting and EnCharge is false, yet the press below must engage: neither state
    // may serve as a sign of power loss.
    ASSERT_FALSE(can->EnCharge());
    OuvrirPageVehicule();
    CanvasVehicule::ToggleEngagementExterne(true);
    Frames(1);
    gpioSimule->Appuyer(1);
    Frames(1);
    EXPECT_EQ(appelsVolant, (std::vector<std::string>{"engage"}));
    EXPECT_TRUE(AutoGuidage::Autoguidage);

    // The first notice received is already a loss. It must suspend the button even though no "1"
    // came before it.
    RappelsNommes::Envoyer(CanvasCan::NomObjet, "OnAlimentationChangeCallback", "0");
    Frames(2);
    EXPECT_FALSE(GpioService::IsRunning());
    gpioSimule->Appuyer(1);
    Frames(1);
    EXPECT_EQ(appelsVolant, (std::vector<std::string>{"engage"}));
    CanvasVehicule::PageMasquee();
}

// Switched on from the page, which is then closed: after a power loss and its return the CAN
// page starts the watch again from the active vehicle, not from its stale saved copy.
TEST_F(FixtureCan, RetourDAlimentationApresBasculeRelanceLaSurveillance)
{
    Connecter();
    OuvrirPageVehicule();
    CanvasVehicule::ToggleEngagementExterne(true);
    Frames(1);
    CanvasVehicule::PageMasquee();
    // Guards the test: if the saved copy already had the button on, a restart based on the file
    // would pass too.
    ASSERT_FALSE(SauvegardesBinaireGenerique::ChargerObjet<Vehicule>(Vehicule::Dossier, Vehicule::NomParam)->btnEngagementExterne);
    utilitaires->Alimentation("0");
    Frames(2);
    ASSERT_FALSE(GpioService::IsRunning());
    utilitaires->Alimentation("1");
    Frames(2);
    EXPECT_TRUE(GpioService::IsRunning());
    gpioSimule->Appuyer(1);
    Frames(1);
    EXPECT_EQ(appelsVolant, (std::vector<std::string>{"engage"}));
}

// --- PWM speed output ---

TEST_F(FixtureCan, PwmValeursAccepteesEtRefusees)
{
    Creer();
    pwm->PwmActiver();
    struct Cas
    {
        const char* rapport;
        const char* frequence;
        bool accepte;
    };
    // Accepted entries sit on the limits: duty 0 to 100 and frequency 1 to 10000, both inclusive.
    // One step outside, a decimal or an empty text is refused.
    for (const Cas& c : {Cas{"100", "10000", true}, Cas{"0", "1", true}, Cas{"101", "500", false},
                         Cas{"50", "0", false}, Cas{"50", "10001", false}, Cas{"12.5", "500", false},
                         Cas{"50", "", false}})
    {
        SCOPED_TRACE(std::string(c.rapport) + " / " + c.frequence);
        // Switched on again each round, because a refused entry leaves the switch shown off.
        pwm->PwmActiver();
        // No case enters 7, so a duty cycle still at 7 afterwards means the entry was not stored.
        Localisation::RapportCyclique(7);
        Localisation::FrequencePwm(7);
        // Emptied after the activation, so the count below covers Valider alone.
        pwmSimule->Vider();
        pwm->Valider(c.rapport, c.frequence);
        EXPECT_EQ(pwmSimule->Nombre("setPWMValue"), c.accepte ? 1 : 0);
        EXPECT_EQ(Localisation::RapportCyclique() != 7, c.accepte);
        // A refused entry shows the switch off; the output itself stays on.
        EXPECT_EQ(pwm->Interrupteur(), c.accepte);
        EXPECT_TRUE(pwm->Actif());
    }
    pwm->Valider("100", "10000");
    EXPECT_EQ(pwmSimule->Appels().back(), "setPWMValue 0 100 10000 CanvasPwm OnSetPwmTypeCb");
}

TEST_F(FixtureCan, PwmVitesseEnvoyeeAuChangementSeulement)
{
    Creer();
    EXPECT_EQ(Localisation::Impultion(), 100000);
    pwm->PwmActiver();
    EXPECT_EQ(pwmSimule->Appels(), (std::vector<std::string>{"setPWMSwitch 1 CanvasPwm OnSetPwmSwitchOnCb",
                                                              "setVitesse 100000 0 CanvasPwm OnSetVitesseCb"}));
    Localisation::Vitesse(7.5);
    Frames(3);
    // One call came from the activation; three frames at the new speed add just one more.
    EXPECT_EQ(pwmSimule->Nombre("setVitesse"), 2);
    EXPECT_EQ(pwmSimule->Appels().back(), "setVitesse 100000 7.5 CanvasPwm OnSetVitesseCb");
    pwm->PwmDesactiver();
    pwm->PwmActiver();
    Frames(1);
    // The speed is still 7.5, yet the count goes from 2 to 4: an off and on cycle makes an
    // unchanged value be sent again.
    EXPECT_EQ(pwmSimule->Nombre("setVitesse"), 4) << "sent again after off and on";

    // A pulse value of -1 is accepted and holds back the speed: the change to 9 leaves the count
    // at 4 while the output stays active. The text "abc" below is refused and keeps the -1.
    pwm->ValiderImpulsion("-1");
    Localisation::Vitesse(9);
    Frames(2);
    EXPECT_EQ(pwmSimule->Nombre("setVitesse"), 4);
    EXPECT_TRUE(pwm->Actif());
    pwm->ValiderImpulsion("abc");
    EXPECT_EQ(Localisation::Impultion(), -1);
}

// An answer of "0" means success; a negative number or unreadable text means failure. A failed
// switch-on answer clears the displayed switch, and a failed speed answer leaves the output
// inactive.
TEST_F(FixtureCan, PwmReponsesDesGestionnaires)
{
    Creer();
    struct Cas
    {
        const char* texte;
        bool interrupteur; // after the switch-on answer
        bool actif;        // after the speed answer
    };
    for (const Cas& c : {Cas{"0", true, true}, Cas{"-7", false, false}, Cas{"x", false, false}})
    {
        SCOPED_TRACE(c.texte);
        // The failing cases leave the output off, so it is activated again for each answer.
        pwm->PwmActiver();
        pwm->OnSetPwmSwitchOnCb(c.texte);
        EXPECT_EQ(pwm->Interrupteur(), c.interrupteur);
        pwm->OnSetVitesseCb(c.texte);
        EXPECT_EQ(pwm->Actif(), c.actif);
        pwm->OnSetPwmSwitchOffCb("0");
        EXPECT_FALSE(pwm->Interrupteur());
    }
}

TEST_F(FixtureCan, PwmSansPluginRefuse)
{
    // Removed before the page is created, so the page finds no plug-in. Switching on must then
    // leave both the output and its switch off and log the error.
    PwmSimule::Retirer();
    Creer();
    pwm->ToggleOnOff(true);
    EXPECT_FALSE(pwm->Actif());
    EXPECT_FALSE(pwm->Interrupteur());
    EXPECT_TRUE(Log::Contient("[PWM] Erreur d'initialisation du bridge: "));
}

// With the vehicle page shown, the page itself suspends and restores the button; nothing is
// written either.
TEST_F(FixtureCan, CoupureAvecLaPageVehiculeAffichee)
{
    const Vehicule v = EnregistrerVehicule(true, true);
    CanvasVehicule::vehiculeActif = std::make_shared<Vehicule>(v);
    const std::string copie = LireFichier(Racine() / "Vehicules" / "VehiculesParam_Vehicule.bin");
    Connecter();
    CanvasVehicule::PageAffichee();
    utilitaires->Alimentation("0");
    Frames(2);
    EXPECT_FALSE(CanvasVehicule::VehiculeActif()->btnEngagementExterne);
    EXPECT_FALSE(GpioService::IsRunning());
    utilitaires->Alimentation("1");
    Frames(2);
    EXPECT_TRUE(CanvasVehicule::VehiculeActif()->btnEngagementExterne);
    EXPECT_TRUE(CanvasVehicule::VehiculeActif()->btnEngagementExterneEngagerSeulement);
    // Compared after the power has returned, so a write during either the suspension or the
    // restoration would show.
    EXPECT_EQ(LireFichier(Racine() / "Vehicules" / "VehiculesParam_Vehicule.bin"), copie);
    CanvasVehicule::PageMasquee();
}

/*
 * Drives the serial page with a hand-stepped clock and injected text, and reads the results from
 * its view state, its saved records and the calls recorded by the fake plug-in. The tests follow
 * the page from restoring ports and correction modes, through the handling of received chunks, to
 * the watchdog that closes a silent link and reopens it. The fake has to be registered before a
 * page is activated, since activation opens the saved ports. Saved records, the satellite count
 * and the gyroscope flag are shared static state, so they outlive a page object.
 */
#include "CommandesRecepteur.h"
#include "OutilsPortSerie.h"

#include <gtest/gtest.h>

// The page's logic against a recording stand-in of the plug-in.
class TestCanvasPortSerie : public TestPortSerieBase
{
protected:
    void SetUp() override
    {
        TestPortSerieBase::SetUp();
        Plugin::Enregistrer(LectureSerie::ClasseBridge, faux);
    }
    std::shared_ptr<FauxPluginSerie> faux = std::make_shared<FauxPluginSerie>();
};

TEST_F(TestCanvasPortSerie, RestaureLesPortsDepuisLeursEnregistrements)
{
    // The saved index 3 should lead to two things: the fourth entry of the baud list at opening,
    // and the same index in the dropdown.
    SauverPort1(3);
    CanvasPortSerie page;
    page.Activer();
    // The baud text comes from the list entry at the saved index, whatever was saved with it.
    ASSERT_EQ(faux->creations.size(), 1u);
    EXPECT_EQ(faux->creations[0], std::make_pair(std::string("/dev/ttyHSL2"), CanvasPortSerie::ListeBauds()[3]));
    EXPECT_EQ(page.Vue().indexDropdownPort1, 3);
    EXPECT_TRUE(page.Vue().interrupteursVisibles);
    EXPECT_TRUE(page.Vue().btnParamAntenneVisible);
    EXPECT_EQ(page.Vue().texteBoutonPort1, "Déconnexion");
    auto record = SauvegardesPositionnement::ChargerPortSerie("PortSerie1Param");
    ASSERT_TRUE(record);
    // The stored text must agree with the index as well, so a later load finds the baud rate that
    // was really used.
    EXPECT_EQ(record->bauds, CanvasPortSerie::ListeBauds()[3]);
    EXPECT_TRUE(Sauve("PortSerie/PortSerie1Param_PortSerie.bin"));
    EXPECT_FALSE(Sauve("PortSerie/PortSerie2Param_PortSerie.bin"));

    // No record for port 2: its button is bound to connecting.
    EXPECT_EQ(page.Vue().texteBoutonPort2, "Connexion");
    // The same button connects or disconnects according to the port's state: port 2 is closed here
    // and opens, while port 1 is open and closes on the next click.
    page.ClicBoutonPort2();
    EXPECT_EQ(page.Vue().textPort2, "Port: 2 Connecté");
    page.ClicBoutonPort1();
    EXPECT_EQ(page.Vue().textPort1, "Port 1 : Déconnecté");
    // The mode switches follow port 1: they disappear with it although port 2 has just been
    // connected.
    EXPECT_FALSE(page.Vue().interrupteursVisibles);
}

TEST_F(TestCanvasPortSerie, LesModesEnvoientLeursListesEtSontSauves)
{
    SauverPort1();
    CanvasPortSerie page;
    page.Activer();
    // One switch with the command list it must send, the mode it must save and whether the RTK
    // panel shows. Switches 0 and 1 send the same list, so the saved mode and the panel are what
    // tell them apart.
    struct Cas
    {
        int interrupteur;
        std::string_view liste;
        int mode;
        bool panneauRtk;
    } cas[] = {{1, CommandesRecepteur::ListeEgnos, 1, true},
               {2, CommandesRecepteur::ListePpp, 2, false},
               {0, CommandesRecepteur::ListeEgnos, 0, false}};
    for (auto& c : cas)
    {
        // The record is emptied for each case, so the comparison below also proves that the list
        // went out exactly once.
        faux->appels.clear();
        page.ChangerInterrupteur(c.interrupteur, true);
        EXPECT_EQ(faux->Textes(), std::vector<std::string>{std::string(c.liste)});
        EXPECT_EQ(CanvasPortSerie::ModeAntennes().mode, c.mode);
        EXPECT_EQ(SauvegardesPositionnement::ChargerModeAntennesSerie()->mode, c.mode);
        EXPECT_EQ(page.Vue().rtkInfoVisible, c.panneauRtk);
    }
    EXPECT_TRUE(Sauve("Parametres/ModeAntennesSerieParam_ModeAntennesSerie.bin"));
    EXPECT_EQ(CommandesRecepteur::ListeEgnos,
              "Interfacemode com4 auto auto on\r\nset ppp off\r\nset pvtobsmode sbas\r\nset sbassys egnos\r\nsaveconfig\r\n");
    EXPECT_EQ(CommandesRecepteur::ListePpp,
              "set smoothedpvt off\r\nset ppp on\r\nset pppsource BHS\r\nset ppptortktime 0\r\nsaveconfig\r\n");

    // Port 1 closed: the commands are dropped, the mode is saved all the same.
    page.Deconnexion(2);
    faux->appels.clear();
    // The last case of the loop saved mode 0, so the 1 read back below can come from nowhere but
    // this call.
    page.RTK();
    EXPECT_TRUE(faux->Textes().empty());
    EXPECT_EQ(SauvegardesPositionnement::ChargerModeAntennesSerie()->mode, 1);
}

TEST_F(TestCanvasPortSerie, LeModeSauveSAppliqueUneFoisAuDelaDeQuatreSatellites)
{
    // A saved mode and the switch that must end up on. No record and the out-of-range value 7 both
    // fall back to switch 0.
    struct Cas
    {
        std::optional<int> sauve;
        int interrupteur;
    } cas[] = {{std::nullopt, 0}, {1, 1}, {2, 2}, {7, 0}};
    for (auto& c : cas)
    {
        ViderSauvegardes();
        if (c.sauve)
            SauvegardesPositionnement::SauverModeAntennesSerie(ModeAntennesSerie(*c.sauve));
        SauverPort1();
        CanvasPortSerie page;
        page.Activer();
        faux->appels.clear();
        // The threshold is strict: with 4 satellites three frames send nothing, and with 5 a
        // single frame applies the saved mode.
        Localisation::NbSat(4);
        Frames(3);
        EXPECT_TRUE(faux->Textes().empty());
        Localisation::NbSat(5);
        Frames(1);
        EXPECT_TRUE(page.Vue().interrupteurs[static_cast<std::size_t>(c.interrupteur)]);
        EXPECT_EQ(faux->Textes().size(), 1u);
        EXPECT_EQ(SauvegardesPositionnement::ChargerModeAntennesSerie()->mode, c.interrupteur);
        // The count stays above the threshold, yet the list must not go out again: the start-up
        // application happens once per page.
        Frames(3);
        EXPECT_EQ(faux->Textes().size(), 1u);
        page.Desactiver();
    }
}

TEST_F(TestCanvasPortSerie, UnInterrupteurDejaAllumeNEnvoieRien)
{
    SauvegardesPositionnement::SauverModeAntennesSerie(ModeAntennesSerie(1));
    SauverPort1();
    CanvasPortSerie page;
    page.Activer();
    // Switch 1 is turned on by hand before the satellites arrive, so applying the saved mode 1
    // finds nothing to change. The start-up step still counts as done, which is why
    // commandeEnvoyerInit is expected true without any command sent.
    page.ChangerInterrupteur(1, true);
    faux->appels.clear();
    Localisation::NbSat(9);
    Frames(2);
    EXPECT_TRUE(faux->Textes().empty());
    EXPECT_TRUE(page.commandeEnvoyerInit);
}

TEST_F(TestCanvasPortSerie, StatutInertiel)
{
    CanvasPortSerie page;
    int alertes = 0, fermetures = 0;
    // The alert is reached through replaceable callbacks, so counting their calls shows how often
    // it opens and closes without any window.
    page.afficherAlerte = [&](const std::string& titre, const std::string& texte) {
        EXPECT_EQ(titre, "Attention !");
        EXPECT_EQ(texte, CanvasPortSerie::MessageGyro);
        ++alertes;
    };
    page.fermerAlerte = [&] { ++fermetures; };

    // The status was already valid, so a good solution must neither open an alert nor close one
    // that was never shown.
    page.OnReceptionDonnees("INS_INITIALIZING\r\n$GPGGA,1\r\nINS_SOLUTION_GOOD\r\n");
    EXPECT_TRUE(Info::GyroscopeValide());
    EXPECT_EQ(alertes + fermetures, 0);

    // Blanks around the status word are ignored, and the repeated fault below must not raise a
    // second alert.
    page.OnReceptionDonnees("  INS_HARDFAULT \r\n");
    page.OnReceptionDonnees("INS_HARDFAULT\r\n");
    EXPECT_FALSE(Info::GyroscopeValide());
    EXPECT_EQ(alertes, 1);
    EXPECT_TRUE(page.Vue().gyroscopeVisible);

    // The whole line has to match: text before the word, or one extra letter after it, does not
    // clear the fault.
    page.OnReceptionDonnees("état INS_SOLUTION_GOOD\r\nINS_SOLUTION_GOODS\r\n");
    EXPECT_FALSE(Info::GyroscopeValide());
    // A bare LF separates lines too, and the last line counts even without a terminator.
    page.OnReceptionDonnees("INS_INITIALING\nINS_SOLUTION_GOOD");
    EXPECT_TRUE(Info::GyroscopeValide());
    EXPECT_EQ(fermetures, 1);
    EXPECT_FALSE(page.Vue().gyroscopeVisible);
}

// Per chunk: link bookkeeping, then the decoder, then the subscribers, then the inertial status.
TEST_F(TestCanvasPortSerie, OrdreDeTraitementDUnMorceau)
{
    // Called by the decoder in the middle of a chunk, this vehicle copies the page's link fields
    // at that instant, which reveals what was updated before decoding.
    struct VehiculeQuiRegarde : IVehiculeDeplacable
    {
        CanvasPortSerie* page = nullptr;
        double vuDerniereDonnee = -1.0;
        int vuTentatives = -1;
        void DeplacementVehicule(double, double) override
        {
            vuDerniereDonnee = page->lastDataTime;
            vuTentatives = page->tentativeConnexionPortSerie;
        }
    } vehicule;
    CanvasPortSerie page;
    vehicule.page = &page;
    page.vehicule = &vehicule;
    page.afficherAlerte = [](const std::string&, const std::string&) {};
    page.Activer();
    Frames(10, 0.5); // t = 5 s: silent since start, one reconnection made
    ASSERT_EQ(page.tentativeConnexionPortSerie, 1);

    double latitudeVue = 0.0;
    bool gyroscopeVu = false;
    page.AbonnerOnDonneesChange([&](const std::string&) {
        latitudeVue = Localisation::Latitude();
        gyroscopeVu = Info::GyroscopeValide();
    });
    // One chunk carries both a fix and a fault. 4807.038 means 48 degrees and 7.038 minutes, so 48
    // + 7.038 / 60 = 48.1173. The subscriber must see that latitude but a gyroscope still valid,
    // because the fault is handled after it.
    page.OnReceptionDonnees("$GPGGA,1,4807.038,N,01131.000,E,4,12,0.9,545.4,M,46.9,M,1.0,0004*5E\r\nINS_HARDFAULT\r\n");
    EXPECT_DOUBLE_EQ(vehicule.vuDerniereDonnee, 5.0);
    EXPECT_EQ(vehicule.vuTentatives, 0);
    EXPECT_NEAR(latitudeVue, 48.1173, 1e-9);
    EXPECT_TRUE(gyroscopeVu);
    EXPECT_FALSE(Info::GyroscopeValide());
}

TEST_F(TestCanvasPortSerie, SansPortOuvertRienNEstEnvoye)
{
    CanvasPortSerie page;
    // The page was never activated, so neither port object exists and both calls must return
    // without reaching the plug-in.
    page.EnvoiCmds("log sysconfig\r\n");
    page.EnvoiCmdsByte({1, 2});
    EXPECT_TRUE(faux->appels.empty());
    EXPECT_EQ(CanvasPortSerie::Instance(), &page);
}

TEST_F(TestCanvasPortSerie, UnAbonneQuiSeDesabonnePendantLaDistribution)
{
    CanvasPortSerie page;
    int recus = 0;
    int id2 = 0;
    // The lambda reads id2 by reference, so it gets the value assigned after both subscriptions.
    // The first chunk removes the second subscriber before its turn: one call for "x" and one for
    // "y" make 2.
    page.AbonnerOnDonneesChange([&](const std::string&) {
        ++recus;
        page.DesabonnerOnDonneesChange(id2);
    });
    id2 = page.AbonnerOnDonneesChange([&](const std::string&) { ++recus; });
    page.OnReceptionDonnees("x");
    page.OnReceptionDonnees("y");
    EXPECT_EQ(recus, 2);
}

// With only port 2 connected, losing the link must still close it and keep reconnecting.
TEST_F(TestCanvasPortSerie, LeChienDeGardeSansPort1FermeLePort2EtReconnecte)
{
    SauverPort2();
    CanvasPortSerie page;
    page.Activer();
    // Port 2 lives in lectureSeriePort3. Port 1 stays null here, so the watchdog cannot rely on it
    // to decide whether a link was lost.
    ASSERT_TRUE(page.lectureSeriePort3 && page.lectureSeriePort3->IsOpen());
    ASSERT_EQ(page.lectureSeriePort2, nullptr);
    Frames(16, 0.25); // t = 4 s: lost
    EXPECT_EQ(page.lectureSeriePort3, nullptr);
    EXPECT_EQ(page.Vue().textPort2, "Port 2 : Déconnecté");
    Frames(4, 0.25); // t = 5 s: first reconnection
    EXPECT_EQ(page.tentativeConnexionPortSerie, 1);
    EXPECT_TRUE(page.lectureSeriePort3 && page.lectureSeriePort3->IsOpen());
}

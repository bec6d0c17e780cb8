/*
 * Checks how the positioning source is chosen, saved and left, and where the antenna settings send
 * their commands. CanvasSatellite holds the current source as static state and activates or
 * deactivates the serial page as that source changes. Commands then go to the serial plug-in or to
 * the USB callback according to the source, both recorded here. A page must exist before a source
 * is selected for its activation to be observed.
 */
#include "OutilsPortSerie.h"

#include <gtest/gtest.h>

class TestCanvasSatellite : public TestPortSerieBase
{
protected:
    void SetUp() override
    {
        TestPortSerieBase::SetUp();
        Plugin::Enregistrer(LectureSerie::ClasseBridge, faux);
        // Records each request to enter or leave manual mode, in order, in place of the real
        // switch.
        CanvasSatellite::basculerModeManuel = [this](bool m) { manuel.push_back(m); };
    }
    std::shared_ptr<FauxPluginSerie> faux = std::make_shared<FauxPluginSerie>();
    std::vector<bool> manuel;
};

TEST_F(TestCanvasSatellite, RestaureLaSource)
{
    // A saved source, the mode and tab it must give, and whether the serial page runs. Without a
    // record the source is serial (1), whereas the unknown value 7 ends in manual (0).
    struct Cas
    {
        std::optional<int> sauve;
        int mode;
        std::string onglet;
        bool serieActive;
    } cas[] = {{std::nullopt, 1, "CanvasPortSerie", true},
               {1, 1, "CanvasPortSerie", true},
               {0, 0, "CanvasManuel", false},
               {2, 2, "CanvasPeripheriqueUSB", false},
               {3, 3, "CanvasAntTel", false},
               {7, 0, "CanvasManuel", false}};
    for (auto& c : cas)
    {
        ViderSauvegardes();
        CanvasSatellite::Reinitialiser();
        if (c.sauve)
            SauvegardesPositionnement::SauverModeAntennes(ModeAntennes(*c.sauve));
        CanvasPortSerie page;
        CanvasSatellite::InitDernierModeAnt();
        EXPECT_EQ(CanvasSatellite::ModeAntennes().mode, c.mode);
        // The mode actually chosen is written back, so a stored 7 becomes 0 and a missing record
        // becomes 1.
        EXPECT_EQ(SauvegardesPositionnement::ChargerModeAntennes()->mode, c.mode);
        EXPECT_EQ(CanvasSatellite::NomEnfant(), std::optional<std::string>(c.onglet));
        EXPECT_EQ(page.Actif(), c.serieActive);
        EXPECT_EQ(page.Demarre(), c.serieActive);
        EXPECT_TRUE(Sauve("Parametres/ModeAntenneParam_ModeAntennes.bin"));
    }
}

TEST_F(TestCanvasSatellite, QuitterLaSourceSerieFermeLesPortsEtYRevenirLesRouvre)
{
    SauverPort1();
    CanvasPortSerie page;
    CanvasSatellite::ModePortSerie();
    ASSERT_TRUE(page.lectureSeriePort2 && page.lectureSeriePort2->IsOpen());

    // Marked invalid on purpose: leaving the serial source must make it valid again, as no
    // receiver is left to report a recovery.
    Info::GyroscopeValide(false);
    CanvasSatellite::ModeManuel();
    EXPECT_EQ(page.lectureSeriePort2, nullptr);
    EXPECT_TRUE(Info::GyroscopeValide());
    // Entering serial mode asked for manual off, then ModeManuel asked for it on.
    EXPECT_EQ(manuel, (std::vector<bool>{false, true}));
    // The manual-mode vehicle reports 29 satellites: the inactive page must not take that for
    // the receiver and spend its one start-up application of the correction mode.
    Localisation::NbSat(29);
    Frames(600, 0.05); // 30 s: the inactive page neither tests nor reconnects
    EXPECT_EQ(page.lectureSeriePort2, nullptr);
    EXPECT_FALSE(page.commandeEnvoyerInit);
    EXPECT_FALSE(Sauve("Parametres/ModeAntennesSerieParam_ModeAntennesSerie.bin"));
    EXPECT_EQ(Localisation::NbSat(), 29);

    CanvasSatellite::ModePortSerie();
    // Twenty frames of 0.05 s make one second, enough for a link test to run again on the
    // reactivated page.
    Frames(20, 0.05); // the next link test finds the link silent and reopens
    ASSERT_NE(page.lectureSeriePort2, nullptr);
    EXPECT_TRUE(page.lectureSeriePort2->IsOpen());
}

TEST_F(TestCanvasSatellite, LesCommandesDesReglagesVontALaSourceCourante)
{
    SauverPort1();
    CanvasPortSerie page;
    std::vector<std::string> usb;
    CanvasParamAntenne::envoiUsb = [&](std::string_view t) { usb.emplace_back(t); };

    CanvasSatellite::ModePortSerie();
    CanvasParamAntenne::Afficher();
    CanvasParamAntenne::Afficher(); // status asked once, at creation
    CanvasParamAntenne::OnClickReinitialiseImu();
    // Two displays give a single status query, followed by the reset command of the one click.
    EXPECT_EQ(faux->Textes(), (std::vector<std::string>{"log gyro status\r\n", "$CMD,540*57\r\n"}));

    CanvasSatellite::ActiveMenuOnglet("CanvasPeripheriqueUSB");
    CanvasParamAntenne::OnClickReinitialiseImu();
    // With the telephone source the click goes nowhere: the USB list keeps its one entry and the
    // serial record stays at two.
    CanvasSatellite::ActiveMenuOnglet("CanvasAntTel");
    CanvasParamAntenne::OnClickReinitialiseImu();
    EXPECT_EQ(usb, std::vector<std::string>{"$CMD,540*57\r\n"});
    EXPECT_EQ(faux->Textes().size(), 2u);
}

/*
 * Runs the satellite page, CanvasSatellite, on fake tablet services and reads back what it
 * displays through Vue(). A test sets static state such as Localisation, Info, TRA or the antenna
 * modes, lets Frames run the page's refresh, then compares texts, sprites and recorded calls. The
 * fixture's hooks feed battery and network values in and collect alerts, questions and manual-mode
 * switches on the way out. Since this state is static, the hooks go in before the page is built,
 * and the page is destroyed before the state is reset.
 */
#include "CanvasDonnees.h"
#include "DonnesLocalisation.h"
#include "OutilsPortSerie.h"
#include "ServicesTablette.h"

#include <QLocale>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

// The receiver page's refresh, questions and alerts, on the hand-driven clock.
class TestPageRecepteur : public TestPortSerieBase
{
protected:
    // The hooks are in place before the page is built, so a call made by its constructor or its
    // first frame already reaches the test.
    void SetUp() override
    {
        TestPortSerieBase::SetUp();
        // The default locale is process-wide. Expected texts such as "3,1" need the French decimal
        // comma, and TearDown puts the C locale back for other tests.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        ServicesTablette::niveauBatterie = [this] { return niveau; };
        ServicesTablette::statutBatterie = [this] { return statut; };
        ServicesTablette::internet = [this] { return internet; };
        CanvasSatellite::afficherAlerte = [this](const std::string&, const std::string& t) { alertes.push_back(t); };
        CanvasSatellite::fermerAlerte = [this] { ++fermetures; };
        // The page receives a function to poll, not an answer. It reads reponse at the time of the
        // call, so a test can ask first and answer some frames later.
        CanvasSatellite::poserQuestion = [this](const std::string&, const std::string& t)
        {
            questions.push_back(t);
            return std::function<int()>([this] { return reponse; });
        };
        CanvasSatellite::basculerModeManuel = [this](bool m) { manuel.push_back(m); };
        page = std::make_unique<CanvasSatellite>();
    }
    // The page goes first, while the hooks it may still call point at a live fixture. The base
    // teardown comes last, the reverse of SetUp.
    void TearDown() override
    {
        page.reset();
        ServicesTablette::Reinitialiser();
        DonnesLocalisation::Reinitialiser();
        QLocale::setDefault(QLocale::c());
        TestPortSerieBase::TearDown();
    }
    const VueSatellite& Vue() const { return page->Vue(); }
    // The quality is handed over as text, and one frame then lets the page react, so a check can
    // follow the call directly.
    void Qualite(const char* q)
    {
        Localisation::IndicateurQualite(std::string(q));
        Frames(1);
    }

    // Held by pointer so that a test can drop the page and build another after changing the
    // services.
    std::unique_ptr<CanvasSatellite> page;
    float niveau = 0.5f;
    int statut = ServicesTablette::BatterieDecharge;
    int internet = ServicesTablette::InternetReseauLocal;
    // 0 leaves the question open, 1 accepts it and a negative value refuses it.
    int reponse = 0;
    std::vector<std::string> alertes, questions;
    std::vector<bool> manuel;
    int fermetures = 0;
};

TEST_F(TestPageRecepteur, EntreeEtSortieDuModeManuel)
{
    CanvasPortSerie serie;
    CanvasSatellite::ModePortSerie();
    Info::GyroscopeValide(false);

    page->QuestionModeManuel();
    ASSERT_EQ(questions, std::vector<std::string>{"Voulez-vous vraiment passer en mode manuel ?"});
    // Five frames with the answer still at 0: the question stays open and must still take the
    // refusal that follows.
    Frames(5);
    reponse = -1; // no: nothing changes
    Frames(2);
    EXPECT_EQ(CanvasSatellite::ModeAntennes().mode, 1);
    EXPECT_FALSE(Info::GyroscopeValide());

    // The receiver reported its inertial unit not ready: manual driving withdraws the warning.
    serie.OnReceptionDonnees("INS_HARDFAULT\r\n");
    ASSERT_TRUE(serie.Vue().gyroscopeVisible);
    // Back to 0 before asking again; otherwise the new question would find the earlier -1 and be
    // refused at once.
    reponse = 0;
    page->QuestionModeManuel();
    reponse = 1;
    Frames(2);
    EXPECT_FALSE(serie.Vue().gyroscopeVisible);
    EXPECT_FALSE(serie.Vue().chargementVisible);
    // Mode 0 must be both the mode in memory and the one saved, so that a restart finds it again.
    EXPECT_EQ(CanvasSatellite::ModeAntennes().mode, 0);
    EXPECT_EQ(SauvegardesPositionnement::ChargerModeAntennes()->mode, 0);
    EXPECT_TRUE(Info::GyroscopeValide());
    EXPECT_TRUE(CanvasSatellite::SlidersVisibles());
    EXPECT_EQ(CanvasSatellite::BoutonSelectionne(), 0);
    // The false comes from ModePortSerie and the true from the accepted question. The refused
    // question adds no entry.
    EXPECT_EQ(manuel, (std::vector<bool>{false, true}));

    CanvasSatellite::ModeAntenneUsb();
    EXPECT_FALSE(CanvasSatellite::SlidersVisibles());
    EXPECT_EQ(CanvasSatellite::BoutonSelectionne(), 2);
    EXPECT_EQ(manuel.back(), false);
}

// Manual mode left with no receiver: the simulated fix does not pass for a receiver's.
TEST_F(TestPageRecepteur, QuitterLeModeManuelSansRecepteurNAlertePas)
{
    CanvasPortSerie serie;
    CanvasSatellite::ModeManuel();
    Frames(2);
    // What the simulated tractor publishes every frame.
    Localisation::NbSat(29);
    Localisation::IndicateurQualite(std::string("4"));
    Localisation::Latitude(12.5);
    Localisation::Longitude(-3.25);
    Info::FrequenceNmeaHzGGA(60.0);
    Frames(30, 0.05);
    // A precondition: the simulated fix has to be displayed first, or its absence after the switch
    // would prove nothing.
    ASSERT_EQ(Vue().textFixQualite, "FIX");

    CanvasSatellite::ModePortSerie();
    Frames(120, 0.05); // six seconds: past the serial watchdog and its first reconnection
    EXPECT_TRUE(alertes.empty()) << alertes.front();
    // Leaving manual mode clears the count, position and GGA rate that the simulation published.
    // Left in place, they would look like a receiver that has just gone silent.
    EXPECT_EQ(Localisation::NbSat(), 0);
    EXPECT_EQ(Localisation::Latitude(), 0.0);
    EXPECT_EQ(Localisation::Longitude(), 0.0);
    EXPECT_EQ(Info::FrequenceNmeaHzGGA(), 0.0);
    EXPECT_NE(Vue().textFixQualite, "FIX");
    EXPECT_EQ(CanvasPortSerie::ModeAntennes().mode, -1) << "a correction mode was sent to an absent receiver";
    EXPECT_EQ(manuel.back(), false);
}

TEST_F(TestPageRecepteur, QualiteNomsClassesEtAlertes)
{
    CanvasPortSerie::ModeAntennes().mode = 1; // RTK
    CanvasSatellite::ModeAntennes().mode = 1;
    Qualite("4");
    EXPECT_EQ(Vue().textFixQualite, "FIX");
    EXPECT_EQ(Vue().textIndicateurQualiteRtk, "FIX");
    EXPECT_TRUE(alertes.empty());
    // Going from 4 to 5 is a degradation, so it raises one alert; the first 4, above, raised none.
    // The alert's wording follows the correction mode, here RTK.
    Qualite("5");
    EXPECT_EQ(Vue().textFixQualite, "FLOAT");
    EXPECT_EQ(alertes, std::vector<std::string>{"Signal RTK dégradé"});
    EXPECT_EQ(CanvasSatellite::indicQuality, 1);
    Qualite("4");
    // Returning to 4 closes the alert, exactly once.
    EXPECT_EQ(fermetures, 1);
    EXPECT_EQ(Vue().spriteSat, 2);

    // A text that is no integer changes nothing.
    Qualite("4.5");
    EXPECT_EQ(Vue().textFixQualite, "FIX");
    // The class is still 0, the one for 4, so "4.5" was neither cut to 4 and processed again nor
    // taken as an error.
    EXPECT_EQ(CanvasSatellite::indicQuality, 0);

    CanvasPortSerie::ModeAntennes().mode = 0; // EGNOS
    Qualite("2");
    Qualite("-1");
    EXPECT_EQ(Vue().textFixQualite, "Erreur");
    // Only the last alert is compared, because the RTK one raised earlier is still in the list.
    EXPECT_EQ(alertes.back(), "Signal dGPS dégradé");
    Qualite("0");
    // A quality of 0 has no name and is displayed as the number itself, with class -1.
    EXPECT_EQ(Vue().textFixQualite, "0");
    EXPECT_EQ(CanvasSatellite::indicQuality, -1);
}

TEST_F(TestPageRecepteur, LeModeSerieSeulRelanceLaQualite)
{
    CanvasSatellite::ModeAntennes().mode = 1;
    Localisation::NbSat(12);
    Qualite("2");
    EXPECT_EQ(Vue().spriteSat, 1); // dGPS degraded outside EGNOS
    // Only the correction mode changes here; quality and satellite count stay the same. The sprite
    // going from 1 to 2 therefore shows that a mode change alone makes the page judge the quality
    // again.
    CanvasPortSerie::ModeAntennes().mode = 0;
    Frames(1);
    EXPECT_EQ(Vue().spriteSat, 2);
}

TEST_F(TestPageRecepteur, SatellitesEtIcone)
{
    CanvasSatellite::ModeAntennes().mode = 1;
    CanvasPortSerie::ModeAntennes().mode = 1;
    // Five is the lowest count that lets the quality decide the icon; with four, below, the sprite
    // falls to 0.
    Localisation::NbSat(5);
    Qualite("4");
    EXPECT_EQ(Vue().textNbSat, "5");
    EXPECT_EQ(Vue().textNbSatCanvasPrincipal, "5");
    EXPECT_EQ(Vue().spriteSat, 2);
    Localisation::NbSat(4);
    Frames(1);
    EXPECT_EQ(Vue().spriteSat, 0); // whatever the quality
    Qualite("5");
    EXPECT_EQ(Vue().spriteSat, 1); // recomputed from the class while the count stays at 4
}

TEST_F(TestPageRecepteur, IconeDeLaSourceTablette)
{
    // Quality 4 gives sprite 2 in antenna mode 1, but in mode 3 the icon stays at 0.
    CanvasSatellite::ModeAntennes().mode = 3;
    Qualite("4");
    EXPECT_EQ(Vue().spriteSat, 0); // stopped
}

TEST_F(TestPageRecepteur, BatterieEtInternet)
{
    struct Cas
    {
        float niveau;
        int statut;
        const char* texte;
        int sprite;
    } cas[] = {{-1.0f, ServicesTablette::BatterieInconnue, "", 0},
               {0.29f, ServicesTablette::BatterieDecharge, "29 %", 0},
               {0.30f, ServicesTablette::BatterieDecharge, "30 %", 1},
               {0.69f, ServicesTablette::BatterieDecharge, "69 %", 1},
               {0.70f, ServicesTablette::BatterieDecharge, "70 %", 2},
               {1.01f, ServicesTablette::BatterieDecharge, "101 %", 3},
               {0.10f, ServicesTablette::BatterieEnCharge, "10 %", 3}};
    for (auto& c : cas)
    {
        niveau = c.niveau;
        statut = c.statut;
        Frames(1);
        EXPECT_EQ(Vue().textBatterie, c.texte);
        EXPECT_EQ(Vue().spriteBatterie, c.sprite) << c.texte;
    }
    // The fixture starts on the local network. That and the mobile network both give colour 1;
    // only the absence of a network gives 0.
    EXPECT_EQ(Vue().couleurWifi, 1);
    internet = ServicesTablette::InternetAucun;
    Frames(1);
    EXPECT_EQ(Vue().couleurWifi, 0);
    internet = ServicesTablette::InternetMobile;
    Frames(1);
    EXPECT_EQ(Vue().couleurWifi, 1);
}

TEST_F(TestPageRecepteur, VitesseSelonLeSeuilDuVehicule)
{
    std::optional<double> seuil = 3.0;
    // The threshold is captured by reference, so the reset further down reaches the page without
    // installing a new hook.
    CanvasSatellite::seuilVitesseVehiculeActif = [&] { return seuil; };
    // The speed is rounded to one decimal before it is compared: 3.04 becomes 3.0, which is not
    // under the threshold of 3.0 and is shown.
    Localisation::Vitesse(3.04);
    Frames(1);
    EXPECT_EQ(Vue().txtVitesse, "3"); // 3.0 in the general format
    Localisation::Vitesse(2.96);      // rounds to the same 3.0: nothing is rewritten
    Frames(1);
    EXPECT_EQ(Vue().txtVitesse, "3");
    // 2.94 rounds to 2.9, which is below 3.0, while 2.96 passed just before.
    Localisation::Vitesse(2.94);
    Frames(1);
    EXPECT_EQ(Vue().txtVitesse, "0"); // under the threshold
    Localisation::Vitesse(3.14);
    Frames(1);
    EXPECT_EQ(Vue().txtVitesse, "3,1");
    seuil.reset(); // no active vehicle
    // The speed moves to 5.0 as well, because a speed that rounds to the one already shown
    // rewrites nothing.
    Localisation::Vitesse(5.0);
    Frames(1);
    EXPECT_EQ(Vue().txtVitesse, "0");
}

TEST_F(TestPageRecepteur, GroupeLentSeulementPageAffichee)
{
    Localisation::Latitude(45.123456789);
    Localisation::Cap(271.2371);
    Localisation::AgeCorrection("1.2");
    Info::FrequenceNmeaHzGGA(9.5);
    Info::Hectare(12000.5);
    TRA::roll = NAN;
    // This is 1.2 seconds of frames, longer than the slow group needs, so the empty latitude is
    // due to the hidden page and not to a lack of time.
    Frames(120, 0.01);
    EXPECT_EQ(Vue().textLat, "");                // canvas hidden
    EXPECT_EQ(Vue().textHectares, "12000,5 ha"); // fast group, no group separator

    page->Afficher();
    // A single frame of half a second is enough for the slow group to run once.
    Frames(1, 0.5);
    EXPECT_EQ(Vue().textLat, "45,123455"); // single precision, culture's separator
    EXPECT_EQ(Vue().textCap, "271,24 °");
    // The age is copied as received text, so it keeps its dot while the numbers around it take the
    // comma.
    EXPECT_EQ(Vue().textAgeCorrection, "1.2 \"");
    // The rate is shown as a whole number: 9.5 becomes 10.
    EXPECT_EQ(Vue().textFrequenceGGA, "10Hz");
    // No attitude received yet: no value shown, never "NaN".
    EXPECT_EQ(Vue().textRoll, "");
    EXPECT_EQ(Vue().textPitch, "");
    EXPECT_EQ(Vue().textRollImg.find("NaN"), std::string::npos);

    // Unchanged values are not rewritten, an absent attitude included.
    const auto avant = Vue().ecritures;
    // NaN is never equal to itself, so a plain comparison with the last value would rewrite the
    // roll at each pass. The write counter would show it.
    Frames(1, 0.5);
    EXPECT_EQ(Vue().ecritures, avant);
    TRA::roll = 1.5;
    TRA::pitch = -2;
    Frames(1, 0.5);
    EXPECT_EQ(Vue().textPitchImg, "Pitch: -2");
    EXPECT_EQ(Vue().textRollImg, "Roll: 1,5");
    EXPECT_EQ(Vue().textRoll, "1,5 °");
    // The image turns opposite to the value: a pitch of -2 gives a rotation of 2.
    EXPECT_EQ(Vue().rotationPitch, 2.0);

    // The attitude lost again: the values go, the labels stay.
    TRA::roll = NAN;
    TRA::pitch = NAN;
    Frames(1, 0.5);
    EXPECT_EQ(Vue().textRoll, "");
    EXPECT_EQ(Vue().textPitch, "");
    EXPECT_EQ(Vue().textPitchImg, "Pitch: ");
    EXPECT_EQ(Vue().textRollImg, "Roll: ");
}

TEST_F(TestPageRecepteur, BoutonsDesPagesLiees)
{
    int ntrip = 0;
    CanvasSatellite::afficherNtrip = [&] { ++ntrip; };
    page->AffCanvasNtrip();
    EXPECT_EQ(ntrip, 1);
    CanvasPortSerie serie;
    // The page is given no pointer to this canvas. It only has to exist for the button to make it
    // active.
    CanvasDonnees donnees;
    page->AffCanvasDonnees();
    EXPECT_TRUE(donnees.Actif());

    page->InfosTest();
    EXPECT_EQ(Vue().textPosVe, ""); // no active field
    CanvasSatellite::referenceChampActif = [] { return std::optional<std::pair<double, double>>({45.5, 3.25}); };
    Localisation::PositionLocale(Vector3d(1, 0, 2));
    page->InfosTest();
    // The text mixes two number styles: the reference point uses the French comma, while the
    // vector in brackets has five decimals with a dot.
    EXPECT_EQ(Vue().textPosVe, "PosRef: 45,5, 3,25\r\n\r\n(0.00000, 0.00000, 0.00000)\r\n\r\nlocalPosVec3D: 1, 0, 2");
}

TEST_F(TestPageRecepteur, BatterieLueDansLeDossierDuSysteme)
{
    const auto dossier = Dossier() / "power_supply";
    auto ecrire = [](const std::filesystem::path& f, const std::string& t) { std::ofstream(f) << t << "\n"; };
    // From here the level comes from the folder and no longer from the fixture's 0.5. The folder
    // does not exist yet, which counts as no battery.
    ServicesTablette::BatterieLinux(dossier.string());
    EXPECT_EQ(ServicesTablette::NiveauBatterie(), -1.0f); // no battery at all

    std::filesystem::create_directories(dossier / "AC");
    ecrire(dossier / "AC" / "type", "Mains");
    std::filesystem::create_directories(dossier / "BAT0");
    ecrire(dossier / "BAT0" / "type", "Battery");
    ecrire(dossier / "BAT0" / "capacity", "73");
    ecrire(dossier / "BAT0" / "status", "Charging");
    // The files are there but the clock has not moved, so the earlier -1 is returned from memory.
    EXPECT_EQ(ServicesTablette::NiveauBatterie(), -1.0f); // read at most once a second
    Horloge::AvancerReel(1.5);
    // The capacity of 73 becomes 0.73. The AC entry is passed over because its type is not
    // Battery.
    EXPECT_FLOAT_EQ(ServicesTablette::NiveauBatterie(), 0.73f);
    EXPECT_EQ(ServicesTablette::StatutBatterie(), ServicesTablette::BatterieEnCharge);
    page.reset();
    page = std::make_unique<CanvasSatellite>();
    Frames(1);
    EXPECT_EQ(Vue().textBatterie, "73 %");
    // 0.73 alone would give sprite 2; the charging status raises it to 3.
    EXPECT_EQ(Vue().spriteBatterie, 3);
}

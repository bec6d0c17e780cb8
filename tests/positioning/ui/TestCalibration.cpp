/*
 * Runs the tilt calibration from button press to receiver command, reading the commands at the far
 * end of a pseudo-terminal. Dialogs are replaced by hooks that count questions, store alert texts
 * and return an answer chosen by the test. Time advances by hand-driven frames, while bytes on the
 * terminal take real time, so the helpers wait for data before going on. A test shows the page,
 * sets quality and mode, presses the button, then answers and advances frames.
 */
#include "Calibration.h"
#include "OutilsPortSerie.h"
#include "PluginPortSerieLinux.h"

#include <QLocale>

#include <gtest/gtest.h>

// The tilt calibration against a real pseudo-terminal on serial port 1, French language.
class TestCalibration : public TestPortSerieBase
{
protected:
    void SetUp() override
    {
        TestPortSerieBase::SetUp();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The device path, the plug-in and the saved settings have to be in place before the
        // serial page is built, because the page opens its port from them.
        setenv("TARNIS_PORT_SERIE_1", pty.Chemin().c_str(), 1);
        PluginPortSerieLinux::Enregistrer();
        SauverPort1();
        serie = std::make_unique<CanvasPortSerie>();
        CanvasSatellite::ModePortSerie();
        AttendreES([&] { return serie->lectureSeriePort2 && serie->lectureSeriePort2->IsOpen(); });
        Calibration::afficherAlerte = [this](const std::string&, const std::string& t) { alertes.push_back(t); };
        Calibration::poserQuestion = [this](const std::string&, const std::string&)
        {
            ++questions;
            // The returned function reads the answer when it is polled, not when the question is
            // asked. A test can therefore press the button first and set the answer afterwards: 1
            // accepts, -1 declines, and 0 is the value until then.
            return std::function<int()>([this] { return reponse; });
        };
        Calibration::mesuresVehiculeActif = [] { return std::optional<MesuresAntenne>({2.5, 0.3, -0.1, -1}); };
        calibration = std::make_unique<Calibration>();
        serie->AbonnerOnDonneesChange([this](const std::string&) { ++morceaux; });
    }
    void TearDown() override
    {
        // The calibration goes before the serial page it sends through, and both go before the
        // static state is reset.
        calibration.reset();
        serie.reset();
        Calibration::Reinitialiser();
        QLocale::setDefault(QLocale::c());
        TestPortSerieBase::TearDown();
    }
    void Qualite(const char* q, int mode)
    {
        CanvasPortSerie::ModeAntennes().mode = mode;
        Localisation::IndicateurQualite(std::string(q));
        Frames(2, 0.05);
    }
    // Seconds of hand-driven time in frames of 0.1 s; the receiver speaks every second, or
    // the serial watchdog would close the silent port.
    void Secondes(double s)
    {
        // Adding 0.5 rounds to the nearest frame. Without it, a product such as 2.9 * 10 landing
        // just under 29 would be cut to 28 and shift the timing checks.
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i)
        {
            // Also true for the first frame of each call, so even Secondes(0.1) sends a sentence.
            if (i % 10 == 0)
            {
                // Waiting for the chunk before moving the clock ensures the page has seen the data
                // by the time the frame runs.
                const int avant = morceaux;
                pty.Ecrire("$GPGSV,1*00\r\n");
                AttendreES([&] { return morceaux > avant; });
            }
            Frames(1, 0.1);
        }
    }
    // Output may arrive in pieces, so it is gathered until the expected text appears. On a timeout
    // the partial text is returned, and the caller's comparison then shows what did arrive.
    std::string Recu(const std::string& attendu)
    {
        std::string tout;
        AttendreES(
            [&]
            {
                tout += pty.Lire();
                return tout.find(attendu) != std::string::npos;
            });
        return tout;
    }

    PseudoTerminal pty;
    std::unique_ptr<CanvasPortSerie> serie;
    std::unique_ptr<Calibration> calibration;
    std::vector<std::string> alertes;
    int questions = 0;
    int reponse = 0;
    int morceaux = 0;
};

TEST_F(TestCalibration, SequenceCompleteSurLePort)
{
    calibration->Afficher();
    Qualite("4", 1);
    EXPECT_EQ(calibration->Vue().textInfoQualite, "FIX");
    EXPECT_EQ(calibration->Vue().spriteSat, 1);

    // Shown three times, one press: one check, one question.
    calibration->Afficher();
    calibration->Afficher();
    calibration->OnBoutonPrincipal();
    EXPECT_EQ(questions, 1);
    reponse = 1;
    Frames(1, 0.05);
    // The measures keep a decimal point although the default locale is French, where a comma would
    // be written.
    EXPECT_EQ(Recu("\r\n"), "TILTFILTER ENABLE 2.5 0.3 -0.1 0\r\n");
    EXPECT_FALSE(calibration->Vue().btnRetourVisible);
    EXPECT_TRUE(calibration->Vue().etape2);
    EXPECT_EQ(calibration->Vue().texteBouton, "Valider");

    calibration->OnBoutonPrincipal(); // Valider
    EXPECT_EQ(calibration->Vue().texteBouton, "Calibration en cours ...");
    // The display lags the 16 s countdown by one step: 15 after the first second, 1 after the
    // fifteenth, and 0 on the sixteenth, when the command leaves.
    for (int s = 15; s >= 1; --s)
    {
        Secondes(1);
        EXPECT_EQ(calibration->Vue().textTimer, std::to_string(s) + " secondes");
        EXPECT_TRUE(calibration->Vue().textTimerVisible);
        calibration->OnBoutonPrincipal(); // does nothing while counting
    }
    // No command may leave before the countdown ends, despite the presses made during it.
    EXPECT_EQ(pty.Lire(), "");
    // Shown again mid-way (the page was left and reopened): the calibration goes on.
    calibration->Afficher();
    calibration->OnBoutonPrincipal();
    EXPECT_EQ(calibration->EtatCourant(), Calibration::Etat::Decompte1);
    Secondes(1); // 16 s after Valider
    EXPECT_EQ(calibration->Vue().textTimer, "0 secondes");
    EXPECT_FALSE(calibration->Vue().textTimerVisible);
    EXPECT_EQ(Recu("\r\n"), "TILTZERO NEW\r\n");
    EXPECT_EQ(calibration->Vue().texteBouton, "Suivant");
    EXPECT_TRUE(calibration->Vue().etape3);

    calibration->OnBoutonPrincipal(); // Suivant
    Secondes(16);
    EXPECT_EQ(Recu("\r\n"), "TILTZERO ADD\r\n");
    // Together with the next step this brackets the 0.5 s pause between ADD and SAVE: nothing at
    // 0.4 s, the command at 0.5 s.
    Secondes(0.4);
    EXPECT_EQ(pty.Lire(), "");
    Secondes(0.1); // 0.5 s later
    EXPECT_EQ(Recu("\r\n"), "TILTZERO SAVE\r\n");
    EXPECT_EQ(calibration->Vue().textTimer, "Calibration complète.");
    Secondes(2.9);
    EXPECT_TRUE(calibration->Vue().visible);
    Secondes(0.1); // 3 s after the save
    EXPECT_FALSE(calibration->Vue().visible);
    EXPECT_TRUE(calibration->Vue().btnRetourVisible);
    EXPECT_TRUE(calibration->Vue().etape1);
    EXPECT_EQ(calibration->Vue().texteBouton, "Démarrer la procédure de calibration");
    EXPECT_TRUE(alertes.empty());
}

TEST_F(TestCalibration, RefusSelonLeMode)
{
    // Quality and mode are judged together: "4" is refused in mode 0 here, yet accepted in mode 1
    // further down.
    struct Cas
    {
        const char* qualite;
        int mode;
        const char* texte;
    } cas[] = {{"4", -1, "Mode inconnu. Impossible de calibrer l'antenne."},
               {"5", 1, "Vous devez être en RTK pour calibrer l'antenne."},
               {"4", 0, "Vous devez être en dGPS pour calibrer l'antenne."}};
    calibration->Afficher();
    for (auto& c : cas)
    {
        Qualite(c.qualite, c.mode);
        calibration->OnBoutonPrincipal();
        ASSERT_FALSE(alertes.empty());
        EXPECT_EQ(alertes.back(), c.texte);
        EXPECT_EQ(calibration->EtatCourant(), Calibration::Etat::Repos);
    }
    EXPECT_EQ(questions, 0);
    // Answering no changes nothing.
    Qualite("4", 1);
    calibration->OnBoutonPrincipal();
    reponse = -1;
    Frames(1);
    EXPECT_EQ(calibration->EtatCourant(), Calibration::Etat::Repos);
    EXPECT_EQ(pty.Lire(), "");
}

TEST_F(TestCalibration, SourceUsbNEnvoieRien)
{
    calibration->Afficher();
    Qualite("4", 1);
    CanvasSatellite::ModeAntennes().mode = 2;
    calibration->OnBoutonPrincipal();
    reponse = 1;
    Frames(1, 0.05);
    calibration->OnBoutonPrincipal();
    // 170 frames of 0.1 s make 17 s, one more than the countdown needs, so the steps advance even
    // though no command is sent.
    Frames(170, 0.1);
    EXPECT_EQ(calibration->EtatCourant(), Calibration::Etat::Etape3);
    // The condition never holds, so the full delay passes and any bytes written would have time to
    // show up in the read below.
    AttendreES([] { return false; }, 100);
    EXPECT_EQ(pty.Lire(), "");
}

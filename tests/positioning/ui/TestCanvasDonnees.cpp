/*
 * Runs the raw data page over a pseudo-terminal opened by the Linux serial plug-in, and the
 * gyroscope view on a machine without a real sensor. Bytes written to the terminal pass through
 * the serial page into the raw data list, and commands entered on the raw data page go back out
 * the same way. The environment variable, the plug-in registration and the saved port record must
 * be in place before serial mode is selected, because that step opens the port.
 */
#include "CanvasDonnees.h"
#include "OutilsPortSerie.h"
#include "PluginPortSerieLinux.h"
#include "ScrollViewGyro.h"

#include <gtest/gtest.h>

class TestCanvasDonnees : public TestPortSerieBase
{
};

TEST_F(TestCanvasDonnees, MorceauxDuPortEtCommandes)
{
    PseudoTerminal pty;
    setenv("TARNIS_PORT_SERIE_1", pty.Chemin().c_str(), 1);
    PluginPortSerieLinux::Enregistrer();
    SauverPort1();
    CanvasPortSerie serie;
    CanvasSatellite::ModePortSerie();
    ASSERT_TRUE(AttendreES([&] { return serie.lectureSeriePort2 && serie.lectureSeriePort2->IsOpen(); }));

    CanvasDonnees page;
    // The line reaches the serial page before the raw data page opens.
    std::string avant;
    const int abonne = serie.AbonnerOnDonneesChange([&](const std::string& d) { avant += d; });
    pty.Ecrire("avant l'ouverture\r\n");
    ASSERT_TRUE(AttendreES([&] { return avant.find("avant l'ouverture\r\n") != std::string::npos; }));
    serie.DesabonnerOnDonneesChange(abonne);
    page.Activer(true);
    pty.Ecrire("MCU Version: 2.1.0\r\n");
    ASSERT_TRUE(AttendreES([&] { return page.liste.NombreActives() == 1; }));
    EXPECT_EQ(page.liste.Affichee(49).texte, "MCU Version: 2.1.0\r\n");

    page.inputFieldCommande = "log sysconfig";
    page.EnvoiCmds();
    std::string recu;
    EXPECT_TRUE(AttendreES(
        [&]
        {
            // A read may return just part of the command, so the pieces are added up until the
            // whole text, with its appended CR LF, has come through.
            recu += pty.Lire();
            return recu == "log sysconfig\r\n";
        }));
    EXPECT_EQ(page.inputFieldCommande, "log sysconfig");
    CanvasSatellite::ModeAntennes().mode = 2; // the USB source: nothing goes out
    page.EnvoiCmds();
    // The condition never holds, so this lets pending I/O run until the limit of 100 expires; a
    // command sent by mistake would show in the read below.
    AttendreES([] { return false; }, 100);
    EXPECT_EQ(pty.Lire(), "");

    page.Quitter();
    pty.Ecrire("fermee\r\n");
    AttendreES([] { return false; }, 100);
    EXPECT_EQ(page.liste.NombreActives(), 0u);
}

TEST_F(TestCanvasDonnees, GyroscopeSansCapteurReel)
{
    ScrollViewGyro vue;
    vue.Activer(true);
    // This machine offers only stand-in backends: the gyroscope stays off.
    EXPECT_EQ(vue.textEnabled, "Enabled : False");
    EXPECT_EQ(vue.textAttitude, "Attitude : (0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_EQ(vue.textGravity, "Gravity : (0.00, 0.00, 0.00)");
    EXPECT_EQ(vue.textUpdateInterval, "UpdateInterval : 0");
    // Emptied first, so that the text found after the frame must have been written by that frame.
    vue.textEnabled.clear();
    Frames(1, 0.5);
    EXPECT_EQ(vue.textEnabled, "Enabled : False");
}

/*
 * Checks the antenna information panel, which queries the receiver through the serial page and
 * lists selected lines of the replies. Outgoing commands end in a recording fake of the plug-in,
 * while replies are injected straight into the page's OnReceptionDonnees. The panel receives the
 * page by pointer, so the fixture builds and activates the page before a panel exists.
 */
#include "CanvasInfoAntenne.h"
#include "OutilsPortSerie.h"

#include <gtest/gtest.h>

class TestCanvasInfoAntenne : public TestPortSerieBase
{
protected:
    void SetUp() override
    {
        TestPortSerieBase::SetUp();
        // The fake and the port record come before Activer, which opens port 1 from that record
        // through the plug-in registered at that moment.
        Plugin::Enregistrer(LectureSerie::ClasseBridge, faux);
        SauverPort1();
        pagePropre = std::make_unique<CanvasPortSerie>();
        pagePropre->Activer();
    }
    std::shared_ptr<FauxPluginSerie> faux = std::make_shared<FauxPluginSerie>();
    std::unique_ptr<CanvasPortSerie> pagePropre;
    CanvasPortSerie& page() { return *pagePropre; }
};

TEST_F(TestCanvasInfoAntenne, InterrogeLeRecepteurPuisAttend)
{
    CanvasInfoAntenne info(&page());
    info.Afficher();
    EXPECT_EQ(faux->Textes(), std::vector<std::string>{"log sysconfig\r\n"});
    info.Actualiser(); // a query in progress is not restarted
    // After 0.2 s the second query is still held back; two more frames bring the clock to 0.4 s,
    // by which time it has gone out once.
    Frames(2, 0.1);
    EXPECT_EQ(faux->Textes().size(), 1u);
    Frames(2, 0.1);
    EXPECT_EQ(faux->Textes(), (std::vector<std::string>{"log sysconfig\r\n", "log gyro status\r\n"}));
}

TEST_F(TestCanvasInfoAntenne, ListeLesReponses)
{
    CanvasInfoAntenne info(&page());
    info.Afficher();
    // The GPGGA and INS_SOLUTION_GOOD lines must not be listed, and IMU_Init=1 is shown as
    // "IMU_Init: 1". In the next chunk IMU_X=a leaves no trace either.
    page().OnReceptionDonnees("$GPGGA,1\r\nMCU Version: 2.1.0\r\nIMU_Init=1\r\nINS_SOLUTION_GOOD\r\n");
    page().OnReceptionDonnees("IMU_PPS=1\r\nBoard Version : B2\r\nIMU_X=a\r\n");
    const std::string dix(10, ' ');
    EXPECT_EQ(info.TexteAffiche(), "\r\nInformations sysconfig:\r\n" + dix + "MCU Version: 2.1.0\r\n" +
                                       "\r\nInformations gyroscope:\r\n" + dix + "IMU_Init: 1\r\n" +
                                       // per chunk: configuration lines first, then inertial ones
                                       dix + "Board Version : B2\r\n" + dix + "IMU_PPS: 1\r\n");

    // Showing it again clears the previous listing; hidden, it lists nothing.
    info.Masquer();
    info.Afficher();
    EXPECT_EQ(info.TexteAffiche(), "");
    info.Masquer();
    page().OnReceptionDonnees("MCU Version: 3\r\n");
    EXPECT_EQ(info.TexteAffiche(), "");
}

TEST_F(TestCanvasInfoAntenne, SansPageSerieRienNEstListe)
{
    CanvasInfoAntenne info(nullptr);
    EXPECT_FALSE(info.ActualiserActif());
    info.Afficher();
    Frames(5, 0.1);
    page().OnReceptionDonnees("MCU Version: 3\r\n");
    EXPECT_EQ(info.TexteAffiche(), "");
    EXPECT_TRUE(faux->Textes().empty());
}

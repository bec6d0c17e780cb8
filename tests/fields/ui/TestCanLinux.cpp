// The Linux CAN plug-in through Qt Serial Bus's "virtualcan": the manager's link on one device,
// the tractor's bus on a second one, over a loopback port of this test's own.
#include "CanvasSections.h"
#include "PluginCanLinux.h"
#include "../core/FixtureCan.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace
{
// Listening on port 0 makes the system pick a free port. The server closes when it goes out of
// scope, so the number in the returned address can be bound again by the bus.
QString InterfaceLibre()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("tcp://127.0.0.1:%1/can0").arg(s.serverPort());
}
} // namespace

class TestCanLinux : public FixtureCan
{
protected:
    void SetUp() override
    {
        FixtureCan::SetUp();
        PluginCanLinux::Enregistrer();
    }
    void TearDown() override
    {
        // createDevice() leaves ownership with the caller, so the peer is deleted here. It is null
        // when a test never opened a second device.
        if (pair_)
        {
            pair_->disconnectDevice();
            delete pair_;
            pair_ = nullptr;
        }
        FixtureCan::TearDown();
        // The environment belongs to the whole process; left set, these values would carry over
        // into the next test, which counts on neither being present.
        qunsetenv("TARNIS_CAN_PLUGIN");
        qunsetenv("TARNIS_CAN_INTERFACE");
        QCoreApplication::processEvents();
    }
    // Frames of the hand-driven loop and Qt's events until the condition holds (10 s at most).
    static bool Attendre(const std::function<bool()>& condition)
    {
        // The limit is wall-clock time, not frame time. The condition is tested first, so one that
        // already holds costs no frame, and it runs again on every pass, so it may itself write or
        // read frames.
        QDeadlineTimer limite(10000);
        while (!condition())
        {
            if (limite.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            BoucleFrame::Pas(0.01);
        }
        return true;
    }
    QCanBusDevice* pair_ = nullptr;
};

TEST_F(TestCanLinux, TramesDuTracteurEtTramesEnvoyeesParVirtualcan)
{
    // Both devices must be given this same address, otherwise they would sit on separate buses.
    const QString nom = InterfaceLibre();
    qputenv("TARNIS_CAN_PLUGIN", "virtualcan");
    qputenv("TARNIS_CAN_INTERFACE", nom.toUtf8());
    CanvasSections sections;
    sections.Brancher();
    Creer();
    ASSERT_TRUE(Attendre([&] { return can->EtatLien() == CanvasCan::Etat::Connecte; }))
        << static_cast<int>(can->EtatLien()) << " " << can->Result();
    EXPECT_EQ(can->TextPortCan(), "CAN 1 : Connecté");

    QString erreur;
    pair_ = QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), nom, &erreur);
    ASSERT_TRUE(pair_) << erreur.toStdString();
    ASSERT_TRUE(pair_->connectDevice());
    ASSERT_TRUE(Attendre([&] { return pair_->state() == QCanBusDevice::ConnectedState; }));

    // An identifier above 0x7FF needs the extended format. The text expected below is the
    // identifier in hex, the byte count, then each byte in upper-case hex.
    QCanBusFrame sdm(0x18EFC0B4, QByteArray::fromHex("01ff0a"));
    sdm.setExtendedFrameFormat(true);
    // The peer may join the bus after its first write: write until heard.
    ASSERT_TRUE(Attendre(
        [&]
        {
            pair_->writeFrame(sdm);
            return can->TextInfoCan() == "$18EFC0B4,3,01,FF,0A";
        }));
    EXPECT_TRUE(Attendre([&] { return sections.BoutonGeneralVisible(); }));

    // One write is enough here, because the loop above has proved that the manager hears this
    // peer.
    QCanBusFrame moteur(0x7000001, QByteArray::fromHex("0000"));
    moteur.setExtendedFrameFormat(true);
    pair_->writeFrame(moteur);
    EXPECT_TRUE(Attendre([&] { return volant->btnEngagementVisible; }));
    EXPECT_EQ(can->TextInfoCan(), "$7000001,2,00,00");

    // Sent frames reach the bus byte for byte.
    LectureCan envoi(0, 115200, 250000);
    envoi.EnvoiDonneesCan(4, 0x18EF1234, {0x01, 0xAB, 0xFF, 0x00}, CanvasCan::NomObjet, "onEnvoiDonneesCallback");
    QCanBusFrame recue;
    ASSERT_TRUE(Attendre(
        [&]
        {
            // Empties the whole queue on each pass and keeps only the awaited identifier; recue
            // lives outside the lambda, so a match survives until the check below.
            while (pair_->framesAvailable() > 0)
            {
                const QCanBusFrame f = pair_->readFrame();
                if (f.frameId() == 0x18EF1234)
                    recue = f;
            }
            return recue.isValid() && recue.frameId() == 0x18EF1234;
        }));
    EXPECT_TRUE(recue.hasExtendedFrameFormat());
    EXPECT_EQ(recue.payload(), QByteArray::fromHex("01abff00"));
    EXPECT_TRUE(Attendre([] { return Log::Contient("[CAN] TX RC=0"); }));

    can->ClicBouton();
    EXPECT_TRUE(Attendre([] { return Log::Contient("[CAN] Deconnexion RC=0"); }));
    EXPECT_EQ(can->TextPortCan(), "CAN 1 : Déconnecté");
}

TEST_F(TestCanLinux, SocketcanAbsentDeCeNoyau)
{
    Creer();
    ASSERT_TRUE(Attendre([&] { return can->EtatLien() == CanvasCan::Etat::Echec; }));
    EXPECT_LT(can->Result(), 0);
    // A failed opening must stay distinguishable from one still pending, so a negative result
    // alone is not enough.
    EXPECT_NE(can->Result(), CanvasCan::ResultatAttente);
    EXPECT_EQ(can->TextPortCan(), "CAN 1 : Déconnecté");
    EXPECT_EQ(can->TexteBouton(), "Connexion");
}

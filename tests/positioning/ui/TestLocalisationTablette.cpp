/*
 * Tests the tablet location page by feeding NMEA sentences through a loopback TCP server to Qt's
 * positioning plug-in. DonnesLocalisation holds the service state and the latest fix, and the page
 * turns them into texts, speed and heading as frames advance. The source address comes from an
 * environment variable, which must be set before the page is activated. Network events and the
 * frame clock advance separately, so each test first waits for the data and then steps the frames.
 */
#include "DonnesLocalisation.h"
#include "GeoLocalisationSatTel.h"
#include "OutilsPortSerie.h"

#include <QLocale>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <cstdio>

// The tablet location tab over Qt's NMEA plug-in, fed by a server on loopback.
class TestLocalisationTablette : public TestPortSerieBase
{
protected:
    // The location service is static, so it is reset here along with its variable; otherwise the
    // next test would inherit this source. The base fixture is torn down last.
    void TearDown() override
    {
        DonnesLocalisation::Reinitialiser();
        unsetenv("TARNIS_LOCALISATION_NMEA");
        TestPortSerieBase::TearDown();
    }
    // Wraps a sentence body in "$" and its checksum, the XOR of the body's characters as two
    // hexadecimal digits. For a body "AB", 0x41 ^ 0x42 = 0x03 gives "$AB*03" and CR LF. The suffix
    // takes 6 bytes with its terminator, within the 8 reserved.
    static std::string Phrase(const std::string& corps)
    {
        unsigned char somme = 0;
        for (char c : corps)
            somme ^= static_cast<unsigned char>(c);
        char fin[8];
        std::snprintf(fin, sizeof fin, "*%02X\r\n", somme);
        return "$" + corps + fin;
    }
    // A fix at that longitude (minutes) on latitude 45°.
    static std::string Fix(const char* heure, const char* longitude)
    {
        // Both sentences carry the same time and position, so they describe one fix: RMC brings
        // the date, GGA the altitude and satellite count.
        return Phrase(std::string("GPRMC,") + heure + ",A,4500.0000,N," + longitude + ",E,0.0,0.0,261226,,,A") +
               Phrase(std::string("GPGGA,") + heure + ",4500.0000,N," + longitude + ",E,1,08,1.0,100.0,M,0.0,M,,");
    }
};

TEST_F(TestLocalisationTablette, VitesseEtCapParFenetres)
{
    QTcpServer serveur;
    ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost));
    setenv("TARNIS_LOCALISATION_NMEA", ("socket://127.0.0.1:" + std::to_string(serveur.serverPort())).c_str(), 1);
    GeoLocalisationSatTel page;
    page.Activer(true);
    EXPECT_EQ(DonnesLocalisation::GetStatut(), DonnesLocalisation::Initializing);
    Frames(1);
    EXPECT_EQ(page.textInfo, "Statut : Initializing");

    ASSERT_TRUE(AttendreES([&] { return serveur.hasPendingConnections(); }));
    // The socket belongs to the server, which deletes it at the end of the test.
    QTcpSocket* client = serveur.nextPendingConnection();
    // 10 m due west at latitude 45°: 10 / (111194.93 * cos 45°) degrees of longitude.
    const double dLon =
        10.0 / (6371000.0 * 3.14159265358979323846 / 180.0 * std::cos(45.0 * 3.14159265358979323846 / 180.0));
    char lon1[32], lon2[32];
    std::snprintf(lon1, sizeof lon1, "00300.000000");
    // NMEA longitude is degrees then minutes, so a point just west of 3° must be written as 2° and
    // almost 60 minutes. Here dLon is about 0.000127°, or 0.00763 minutes, which gives
    // "00259.992369"; the width 09 would keep a leading zero in the minutes.
    std::snprintf(lon2, sizeof lon2, "002%09.6f", 60.0 - dLon * 60.0); // 2° and nearly 60'

    client->write(QByteArray::fromStdString(Fix("120000.00", lon1)));
    client->flush();
    ASSERT_TRUE(AttendreES([] { return DonnesLocalisation::GetStatut() == DonnesLocalisation::Running; }));
    Frames(1, 0.5);
    EXPECT_EQ(page.textInfo, "Statut : Running");
    EXPECT_GT(page.tempDepart, 0.0);
    EXPECT_EQ(page.textLatitude, "Latitude : 45");

    client->write(QByteArray::fromStdString(Fix("120002.00", lon2)));
    client->flush();
    // The first fix lay exactly at 3°, so a smaller longitude proves that the second one has
    // arrived.
    ASSERT_TRUE(AttendreES([] { return DonnesLocalisation::GetLongitude() < 3.0; }));
    Frames(1, 0.5); // under 1 s: unchanged
    EXPECT_EQ(page.speed, 0.0);
    Frames(1, 1.5); // 2 s after the window opened
    // The 10 m are divided by the 2 s of the window: 5 m/s, or 18 km/h. The move is due west,
    // hence a heading of 270°.
    EXPECT_NEAR(page.speed, 18.0, 0.02);
    EXPECT_NEAR(page.speed / static_cast<double>(3.6f), 5.0, 0.01);
    EXPECT_NEAR(page.cap, 270.0, 0.01);
    // A zero start time marks the window as closed once the speed has been computed.
    EXPECT_EQ(page.tempDepart, 0.0);
    EXPECT_EQ(page.txtVitesse.substr(0, 3), "18.");
}

TEST_F(TestLocalisationTablette, PermissionRefuseeLaisseLeServiceArrete)
{
    setenv("TARNIS_LOCALISATION_NMEA", "socket://127.0.0.1:1", 1);
    // The refusal is set before activation, where permission is asked for; the status must then
    // stay Stopped and no coordinate text appear.
    DonnesLocalisation::permissionAccordee = [] { return false; };
    GeoLocalisationSatTel page;
    page.Activer(true);
    Frames(1);
    EXPECT_TRUE(page.permissionDemandee);
    EXPECT_EQ(page.textInfo, "Statut : Stopped");
    EXPECT_EQ(page.textLatitude, "");
}

TEST_F(TestLocalisationTablette, SourceEnErreur)
{
    // Nobody listens on that port: the source reports an error.
    QTcpServer serveur;
    ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost));
    // The port number is read before closing, because a server that no longer listens reports 0.
    const auto port = serveur.serverPort();
    serveur.close();
    setenv("TARNIS_LOCALISATION_NMEA", ("socket://127.0.0.1:" + std::to_string(port)).c_str(), 1);
    GeoLocalisationSatTel page;
    page.Activer(true);
    ASSERT_TRUE(AttendreES([] { return DonnesLocalisation::GetStatut() == DonnesLocalisation::Failed; }));
    Frames(1);
    EXPECT_EQ(page.textInfo, "Statut : Failed");
}

#include "../core/EtatDecode.h"
#include "OutilsPortSerie.h"
#include "PluginPortSerieLinux.h"

#include <gtest/gtest.h>

namespace
{
const std::string gga = "$GPGGA,123519,4807.038,N,01131.000,E,4,12,0.9,545.4,M,46.9,M,1.0,0004*62\r\n";
}

// The real Linux plug-in on real pseudo-terminals, as the terminal runs it.
class TestLiaisonPseudoTerminal : public TestPortSerieBase
{
protected:
    void SetUp() override
    {
        TestPortSerieBase::SetUp();
        PluginPortSerieLinux::Enregistrer();
        setenv("TARNIS_PORT_SERIE_1", recepteur.Chemin().c_str(), 1);
        setenv("TARNIS_PORT_SERIE_2", corrections.Chemin().c_str(), 1);
        SauverPort1();
        SauverPort2();
        // Made after the platform reset, so that its callbacks stay registered.
        pagePropre = std::make_unique<CanvasPortSerie>();
        pagePropre->vehicule = &vehicule;
        pagePropre->Activer();
    }

    // One frame of the hand-driven clock, then the I/O it may have caused.
    void Frame(double dt = 0.25)
    {
        BoucleFrame::Pas(dt);
        QCoreApplication::processEvents();
    }

    PseudoTerminal recepteur, corrections;
    VehiculeEnregistreur vehicule;
    std::unique_ptr<CanvasPortSerie> pagePropre;
    CanvasPortSerie& page() { return *pagePropre; }
};

TEST_F(TestLiaisonPseudoTerminal, LeTexteDuRecepteurAtteintLaPositionEtLeVehicule)
{
    ASSERT_EQ(page().Vue().textPort1, "Port: 1 Connecté");
    ASSERT_EQ(page().Vue().textPort2, "Port: 2 Connecté");
    std::string recu;
    page().AbonnerOnDonneesChange([&](const std::string& d) { recu += d; });

    recepteur.Ecrire(gga + "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n");
    ASSERT_TRUE(AttendreES([&] { return Localisation::Cap() != 0.0 && !vehicule.fixes.empty(); }));
    EXPECT_NEAR(vehicule.fixes[0].first, 48.1173, 1e-9);
    EXPECT_NEAR(Localisation::Longitude(), 11.516666666666667, 1e-9);
    EXPECT_EQ(Localisation::NbSat(), 12);
    EXPECT_DOUBLE_EQ(Localisation::Vitesse(), 10.2);
    EXPECT_EQ(GGA::GGAComplete(), gga + "\r\n");
    EXPECT_NE(recu.find("$GPVTG"), std::string::npos);
}

// Real reads end anywhere: the receiver's text cut at every byte, in two reads, decodes as the
// whole text does, and the subscribers (the raw data page) still get the reads as they came.
TEST_F(TestLiaisonPseudoTerminal, DeuxLecturesCoupeesOuQueCeSoitDonnentLaMemePosition)
{
    std::vector<std::string> lectures;
    std::size_t recus = 0;
    page().AbonnerOnDonneesChange([&](const std::string& d) {
        lectures.push_back(d);
        recus += d.size();
    });
    auto envoyer = [&](const std::string& t) {
        const std::size_t attendus = recus + t.size();
        recepteur.Ecrire(t);
        return AttendreES([&] { return recus >= attendus; });
    };
    auto remettre = [&] {
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        GGA::Reinitialiser();
        VTG::Reinitialiser();
        TRA::Reinitialiser();
        vehicule.fixes.clear();
        lectures.clear();
    };

    const std::string fix = gga + "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n" +
                            "$GPTRA,123519.00,054.72,-1.25,0.87,4,12,1.0,0004*51\r\n";
    ASSERT_TRUE(envoyer(fix));
    const EtatDecode entier = EtatDecode::Lire();
    ASSERT_EQ(vehicule.fixes.size(), 1u);
    ASSERT_DOUBLE_EQ(entier.roulis, 0.87);
    ASSERT_EQ(entier.ggaComplete, gga + "\r\n");
    for (std::size_t k = 1; k < fix.size(); ++k)
    {
        remettre();
        ASSERT_TRUE(envoyer(fix.substr(0, k)) && envoyer(fix.substr(k))) << "coupé à " << k;
        ASSERT_EQ(EtatDecode::Lire(), entier) << "coupé à " << k;
        ASSERT_EQ(vehicule.fixes.size(), 1u) << "coupé à " << k;
        ASSERT_GE(lectures.size(), 2u) << "coupé à " << k;
        std::string bout_a_bout;
        for (const auto& l : lectures)
            bout_a_bout += l;
        ASSERT_EQ(bout_a_bout, fix) << "coupé à " << k;
    }

    // One wrong latitude digit (49 for 48) under the right checksum: never a fix, however cut.
    std::string faux = gga;
    faux[faux.find("4807.038") + 1] = '9';
    for (std::size_t k = 1; k < faux.size(); ++k)
    {
        remettre();
        ASSERT_TRUE(envoyer(faux.substr(0, k)) && envoyer(faux.substr(k))) << "coupé à " << k;
        ASSERT_TRUE(vehicule.fixes.empty()) << "coupé à " << k << " : " << vehicule.fixes[0].first;
        ASSERT_EQ(Localisation::Latitude(), 0.0) << "coupé à " << k;
    }
}

TEST_F(TestLiaisonPseudoTerminal, LesCommandesArriventOctetPourOctet)
{
    const std::string commande = "log sysconfig\r\nTILTFILTER ENABLE 1,5 2 3\r\né\x01\xff";
    page().EnvoiCmds(commande);
    std::string lu;
    ASSERT_TRUE(AttendreES([&] {
        lu += recepteur.Lire();
        return lu.size() >= commande.size();
    }));
    EXPECT_EQ(lu, commande);
}

TEST_F(TestLiaisonPseudoTerminal, LesCorrectionsArriventOctetPourOctetSurLePort2)
{
    std::vector<std::uint8_t> bloc(256);
    for (int i = 0; i < 256; ++i)
        bloc[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    page().EnvoiCmdsByte(bloc);
    std::string lu;
    ASSERT_TRUE(AttendreES([&] {
        lu += corrections.Lire();
        return lu.size() >= bloc.size();
    }));
    EXPECT_EQ(lu, std::string(bloc.begin(), bloc.end()));
    EXPECT_EQ(recepteur.Lire(), ""); // nothing went to port 1
}

TEST_F(TestLiaisonPseudoTerminal, LeChienDeGardeFermeAttendEtRouvre)
{
    // Data at t = 0.5 s, then the receiver falls silent.
    Frame();
    Frame();
    recepteur.Ecrire(gga);
    ASSERT_TRUE(AttendreES([&] { return !vehicule.fixes.empty(); }));
    ASSERT_DOUBLE_EQ(page().lastDataTime, 0.5);
    Info::FixValide(0.5); // as the steering step counts it

    auto jusqua = [&](double t) {
        while (Horloge::Temps() < t - 1e-9)
            Frame();
    };
    jusqua(3.0); // 2.5 s of silence: kept
    EXPECT_EQ(page().Vue().textPort1, "Port: 1 Connecté");
    EXPECT_NE(Localisation::Latitude(), 0.0);

    jusqua(4.0); // 3.5 s: lost, both ports closed, position reset, no reconnection yet
    EXPECT_EQ(page().Vue().textPort1, "Port 1 : Déconnecté");
    EXPECT_EQ(page().Vue().textPort2, "Port 2 : Déconnecté");
    EXPECT_TRUE(page().Vue().chargementVisible);
    EXPECT_EQ(Localisation::Latitude(), 0.0);
    EXPECT_EQ(Localisation::IndicateurQualite(), std::optional<std::string>("-1"));
    EXPECT_EQ(Localisation::RefIdStation(), "0004"); // kept
    EXPECT_FALSE(Info::DernierFixValide()) << "steering may not go on from a fix before the loss";
    EXPECT_EQ(page().lectureSeriePort2, nullptr);

    jusqua(5.0); // first reconnection, 5 s after start: the slave is really reopened
    EXPECT_EQ(page().tentativeConnexionPortSerie, 1);
    ASSERT_NE(page().lectureSeriePort2, nullptr);
    EXPECT_TRUE(page().lectureSeriePort2->IsOpen());
    EXPECT_EQ(page().Vue().textPort1, "Port: 1 Connecté");

    jusqua(6.0); // still silent: closed again, no new attempt before 10 s
    EXPECT_EQ(page().lectureSeriePort2, nullptr);
    jusqua(9.75);
    EXPECT_EQ(page().tentativeConnexionPortSerie, 1);

    jusqua(30.0); // attempts at 10, 15, 20, 25 and 30 s: the sixth gives up
    EXPECT_EQ(page().tentativeConnexionPortSerie, 6);
    EXPECT_EQ(page().Vue().textInfoErreur, CanvasPortSerie::MessageAucuneConnexion);
    EXPECT_FALSE(page().Vue().chargementVisible);
    jusqua(40.0);
    EXPECT_EQ(page().tentativeConnexionPortSerie, 6);
    EXPECT_EQ(page().lectureSeriePort2, nullptr);

    // Connected by hand, data arrive within the second: the count starts over.
    page().ClicBoutonPort1();
    ASSERT_TRUE(page().lectureSeriePort2 && page().lectureSeriePort2->IsOpen());
    EXPECT_EQ(page().Vue().textInfoErreur, "");
    vehicule.fixes.clear();
    recepteur.Ecrire(gga);
    ASSERT_TRUE(AttendreES([&] { return !vehicule.fixes.empty(); }));
    EXPECT_EQ(page().tentativeConnexionPortSerie, 0);
}

TEST_F(TestLiaisonPseudoTerminal, UnPeripheriqueInouvrableDonneLesTextesDErreur)
{
    page().Desactiver();
    setenv("TARNIS_PORT_SERIE_1", "/nexiste/pas/tty", 1);
    setenv("TARNIS_PORT_SERIE_2", "/nexiste/pas/tty2", 1);
    page().Connexion(2);
    page().Connexion(3);
    EXPECT_EQ(page().Vue().textInfo, "Erreur ouvertur port 1.");
    EXPECT_EQ(page().Vue().textInfo2, "Erreur ouvertur port 2.");
    EXPECT_TRUE(Log::Contient("deviceListerObject.Call(open, false);"));
    page().EnvoiCmds("rien\r\n");
    page().EnvoiCmdsByte({1, 2, 3});

    // Without the plug-in at all: the creation error, the same texts, no crash.
    Plugin::Reinitialiser();
    page().Connexion(2);
    EXPECT_TRUE(Log::Contient("InitPortSerie + "));
    EXPECT_EQ(page().Vue().textInfo, "Erreur ouvertur port 1.");
    page().Connexion(7);
    EXPECT_EQ(page().Vue().textInfo2, "Aucun port série sur cet appareil");
}

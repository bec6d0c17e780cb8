#include "DecodeNMEA.h"
#include "EtatPositionnement.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
const std::string ggaMunich = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const std::string vtg = "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n";
constexpr double latMunich = 48.1173;
constexpr double lonMunich = 11.516666666666667;
} // namespace

class TestDecodeNMEA : public TestPositionnement
{
protected:
    VehiculeEnregistreur vehicule;
    DecodeNMEA decodeur{&vehicule};
};

TEST_F(TestDecodeNMEA, PhraseGGAComplete)
{
    decodeur.TraiterNMEA(ggaMunich);
    EXPECT_NEAR(Localisation::Latitude(), latMunich, 1e-9);
    EXPECT_NEAR(Localisation::Longitude(), lonMunich, 1e-9);
    EXPECT_EQ(Localisation::NbSat(), 8);
    EXPECT_EQ(Localisation::IndicateurQualite(), std::optional<std::string>("1"));
    EXPECT_EQ(Localisation::AgeCorrection(), "");
    EXPECT_EQ(Localisation::RefIdStation(), "");
    EXPECT_DOUBLE_EQ(Localisation::Altitude(), 545.4);
    ASSERT_EQ(vehicule.fixes.size(), 1u);
    EXPECT_NEAR(vehicule.fixes[0].lat, latMunich, 1e-9);
    EXPECT_NEAR(vehicule.fixes[0].lon, lonMunich, 1e-9);
    EXPECT_NE(Info::FrequenceNmeaHzGGA(), 0.0);
    // The part keeps its own line end and gets another one.
    EXPECT_EQ(GGA::GGAComplete(), ggaMunich + "\r\n");
    EXPECT_EQ(GGA::gga.size(), 15u);
}

TEST_F(TestDecodeNMEA, HemispheresSudEtOuest)
{
    decodeur.TraiterNMEA("$GPGGA,123519,4807.038,S,01131.000,W,1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    EXPECT_NEAR(Localisation::Latitude(), -latMunich, 1e-9);
    EXPECT_NEAR(Localisation::Longitude(), -lonMunich, 1e-9);
}

TEST_F(TestDecodeNMEA, PrefixesDEmetteur)
{
    for (std::string type : {"GPGGA", "GNGGA", "gpgga", "INGGA", "GGA", "xGgAx"})
    {
        VehiculeEnregistreur v;
        DecodeNMEA d(&v);
        d.TraiterNMEA("$" + type + ",1,4807.038,N,01131.000,E,4,12,0.9,1,M,1,M,1.0,0004*47\r\n");
        EXPECT_EQ(v.fixes.size(), 1u) << type;
    }
    // "GGA" outside the first field is stored as the last GGA text but not decoded.
    decodeur.TraiterNMEA("$GPXXX,GGA,4807.038,N,01131.000,E\r\n");
    EXPECT_TRUE(vehicule.fixes.empty());
    EXPECT_EQ(GGA::GGAComplete(), "$GPXXX,GGA,4807.038,N,01131.000,E\r\n\r\n");
}

TEST_F(TestDecodeNMEA, GGASansFixNeChangeQueLeTexte)
{
    decodeur.TraiterNMEA(ggaMunich);
    const double frequence = Info::FrequenceNmeaHzGGA();
    Horloge::AvancerReel(0.1);
    const std::string sansFix = "$GPGGA,123519,,,,,0,00,,,M,,M,,*6B\r\n";
    decodeur.TraiterNMEA(sansFix);
    EXPECT_NEAR(Localisation::Latitude(), latMunich, 1e-9);
    EXPECT_EQ(Localisation::NbSat(), 8);
    EXPECT_EQ(Localisation::IndicateurQualite(), std::optional<std::string>("1"));
    EXPECT_EQ(vehicule.fixes.size(), 1u);
    EXPECT_EQ(Info::FrequenceNmeaHzGGA(), frequence);
    EXPECT_EQ(GGA::GGAComplete(), sansFix + "\r\n");
    EXPECT_TRUE(std::isnan(decodeur.lat));
}

TEST_F(TestDecodeNMEA, ChampsDuGGA)
{
    struct Cas
    {
        std::string fin; // fields 6.. of the sentence
        std::string qualite, age, station;
        int nbSat;
        double altitude;
    } cas[] = {
        {"4,12,0.9,1.5,M,46.9,M,2.0,0004*47\r\n", "4", "2.0", "0004", 12, 1.5},
        {"5,xx,0.9,,M,46.9,M,,*47", "5", "", "", 0, 100.0},      // empty altitude keeps the previous one
        {"4,07,0.9,abc,M,46.9,M,1,0004", "4", "1", "0004", 7, 100.0}, // no '*': whole field
        {"4,07,0.9, -12.5 ,M,46.9,M,1", "4", "1", "", 7, -12.5},  // field 14 missing
        {"", "", "", "", 0, 100.0},                              // cut after the longitude
    };
    for (auto& c : cas)
    {
        Localisation::Altitude(100.0);
        decodeur.TraiterNMEA("$GNGGA,1,4807.038,N,01131.000,E," + c.fin);
        EXPECT_EQ(Localisation::IndicateurQualite(), std::optional<std::string>(c.qualite)) << c.fin;
        EXPECT_EQ(Localisation::AgeCorrection(), c.age) << c.fin;
        EXPECT_EQ(Localisation::RefIdStation(), c.station) << c.fin;
        EXPECT_EQ(Localisation::NbSat(), c.nbSat) << c.fin;
        EXPECT_DOUBLE_EQ(Localisation::Altitude(), c.altitude) << c.fin;
    }
    EXPECT_EQ(vehicule.fixes.size(), 5u);
}

TEST_F(TestDecodeNMEA, CoordonneesInvalidesNeDeplacentRien)
{
    for (std::string coords : {"4807.038,n,01131.000,E", "48,N,01131.000,E", "4807.038,N,01131.000,", ",,,",
                               "4807.038,N,0113a.000,E"})
        decodeur.TraiterNMEA("$GPGGA,1," + coords + ",1,08,0.9,545.4,M,46.9,M,,*47\r\n");
    EXPECT_TRUE(vehicule.fixes.empty());
    EXPECT_EQ(Localisation::Latitude(), 0.0);
    EXPECT_EQ(Info::FrequenceNmeaHzGGA(), 0.0);
}

TEST_F(TestDecodeNMEA, VTG)
{
    decodeur.TraiterNMEA(vtg);
    EXPECT_DOUBLE_EQ(Localisation::Cap(), 54.7);
    EXPECT_DOUBLE_EQ(Localisation::Vitesse(), 10.2);
    const double frequence = Info::FrequenceNmeaHzVTG();
    EXPECT_NE(frequence, 0.0);
    EXPECT_EQ(VTG::vtgComplete, vtg + "\r\n");

    Horloge::AvancerReel(0.1);
    decodeur.TraiterNMEA("$GPVTG,,T,,M,0.0,N,0.0,K*4E\r\n");
    EXPECT_DOUBLE_EQ(Localisation::Vitesse(), 0.0);
    EXPECT_DOUBLE_EQ(Localisation::Cap(), 54.7);
    EXPECT_EQ(Info::FrequenceNmeaHzVTG(), frequence);

    // Cut after its course: course set, speed and rate kept, the rest of the chunk still handled.
    Localisation::Vitesse(3.0);
    decodeur.TraiterNMEA("$GPVTG,077.5,T$GPGGA,1,4807.038,N,01131.000,E,1,08\r\n");
    EXPECT_DOUBLE_EQ(Localisation::Cap(), 77.5);
    EXPECT_DOUBLE_EQ(Localisation::Vitesse(), 3.0);
    EXPECT_EQ(Info::FrequenceNmeaHzVTG(), frequence);
    EXPECT_EQ(vehicule.fixes.size(), 1u);
}

TEST_F(TestDecodeNMEA, LeVehiculeVoitLeCapDuVTGPrecedent)
{
    decodeur.TraiterNMEA(ggaMunich + vtg);
    decodeur.TraiterNMEA(ggaMunich);
    ASSERT_EQ(vehicule.fixes.size(), 2u);
    EXPECT_EQ(vehicule.fixes[0].cap, 0.0);
    EXPECT_EQ(vehicule.fixes[1].cap, 54.7);
}

TEST_F(TestDecodeNMEA, Attitude)
{
    decodeur.TraiterNMEA("$GPTRA,123519.00,123.45,-1.5,2.25,4,15,1.0,0004*7A\r\n");
    EXPECT_EQ(TRA::type, "GPTRA");
    EXPECT_EQ(TRA::utcTime, "123519.00");
    EXPECT_DOUBLE_EQ(TRA::heading, 123.45);
    EXPECT_DOUBLE_EQ(TRA::pitch, -1.5);
    EXPECT_DOUBLE_EQ(TRA::roll, 2.25);
    EXPECT_EQ(TRA::solStatus, 4);
    EXPECT_EQ(TRA::nbSat, 15);
    EXPECT_DOUBLE_EQ(TRA::ageCorrection, 1.0);
    EXPECT_TRUE(std::isnan(TRA::stationID)); // carries the checksum
    EXPECT_EQ(TRA::checkSum, -1);
    EXPECT_EQ(TRA::stateTerminator, "");
    EXPECT_NE(Info::FrequenceNmeaHzTRA(), 0.0);

    decodeur.TraiterNMEA("$GPTRA,1,NaN,x,-1");
    EXPECT_TRUE(std::isnan(TRA::heading));
    EXPECT_TRUE(std::isnan(TRA::pitch));
    EXPECT_DOUBLE_EQ(TRA::roll, -1.0);
    EXPECT_EQ(TRA::solStatus, -1);
    EXPECT_EQ(TRA::nbSat, -1);
    EXPECT_TRUE(std::isnan(TRA::ageCorrection));
    EXPECT_EQ(TRA::tra.size(), 5u);
}

TEST_F(TestDecodeNMEA, TextesDesTroisPhrasesIndependants)
{
    // One part naming two tags replaces both texts; the first-field tag alone decides the decoder.
    decodeur.TraiterNMEA("junk before$$  \r\n$GPTRA,1,2,3,4 VTG\r\n");
    EXPECT_EQ(TRA::traComplete, "$GPTRA,1,2,3,4 VTG\r\n\r\n");
    EXPECT_EQ(VTG::vtgComplete, TRA::traComplete);
    EXPECT_TRUE(VTG::vtg.empty());
    EXPECT_DOUBLE_EQ(TRA::pitch, 3.0);
    EXPECT_EQ(GGA::GGAComplete(), "");
}

// A sentence cut by a chunk boundary is two parts, never joined: the vehicle moves only when
// the head alone holds both coordinates with their hemispheres, or when the cut leaves "GGA"
// whole at the start of the tail, which is then a sentence of its own.
TEST_F(TestDecodeNMEA, PhraseCoupeeEnToutPoint)
{
    const std::size_t apresEst = ggaMunich.find(",E,") + 2;
    for (std::size_t coupure = 0; coupure <= ggaMunich.size(); ++coupure)
    {
        vehicule.fixes.clear();
        decodeur.TraiterNMEA(std::string_view(ggaMunich).substr(0, coupure));
        decodeur.TraiterNMEA(std::string_view(ggaMunich).substr(coupure));
        const bool queueEntiere = coupure <= std::string("$GP").size();
        ASSERT_EQ(vehicule.fixes.size(), (queueEntiere || coupure >= apresEst) ? 1u : 0u) << "coupure " << coupure;
        if (!vehicule.fixes.empty())
        {
            EXPECT_NEAR(vehicule.fixes[0].lat, latMunich, 1e-9);
            EXPECT_NEAR(vehicule.fixes[0].lon, lonMunich, 1e-9);
        }
        vehicule.fixes.clear();
        decodeur.TraiterNMEA(ggaMunich);
        ASSERT_EQ(vehicule.fixes.size(), 1u) << "après la coupure " << coupure;
    }
}

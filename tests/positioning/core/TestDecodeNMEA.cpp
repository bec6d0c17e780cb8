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
    decodeur.TraiterNMEA("$GPGGA,123519,4807.038,S,01131.000,W,1,08,0.9,545.4,M,46.9,M,,*48\r\n");
    EXPECT_NEAR(Localisation::Latitude(), -latMunich, 1e-9);
    EXPECT_NEAR(Localisation::Longitude(), -lonMunich, 1e-9);
}

TEST_F(TestDecodeNMEA, PrefixesDEmetteur)
{
    for (std::string type : {"GPGGA", "GNGGA", "gpgga", "INGGA", "GGA", "xGgAx"})
    {
        VehiculeEnregistreur v;
        DecodeNMEA d(&v);
        d.TraiterNMEA(AvecSomme(type + ",1,4807.038,N,01131.000,E,4,12,0.9,1,M,1,M,1.0,0004"));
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
        {"4,12,0.9,1.5,M,46.9,M,2.0,0004*", "4", "2.0", "0004", 12, 1.5},
        {"5,xx,0.9,,M,46.9,M,,*", "5", "", "", 0, 100.0},      // empty altitude keeps the previous one
        {"4,07,0.9,abc,M,46.9,M,1,0004", "4", "1", "0004", 7, 100.0}, // no '*': whole field
        {"4,07,0.9, -12.5 ,M,46.9,M,1", "4", "1", "", 7, -12.5},  // field 14 missing
        {"", "", "", "", 0, 100.0},                              // cut after the longitude
    };
    for (auto& c : cas)
    {
        Localisation::Altitude(100.0);
        // A body ending in '*' gets its checksum, as the receiver sends it.
        const std::string corps = "GNGGA,1,4807.038,N,01131.000,E," + c.fin;
        decodeur.TraiterNMEA(corps.ends_with('*') ? AvecSomme(corps.substr(0, corps.size() - 1)) : "$" + corps);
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
        decodeur.TraiterNMEA(AvecSomme("GPGGA,1," + coords + ",1,08,0.9,545.4,M,46.9,M,,"));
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
    decodeur.TraiterNMEA("$GPTRA,123519.00,123.45,-1.5,2.25,4,15,1.0,0004*6B\r\n");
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

// Given to the decoder alone, a sentence cut in two is two parts, never joined (the links join
// reads into lines before decoding): the vehicle moves only when
// the head alone holds both coordinates with their hemispheres, or when the cut falls right
// after the '$' (the tail is then the whole sentence; any other tail fails its checksum).
TEST_F(TestDecodeNMEA, PhraseCoupeeEnToutPoint)
{
    const std::size_t apresEst = ggaMunich.find(",E,") + 2;
    for (std::size_t coupure = 0; coupure <= ggaMunich.size(); ++coupure)
    {
        vehicule.fixes.clear();
        decodeur.TraiterNMEA(std::string_view(ggaMunich).substr(0, coupure));
        decodeur.TraiterNMEA(std::string_view(ggaMunich).substr(coupure));
        const bool queueEntiere = coupure <= 1;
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

// A number that is not finite, or a coordinate beyond the poles or the antimeridian, is a field
// that does not parse: one wrong digit or "inf" never reaches the position or the vehicle.
TEST_F(TestDecodeNMEA, NombresNonFinisEtCoordonneesHorsDuGlobe)
{
    struct Cas
    {
        std::string coords;
        bool deplace;
    } cas[] = {
        {"48inf,N,01131.000,E", false},         {"48infinity,N,01131.000,E", false},
        {"48nan,N,01131.000,E", false},         {"4807.038e999,N,01131.000,E", false},
        {"4807.038,N,011inf,E", false},         {"9907.038,N,01131.000,E", false},
        {"4807.038,S,18107.000,W", false},      {"9000.001,S,01131.000,E", false},
        {"18000.000,W,01131.000,E", false},     // a longitude's letter in the latitude's place
        {"9000.000,N,18000.000,W", true},       {"4807.038e0,N,01131.000e-999,E", true},
    };
    for (const Cas& c : cas)
    {
        VehiculeEnregistreur v;
        DecodeNMEA d(&v);
        Localisation::Reinitialiser();
        d.TraiterNMEA(AvecSomme("GPGGA,123519," + c.coords + ",1,08,0.9,545.4,M,46.9,M,,"));
        ASSERT_EQ(v.fixes.size(), c.deplace ? 1u : 0u) << c.coords;
        EXPECT_TRUE(std::isfinite(Localisation::Latitude()) && std::isfinite(Localisation::Longitude())) << c.coords;
        if (!c.deplace)
        {
            EXPECT_EQ(Localisation::Latitude(), 0.0) << c.coords;
        }
    }
    // Speed, course and altitude: infinity leaves the previous value.
    decodeur.TraiterNMEA(ggaMunich + vtg);
    decodeur.TraiterNMEA(AvecSomme("GPVTG,inf,T,,M,,N,1e999,K") +
                         AvecSomme("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,1e999,M,46.9,M,,"));
    EXPECT_DOUBLE_EQ(Localisation::Cap(), 54.7);
    EXPECT_DOUBLE_EQ(Localisation::Vitesse(), 10.2);
    EXPECT_DOUBLE_EQ(Localisation::Altitude(), 545.4);
    // A lone tag: every field missing.
    decodeur.TraiterNMEA("$GPGGA");
    decodeur.TraiterNMEA("$GPGGA\r\n$GPVTG$GPTRA");
    EXPECT_NEAR(Localisation::Latitude(), latMunich, 1e-9);
}

// Serial noise: a sentence whose checksum is there and wrong moves nothing, counts for no rate
// and is not kept as the last text (so not uploaded to the caster). Without a checksum a
// sentence is decoded as before.
TEST_F(TestDecodeNMEA, SommeDeControleFausseRejetteLaPhraseEntiere)
{
    const std::string corps = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
    struct Cas
    {
        std::string phrase;
        bool decodee;
    } cas[] = {
        {"$" + corps + "*47\r\n", true},   {"$" + corps + "*47", true},       {"$" + corps + "*47 \r\n", true},
        {"$" + corps + "*46\r\n", false},  {"$" + corps + "*74\r\n", false}, {"$" + corps + "*00", false},
        {"$" + corps + "\r\n", true},      {"$" + corps + "*", true},        {"$" + corps + "*4", true},
        {"$" + corps + "*4G\r\n", true},   // not a checksum: decoded as the fields stand
        {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,0008*4f", true}, // lower-case hex
        {"$GPGGA,123519,9807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", false}, // one digit changed
        // A reply line after the sentence is a part of its own and hides no checksum.
        {"$GPGGA,123519,4907.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\nINS_SOLUTION_GOOD\r\n", false},
        {"$" + corps + "*47\r\nMCU Version: 2.1.0\r\n", true},
    };
    for (const Cas& c : cas)
    {
        Reinitialiser();
        VehiculeEnregistreur v;
        DecodeNMEA d(&v);
        d.TraiterNMEA(c.phrase);
        EXPECT_EQ(v.fixes.size(), c.decodee ? 1u : 0u) << c.phrase;
        EXPECT_EQ(GGA::GGAComplete().empty(), !c.decodee) << c.phrase;
        EXPECT_EQ(Info::FrequenceNmeaHzGGA() != 0.0, c.decodee) << c.phrase;
        EXPECT_EQ(Localisation::NbSat(), c.decodee ? 8 : 0) << c.phrase;
    }

    // VTG and attitude alike; the good sentences around a bad one are still decoded.
    Reinitialiser();
    decodeur.TraiterNMEA(vtg);
    decodeur.TraiterNMEA("$GPVTG,077.5,T,034.4,M,005.5,N,030.0,K*48\r\n$GPTRA,1,99.0,5.0,5.0,4,15,1.0,0004*00\r\n" +
                         AvecSomme("GPTRA,1,12.0,-1.0,2.0,4,15,1.0,0004"));
    EXPECT_DOUBLE_EQ(Localisation::Cap(), 54.7);
    EXPECT_DOUBLE_EQ(Localisation::Vitesse(), 10.2);
    EXPECT_EQ(VTG::vtgComplete, vtg + "\r\n");
    EXPECT_DOUBLE_EQ(TRA::heading, 12.0);
    EXPECT_EQ(TRA::traComplete, AvecSomme("GPTRA,1,12.0,-1.0,2.0,4,15,1.0,0004") + "\r\n");
}

TEST(SommeDeControle, CalculeeSurLeTexteEntreDollarEtEtoile)
{
    EXPECT_FALSE(DecodeNMEA::SommeDeControleFausse("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n"));
    EXPECT_TRUE(DecodeNMEA::SommeDeControleFausse("GPVTG,054.7,T,034.4,M,005.5,N,010.3,K*48\r\n"));
    EXPECT_FALSE(DecodeNMEA::SommeDeControleFausse(""));
    EXPECT_FALSE(DecodeNMEA::SommeDeControleFausse("*00"));
    EXPECT_TRUE(DecodeNMEA::SommeDeControleFausse("*01"));
}

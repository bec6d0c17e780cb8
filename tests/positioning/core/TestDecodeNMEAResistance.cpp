/*
 * Feeds the decoder input that is no proper sentence: random bytes, NULs, a megabyte of noise, far
 * too many fields. SetUp decodes good sentences and keeps a snapshot of the shared positioning
 * state. Each test then sends its bad input and ends with VerifierPuisReprendre, which compares
 * the state with that snapshot and proves that the next good sentence still moves the vehicle.
 */
#include "DecodeNMEA.h"
#include "EtatPositionnement.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace
{
const std::string ggaBon = "$GPGGA,123519,4807.038,N,01131.000,E,4,12,0.9,545.4,M,46.9,M,1.0,0004*62\r\n";

// The defaulted comparison covers each field, so a value added here must also be filled in by
// Prendre, in the same order.
struct Instantane
{
    double lat, lon, alt, vitesse, cap, pitch;
    int nbSat;
    std::optional<std::string> qualite;
    std::string station, gga;
    bool operator==(const Instantane&) const = default;
};

Instantane Prendre()
{
    return {Localisation::Latitude(), Localisation::Longitude(), Localisation::Altitude(), Localisation::Vitesse(),
            Localisation::Cap(), TRA::pitch, Localisation::NbSat(), Localisation::IndicateurQualite(),
            Localisation::RefIdStation(), GGA::GGAComplete()};
}
} // namespace

class TestDecodeNMEAResistance : public TestPositionnement
{
protected:
    void SetUp() override
    {
        // The reset has to come first, since it would wipe the baseline decoded below.
        TestPositionnement::SetUp();
        decodeur.TraiterNMEA(ggaBon + "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n$GPTRA,1,2,3,4\r\n");
        // The baseline's own fix is dropped, so a fix found later comes from the bad input.
        vehicule.fixes.clear();
        avant = Prendre();
    }

    // The state is untouched, and decoding goes on with the next good sentence.
    void VerifierPuisReprendre()
    {
        EXPECT_EQ(Prendre(), avant);
        EXPECT_TRUE(vehicule.fixes.empty());
        // Its latitude, 49, differs from the baseline's 48.1173, so a stale position cannot pass
        // for a new fix.
        decodeur.TraiterNMEA("$GPGGA,1,4900.000,N,00200.000,E,4,12,0.9,1,M,1,M,1,0004*76\r\n");
        ASSERT_EQ(vehicule.fixes.size(), 1u);
        EXPECT_DOUBLE_EQ(Localisation::Latitude(), 49.0);
    }

    VehiculeEnregistreur vehicule;
    // Declared after vehicule, whose address it takes, and therefore destroyed before it.
    DecodeNMEA decodeur{&vehicule};
    Instantane avant;
};

TEST_F(TestDecodeNMEAResistance, OctetsAleatoires)
{
    std::mt19937 alea(20240611);
    std::uniform_int_distribution<int> octet(0, 255), taille(1, 4096);
    for (int i = 0; i < 500; ++i)
    {
        std::string morceau(static_cast<std::size_t>(taille(alea)), '\0');
        for (auto& c : morceau)
        {
            // Values 0 to 23 are turned into separators, so NUL, CR and LF do not occur here;
            // OctetsNuls covers NUL.
            int v = octet(alea);
            // Plenty of separators so that the splitting paths are exercised too.
            c = static_cast<char>(v < 8 ? '$' : v < 24 ? ',' : v);
        }
        decodeur.TraiterNMEA(morceau);
    }
    VerifierPuisReprendre();
}

TEST_F(TestDecodeNMEAResistance, OctetsNuls)
{
    std::string nuls(64, '\0');
    decodeur.TraiterNMEA(nuls);
    // The literal is split because "\007" would be read as a single octal escape. The explicit
    // length carries the text past the NUL, where a C string would end.
    decodeur.TraiterNMEA(std::string("$GPGGA,1,48\0" "07.038,N,01131.000,E,4,12\r\n", 38));
    decodeur.TraiterNMEA(std::string("$\0GPVTG,\0,T,,M,,N,\0,K\r\n", 23));
    // The texts of the last sentences do change; only the decoded values must not.
    avant.gga = GGA::GGAComplete();
    VerifierPuisReprendre();
}

TEST_F(TestDecodeNMEAResistance, UnMegaOctetSansDollar)
{
    std::string gros(1 << 20, 'A');
    gros.replace(1000, 3, "GGA");
    gros.replace(5000, 3, "VTG");
    decodeur.TraiterNMEA(gros);
    // The snapshot holds the GGA text but no VTG text, hence this separate bound on what is
    // stored.
    EXPECT_LE(VTG::vtgComplete.size(), DecodeNMEA::TailleMaxPartie + 3);
    VerifierPuisReprendre();
}

TEST_F(TestDecodeNMEAResistance, PhrasesAuxChampsInnombrables)
{
    // Valid coordinates up front, then thousands of fields: not a sentence.
    std::string longue = "$GPGGA,1,4807.038,S,01131.000,W,4,12";
    for (int i = 0; i < 5000; ++i)
        longue += ",1";
    decodeur.TraiterNMEA(longue + "\r\n");
    // Within the length limit but past the field limit.
    std::string virgules = "$GPGGA,1,4807.038,S,01131.000,W" + std::string(Nmea::NombreMaxChamps, ',');
    // The sentence carries no checksum, so its refusal comes from the number of fields. South and
    // west would show in the snapshot if it were decoded.
    decodeur.TraiterNMEA(virgules);
    VerifierPuisReprendre();
}

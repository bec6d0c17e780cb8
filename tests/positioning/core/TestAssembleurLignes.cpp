#include "AssembleurLignes.h"
#include "DecodeNMEA.h"
#include "EtatDecode.h"
#include "EtatPositionnement.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// One fix of a 10 Hz receiver: position, speed and course, attitude; a reply line after it.
const std::string gga = AvecSomme("GNGGA,123519.00,4530.4800,N,00452.1200,E,4,12,0.6,545.4,M,46.9,M,1.0,0004");
const std::string morceau = gga + AvecSomme("GNVTG,054.7,T,034.4,M,005.5,N,010.2,K,D") +
                            AvecSomme("GPTRA,123519.00,054.72,-1.25,0.87,4,12,1.0,0004") + "MCU Version: 2.1.0\r\n";

// The same GGA with one wrong latitude digit (49 for 45) and the checksum of the right one.
std::string GgaChiffreFaux()
{
    std::string faux = gga;
    faux[faux.find("4530.48")] = '4';
    faux[faux.find("4530.48") + 1] = '9';
    return faux;
}
} // namespace

class TestAssembleurLignes : public TestPositionnement
{
protected:
    // The text in pieces, as the link hands it on: each read through the assembler.
    EtatDecode Decoder(const std::vector<std::string_view>& lectures)
    {
        Reinitialiser();
        vehicule.fixes.clear();
        DecodeNMEA decodeur(&vehicule);
        AssembleurLignes lignes;
        for (std::string_view l : lectures)
            lignes.Ajouter(l, [&](std::string_view t) { decodeur.TraiterNMEA(t); });
        return EtatDecode::Lire();
    }
    VehiculeEnregistreur vehicule;
};

TEST_F(TestAssembleurLignes, CoupeOuQueCeSoitCommeLeMorceauEntier)
{
    const EtatDecode entier = Decoder({morceau});
    ASSERT_NEAR(entier.latitude, 45.508, 1e-9);
    ASSERT_TRUE(entier.frequenceGGA && entier.frequenceVTG && entier.frequenceTRA);
    ASSERT_DOUBLE_EQ(entier.roulis, 0.87);
    ASSERT_EQ(entier.ggaComplete, gga + "\r\n");
    const std::string_view m = morceau;
    // Every pair of cuts: three reads, any of them empty, cut inside a field, a CR LF or a tag.
    for (std::size_t i = 0; i <= m.size(); ++i)
        for (std::size_t j = i; j <= m.size(); ++j)
        {
            const EtatDecode coupe = Decoder({m.substr(0, i), m.substr(i, j - i), m.substr(j)});
            ASSERT_EQ(coupe, entier) << "coupé à " << i << " et " << j;
            ASSERT_EQ(vehicule.fixes.size(), 1u) << "coupé à " << i << " et " << j;
        }
}

TEST_F(TestAssembleurLignes, PhraseCoupeeAuChiffreFauxRejetee)
{
    const std::string faux = GgaChiffreFaux();
    for (std::size_t i = 0; i <= faux.size(); ++i)
    {
        const EtatDecode e = Decoder({std::string_view(faux).substr(0, i), std::string_view(faux).substr(i)});
        ASSERT_TRUE(vehicule.fixes.empty()) << "coupé à " << i << " : " << vehicule.fixes[0].lat;
        ASSERT_EQ(e.latitude, 0.0) << "coupé à " << i;
        ASSERT_FALSE(e.frequenceGGA) << "coupé à " << i;
    }
}

TEST_F(TestAssembleurLignes, UneLigneSansFinAttendLaSuite)
{
    AssembleurLignes a;
    EXPECT_TRUE(a.Ajouter("$GNGGA,1,45").Vide());
    EXPECT_EQ(a.TailleReste(), 11u);
    // Split between CR and LF: the line ends at the LF only, its CR kept.
    EXPECT_TRUE(a.Ajouter("30*00\r").Vide());
    auto l = a.Ajouter("\n$GNVTG,1*00\r\n$GN");
    EXPECT_EQ(l.jointe, "$GNGGA,1,4530*00\r\n");
    EXPECT_EQ(l.suite, "$GNVTG,1*00\r\n");
    EXPECT_EQ(a.TailleReste(), 3u);
    // A new link starts its own lines: the old tail is no head of them.
    a.Vider();
    l = a.Ajouter("TRA,1*00\r\n");
    EXPECT_EQ(l.jointe, "");
    EXPECT_EQ(l.suite, "TRA,1*00\r\n");
}

TEST_F(TestAssembleurLignes, LeBruitNeFaitPasGrandirLeTampon)
{
    const std::size_t max = AssembleurLignes::TailleMaxLigne;
    struct Cas
    {
        const char* nom;
        std::vector<std::string> lectures;
        std::string sortie; // every whole line handed on, in order
    };
    const std::string bruit(max + 1, 'x');
    const Cas cas[] = {
        {"ligne au maximum gardée", {std::string(max - 2, 'a'), "\r\n"}, std::string(max - 2, 'a') + "\r\n"},
        {"un octet de trop en deux lectures", {std::string(max - 1, 'a'), "\r\n" + gga}, gga},
        {"bruit d'une seule lecture, puis sa queue", {bruit, "yyy\r\n" + gga}, gga},
        {"bruit par petits morceaux", std::vector<std::string>(100, std::string(max / 40, 'z')), ""},
        {"bruit entier dans une lecture : passé tel quel", {bruit + "\n" + gga}, bruit + "\n" + gga},
    };
    for (const Cas& c : cas)
    {
        AssembleurLignes a;
        std::string sortie;
        for (const std::string& l : c.lectures)
        {
            a.Ajouter(l, [&](std::string_view t) { sortie.append(t); });
            ASSERT_LE(a.TailleReste(), max) << c.nom;
        }
        EXPECT_EQ(sortie, c.sortie) << c.nom;
    }
}

/*
 * Checks, from tables of inputs, the text that goes to an NTRIP caster and the filters applied
 * before it: the exact request bytes, the characters accepted in a mount point, and the verdict on
 * a typed address. These are direct calls whose results are compared with literals, with no
 * fixture and no caster to start. The network settings are passed to the address check as an
 * argument, so the tests share no state and can run in any order.
 */
#include "RequeteNtrip.h"
#include "VerificationHoteCaster.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RequeteNtrip, OctetsDeLaRequete)
{
    struct Cas
    {
        std::string point, utilisateur, motDePasse, authentification;
    } cas[] = {
        {"MAC31", "agri", "secret", "YWdyaTpzZWNyZXQ="},
        // An empty password still sends the user name and the colon.
        {"NEAR", "agri", "", "YWdyaTo="},
        {"", "", "", "Og=="},
        // One "?" per character outside ASCII, two for one beyond the basic plane.
        {"é", "Zoé", "\xF0\x9F\x9A\x9C", "Wm8/Oj8/"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RequeteNtrip::CreateRequest(c.point, c.utilisateur, c.motDePasse),
                  "GET /" + c.point + " HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\nAuthorization: Basic " +
                      c.authentification + "\r\n\r\n");
    EXPECT_EQ(RequeteNtrip::RequeteTableSources, "GET / HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\n\r\n");
    // One, two and three input bytes cover the padding cases: two "=", one "=", none.
    EXPECT_EQ(RequeteNtrip::Base64("f"), "Zg==");
    EXPECT_EQ(RequeteNtrip::Base64("fo"), "Zm8=");
    EXPECT_EQ(RequeteNtrip::Base64("foo"), "Zm9v");
    // The explicit length keeps the final zero byte, which a plain literal would drop. The high
    // bytes also check that chars are not sign-extended: FF FE 00 gives "//4A".
    EXPECT_EQ(RequeteNtrip::Base64(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(RequeteNtrip, PointDeMontageQuiCasseraitLaLigne)
{
    for (const char* valide : {"MAC31", "", "Near-é_1"})
        EXPECT_TRUE(RequeteNtrip::PointDeMontageValide(valide)) << valide;
    // A space would end the path early and a line break would start another header. The length of
    // 2 keeps the NUL inside the string.
    for (const std::string& refuse :
         std::vector<std::string>{"A B", "A\r\nHost: x", "A\n", std::string("A\0", 2), "A\t", "A\x7f"})
        EXPECT_FALSE(RequeteNtrip::PointDeMontageValide(refuse)) << refuse;
}

TEST(VerificationHoteCaster, DomainesAuxFrontieresDePoint)
{
    ReseauxCorrection r;
    r.domainesReseau = {"rtk-reseau.fr", "rtk-reseau.eu"};
    r.hoteMaintenance = "maintenance.rtk-reseau.fr";
    r.domaineSecondReseau = "autre-rtk.net";
    r.prefixeHote = "caster.";
    using V = VerificationHoteCaster::Verdict;
    // Case, port and path do not count in the comparison. The maintenance host lies under a
    // network domain yet keeps a free port, so its exact name has to win over the domain match.
    struct Cas
    {
        const char* adresse;
        V verdict;
    } cas[] = {
        {"rtk-reseau.fr", V::PortFixe},
        {"caster.rtk-reseau.fr", V::PortFixe},
        {"CASTER.RTK-Reseau.EU:2101", V::PortFixe},
        {"caster.rtk-reseau.fr/MAC31", V::PortFixe},
        {"maintenance.rtk-reseau.fr", V::PortLibre},
        {"ntrip.autre-rtk.net", V::PortLibre},
        // A fragment inside another name is not that network.
        {"rtk-reseau.fr.pirate.com", V::Refusee},
        {"faux-rtk-reseau.fr", V::Refusee},
        {"xautre-rtk.net", V::Refusee},
        {"exemple.com", V::Refusee},
        {"", V::Refusee},
        {":2101", V::Refusee},
    };
    for (const auto& c : cas)
        EXPECT_EQ(VerificationHoteCaster::Verifier(c.adresse, r), c.verdict) << c.adresse;
    // No network configured: any host, port typed by the user.
    EXPECT_EQ(VerificationHoteCaster::Verifier("127.0.0.1", ReseauxCorrection{}), V::PortLibre);
    // The colons inside the brackets belong to the IPv6 address; the one after them starts the
    // port.
    EXPECT_EQ(VerificationHoteCaster::Hote("[::1]:2101"), "::1");
}

/*
 * Pins the table of section-control protocols: its names and their order, the lookup by name, and
 * how many sections each protocol accepts. GetProtocole returns a pointer into the list that
 * Protocoles() exposes, or null for a name that does not match exactly. Each descriptor carries a
 * RegleSections, either a range or a fixed set of values, which EstValide applies.
 */
#include "ListeProtocolesSections.h"

#include <gtest/gtest.h>

using Protocoles::Sections::ListeProtocolesSections;

TEST(ListeProtocolesSections, QuatorzeNomsDansLOrdreDuTableau)
{
    const std::vector<std::string> attendus = {"Aucun",         "SdmVelmor", "RouteurVelmor", "SulkyEconov", "Radion",
                                               "KuhnQuantronE", "Artec",     "FmcViconV2",    "Fmc9t",       "Fmc5t",
                                               "Fmc7t",         "Fmc7t_old", "Fmc7t_oldFma",  "Fmc9t2"};
    // The whole vectors are compared, so an added, removed or moved protocol fails here.
    EXPECT_EQ(ListeProtocolesSections::GetAllProtocolesNames(), attendus);
    // Only "Aucun" and the router keep their switches to themselves.
    for (const auto& p : ListeProtocolesSections::Protocoles())
        EXPECT_EQ(p.RetourInfo, p.Name != "Aucun" && p.Name != "RouteurVelmor") << p.Name;
}

TEST(ListeProtocolesSections, RechercheExacte)
{
    ASSERT_NE(ListeProtocolesSections::GetProtocole("Radion"), nullptr);
    EXPECT_EQ(ListeProtocolesSections::GetProtocole("Radion")->Name, "Radion");
    EXPECT_EQ(ListeProtocolesSections::GetProtocole(""), nullptr);
    EXPECT_EQ(ListeProtocolesSections::GetProtocole("radion"), nullptr);
    EXPECT_EQ(ListeProtocolesSections::GetProtocole("Inconnu"), nullptr);
    // The dictionary and the list are the same objects.
    EXPECT_EQ(ListeProtocolesSections::GetProtocole("Aucun"), &ListeProtocolesSections::Protocoles().front());
}

TEST(RegleSections, BornesDeChaqueProtocole)
{
    struct Cas
    {
        const char* nom;
        std::vector<int> valides, refuses;
    };
    // For a range, both bounds are accepted and their outer neighbours refused: Radion takes 1 and
    // 9 but not 0 or 10. SulkyEconov also refuses 3, 4 and 5, which a range from 2 to 6 would let
    // through.
    const Cas cas[] = {
        {"Aucun", {1, 16}, {0, 17}},         {"SdmVelmor", {1, 16}, {0, 17}},
        {"RouteurVelmor", {1, 16}, {0, 17}}, {"SulkyEconov", {2, 6}, {1, 3, 4, 5, 7}},
        {"Radion", {1, 9}, {0, 10}},         {"KuhnQuantronE", {1, 8}, {0, 9}},
        {"Artec", {1, 9}, {0, 10}},          {"FmcViconV2", {1, 16}, {0, 17}},
        {"Fmc9t", {1, 9}, {0, 10}},          {"Fmc5t", {1, 2, 3, 4, 5}, {0, 6}},
        {"Fmc7t", {1, 7}, {0, 8}},           {"Fmc7t_old", {1, 7}, {0, 8}},
        {"Fmc7t_oldFma", {1, 7}, {0, 8}},    {"Fmc9t2", {1, 9}, {0, 10}},
    };
    for (const Cas& c : cas)
    {
        const auto* p = ListeProtocolesSections::GetProtocole(c.nom);
        // ASSERT leaves the test on a name not found, before the null pointer is used below.
        ASSERT_NE(p, nullptr) << c.nom;
        for (int n : c.valides)
            EXPECT_TRUE(p->RegleSections.EstValide(n)) << c.nom << " " << n;
        for (int n : c.refuses)
            EXPECT_FALSE(p->RegleSections.EstValide(n)) << c.nom << " " << n;
    }
    // A fixed-value rule exposes its list; a range rule such as Fmc5t's has none, even though 1 to
    // 5 are all accepted.
    const auto& sulky = ListeProtocolesSections::GetProtocole("SulkyEconov")->RegleSections;
    EXPECT_EQ(sulky.TypeRegle(), TypeRegleSections::ValeursFixes);
    EXPECT_EQ(*sulky.ValeursFixes(), (std::vector<int>{2, 6}));
    EXPECT_EQ(ListeProtocolesSections::GetProtocole("Fmc5t")->RegleSections.TypeRegle(), TypeRegleSections::MinMax);
    EXPECT_FALSE(ListeProtocolesSections::GetProtocole("Fmc5t")->RegleSections.ValeursFixes().has_value());
}

TEST(RegleSections, DescripteurParDefaut)
{
    // A default-built descriptor behaves like "Aucun": 16 sections pass, 17 do not.
    const Protocoles::Sections::Protocole p;
    EXPECT_EQ(p.Name, "Aucun");
    EXPECT_FALSE(p.RetourInfo);
    EXPECT_TRUE(p.RegleSections.EstValide(16));
    EXPECT_FALSE(p.RegleSections.EstValide(17));
}

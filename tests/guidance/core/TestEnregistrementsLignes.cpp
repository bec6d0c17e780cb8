/*
 * Checks how line records are stored: the names and order of their fields, a write and read back
 * through memory, and the reading of a record that lacks newer fields. Each type publishes a field
 * description, and AllerRetour writes one object and reads the bytes into a fresh one, possibly of
 * another type. That lets an older layout be written and then read as today's LigneDroite.
 */
#include "LigneC.h"
#include "LigneChemin.h"
#include "LigneDroite.h"
#include "StockageValeursDivers.h"

#include <gtest/gtest.h>

namespace
{
// An older straight-line record that had neither a border side nor a saved flag.
struct LigneDroiteAncienne : IBinaireSerializable
{
    std::string nom;
    Vector3d pointA{};
    Vector3d pointB{};
    double largeur = 0.0;
    TARNIS_ENREGISTREMENT
};

const DescriptionType& LigneDroiteAncienne::DescriptionChamps()
{
    // It carries the same type name as the current record and the same first four fields, so the
    // two layouts differ only in the missing ones.
    static const DescriptionType d = DescriptionType::De<LigneDroiteAncienne>("LigneDroite", {
        ChampStocke("nom", &LigneDroiteAncienne::nom),
        ChampStocke("pointA", &LigneDroiteAncienne::pointA),
        ChampStocke("pointB", &LigneDroiteAncienne::pointB),
        ChampStocke("largeur", &LigneDroiteAncienne::largeur),
    });
    return d;
}

template <class T>
T AllerRetour(const IBinaireSerializable& source)
{
    EcrivainBinaire ecrivain;
    source.WriteToBinary(ecrivain);
    // The reader is given a pointer into the writer's buffer, so the writer must stay alive until
    // reading ends.
    LecteurBinaire lecteur(ecrivain.Octets().data(), ecrivain.Octets().size());
    // T starts from its default values, which is what a field absent from the bytes is left with.
    T lu;
    lu.ReadFromBinary(lecteur);
    return lu;
}
} // namespace

TEST(EnregistrementsLignes, ChampsStockesSousLeursNomsDansLOrdre)
{
    auto noms = [](const DescriptionType& d) {
        std::vector<std::string> n;
        for (const auto& c : d.Champs())
            n.push_back(c.nom);
        return n;
    };
    EXPECT_EQ(noms(LigneDroite::DescriptionChamps()),
              (std::vector<std::string>{"nom", "pointA", "pointB", "largeur", "bordure", "typeLigne", "save"}));
    // Here typeLigne comes before bordure and largeur, unlike in LigneDroite, so one list cannot
    // serve for both.
    const std::vector<std::string> courbe{"nom", "ligneEnCourbe3D", "typeLigne", "bordure", "largeur", "save"};
    EXPECT_EQ(noms(LigneC::DescriptionChamps()), courbe);
    EXPECT_EQ(noms(LigneChemin::DescriptionChamps()), courbe);
    EXPECT_EQ(noms(StockageValeursDivers::DescriptionChamps()), (std::vector<std::string>{"decalageLigne"}));
}

TEST(EnregistrementsLignes, AllerRetour)
{
    LigneDroite d("Ligne_Droite", Vector3d(1.5, 0, -2), Vector3d(3, 0, 400.25), 6.5, "gauche", 0);
    // Set to true because false is the default, which would hide a flag that was never stored.
    d.save = true;
    const auto ld = AllerRetour<LigneDroite>(d);
    EXPECT_EQ(ld.nom, "Ligne_Droite");
    EXPECT_EQ(ld.pointB, d.pointB);
    EXPECT_EQ(ld.largeur, 6.5);
    EXPECT_EQ(ld.bordure, "gauche");
    EXPECT_TRUE(ld.save);

    LigneC c("Ligne_Courbe", {Vector3d(0, 0.2, 0), Vector3d(1, 0.2, 1), Vector3d(2, 0.2, 3)}, 3.0, "droite", 1);
    const auto lc = AllerRetour<LigneC>(c);
    EXPECT_EQ(lc.ligneEnCourbe3D, c.ligneEnCourbe3D);
    EXPECT_EQ(lc.typeLigne, 1);
    EXPECT_FALSE(lc.save);

    StockageValeursDivers s;
    // The value is text, so its decimal comma must come back unchanged.
    s.decalageLigne = "-12,5";
    EXPECT_EQ(AllerRetour<StockageValeursDivers>(s).decalageLigne, "-12,5");
}

TEST(EnregistrementsLignes, ChampsAbsentsGardentLeurDefaut)
{
    LigneDroiteAncienne ancienne;
    ancienne.nom = "vieille";
    ancienne.pointB = Vector3d(0, 0, 10);
    const auto lu = AllerRetour<LigneDroite>(ancienne);
    EXPECT_EQ(lu.nom, "vieille");
    EXPECT_EQ(lu.pointB, Vector3d(0, 0, 10));
    // The default border side is itself the word "bordure", not an empty string.
    EXPECT_EQ(lu.bordure, "bordure");
    EXPECT_FALSE(lu.save);
}

/*
 * Checks the stored form of Vehicule, Outil and their Sections, and the columns an implement takes
 * in the coverage picture. Most tests write a record to bytes with Ecrire, read it back with Lire
 * and compare; the older-file test builds its bytes by hand instead. The field tables returned by
 * DescriptionChamps drive both the filling and the name checks, so a field added to a table is
 * filled without touching the helper, but the expected name lists must be extended by hand.
 */
#include "Outil.h"
#include "Vehicule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Gives every stored field a value different from its default, through the record's table, so
// that a field dropped by the writer or the reader cannot go unnoticed.
template <class T>
void RemplirTousLesChamps(T& r)
{
    // Raised before use, so the first field gets 1 and a number shows its place in the table: the
    // 35th vehicle field, a double, becomes 35.125, and the 32nd, an integer, becomes 1032.
    // Inserting or moving a field shifts the values the tests expect.
    int i = 0;
    for (const DescriptionChamp& c : T::DescriptionChamps().Champs())
    {
        // The address is untyped: each cast below must match the C++ type of the member behind
        // that kind of field.
        void* p = c.Adresse(&r);
        ++i;
        switch (c.genre)
        {
        case GenreChamp::Entier: *static_cast<std::int32_t*>(p) = 1000 + i; break;
        case GenreChamp::Double: *static_cast<double*>(p) = i + 0.125; break;
        // Flipped rather than set to true, because some flags are true by default and would
        // otherwise keep their default.
        case GenreChamp::Booleen: *static_cast<bool*>(p) = !*static_cast<bool*>(p); break;
        // The accented letter takes several bytes in UTF-8, so a length counted in characters
        // instead of bytes would show.
        case GenreChamp::Texte: *static_cast<std::string*>(p) = "é" + c.nom; break;
        // Other kinds, such as the list of sections, stay as constructed; the caller has to fill
        // them.
        default: break;
        }
    }
}

template <class T>
std::vector<std::uint8_t> Ecrire(const T& r)
{
    EcrivainBinaire w;
    r.WriteToBinary(w);
    return w.Octets();
}

template <class T>
T Lire(const std::vector<std::uint8_t>& octets)
{
    // Default construction matters: a field absent from the bytes keeps the value it has here.
    T r;
    LecteurBinaire lecteur(octets.data(), octets.size());
    r.ReadFromBinary(lecteur);
    // Reading must end exactly on the last byte. A value skipped with the wrong length, or left
    // unread, fails here even if the fields that were read look right.
    EXPECT_TRUE(lecteur.Fin());
    return r;
}

template <class T>
std::vector<std::string> Noms()
{
    std::vector<std::string> noms;
    for (const DescriptionChamp& c : T::DescriptionChamps().Champs())
        noms.push_back(c.nom);
    return noms;
}

// A plain, case-sensitive byte search, which is why callers try both "capRadian" and "CapRadian".
bool Contient(const std::vector<std::uint8_t>& octets, const std::string& texte)
{
    return std::search(octets.begin(), octets.end(), texte.begin(), texte.end()) != octets.end();
}
} // namespace

// The stored names and their order are the file format: existing files on tablets rely on them.
TEST(EnregistrementsVehicules, NomsStockesDansLOrdre)
{
    const std::vector<std::string> vehicule = {
        "marque", "modele", "hauteur_Antenne", "decalageAntenne_Gauche_Droite", "decalageAntenne_Avant_Arriere",
        "distEssieuArAttelage", "distanceEssieuArBrasRelevage", "cheminImage", "indexVehicule", "typeVehicule",
        "indexTypeVehiculeImg", "indexTypeVehicule", "protocoleAutoguidage", "rayonDeRoue", "empattement",
        "btnEngagementExterne", "rotationVolantMaxGauche", "rotationVolantMaxDroite", "rotationRoueMaxGauche",
        "rotationRoueMaxDroite", "pointDeVise", "facteruErreurPointDeVise", "kp", "ki", "kd", "seuilPointDeVise",
        "agressiviteCourbe", "gainAnticipationVirage", "distanceMinDePointDeVise", "seuilVitesseMinimunAutoguidage",
        "facteurDeButee", "testDesengagement", "btnEngagementExterneEngagerSeulement",
        "positionCentreCapteurPreEquipe", "agressiviteDevers"};
    const std::vector<std::string> outil = {
        "typeDeTravail", "typeAttelage", "typeAttelageAvAr", "typeOutil", "nom", "type", "marque", "modele",
        "largeur", "largeurTravail", "nbSection", "chevauchement", "cheminImage", "matCouleurs", "selectedIndex",
        "anticipationCoupureOuverture", "anticipationCoupureFermeture", "distOutilCentreVehicule",
        "distAttelagePtApplicataion", "indexOutil", "peintureMarcheAr", "retourInfoCoupure", "protocoleCoupureAuto",
        "sections", "indexTypeTravail", "indexTypeOutilImg", "peintureAvecAutoguidage"};
    EXPECT_EQ(Noms<Vehicule>(), vehicule);
    EXPECT_EQ(Noms<Outil>(), outil);
    // Only the width of a section is in its table, so its other members come back at their
    // defaults after a reload.
    EXPECT_EQ(Noms<Sections>(), std::vector<std::string>{"largeurSection"});
    EXPECT_EQ(Vehicule::DescriptionChamps().Nom(), "Vehicule");
    EXPECT_EQ(Outil::DescriptionChamps().Nom(), "Outil");
}

TEST(EnregistrementsVehicules, AllerRetourDeChaqueChampDuVehicule)
{
    Vehicule v;
    RemplirTousLesChamps(v);
    const auto octets = Ecrire(v);
    const Vehicule relu = Lire<Vehicule>(octets);
    // Comparing the bytes of a second write covers the whole table without an equality operator on
    // the record. It would miss a field that both writer and reader drop, hence the direct checks
    // that follow.
    EXPECT_EQ(Ecrire(relu), octets);
    EXPECT_EQ(relu.marque, "émarque");
    EXPECT_EQ(relu.agressiviteDevers, 35.125);
    EXPECT_EQ(relu.testDesengagement, 1032);
    EXPECT_TRUE(relu.btnEngagementExterneEngagerSeulement);
}

TEST(EnregistrementsVehicules, AllerRetourDeChaqueChampDeLOutilEtDeSesSections)
{
    Outil o;
    RemplirTousLesChamps(o);
    // Done after the filling, which leaves the list alone. The widths differ so that swapped or
    // repeated sections are noticed, and the last is zero to show that a zero width is kept.
    o.sections.resize(3);
    o.sections[0].largeurSection = 4.0;
    o.sections[1].largeurSection = 2.5;
    o.sections[2].largeurSection = 0.0;
    o.sections[1].sectionAllume = true; // run-time state: not stored
    o.sections[1].pointDroit = Vector3d(1, 2, 3);
    const auto octets = Ecrire(o);
    const Outil relu = Lire<Outil>(octets);
    EXPECT_EQ(Ecrire(relu), octets);
    ASSERT_EQ(relu.sections.size(), 3u);
    EXPECT_EQ(relu.sections[0].largeurSection, 4.0);
    EXPECT_EQ(relu.sections[1].largeurSection, 2.5);
    EXPECT_EQ(relu.sections[2].largeurSection, 0.0);
    EXPECT_FALSE(relu.sections[1].sectionAllume);
    EXPECT_EQ(relu.sections[1].pointDroit, Vector3d());
    EXPECT_EQ(relu.nom, "énom");
    EXPECT_EQ(relu.peintureAvecAutoguidage, true);
}

// The run-time fields never reach a file and are at their defaults after a reload.
TEST(EnregistrementsVehicules, ChampsDExecutionJamaisStockes)
{
    Vehicule v;
    v.CapRadian(1.5);
    v.Modifier(true);
    Outil o;
    o.CapRadian(2.0);
    o.Modifier(true);
    o.PointGauche(Vector3d(1, 0, 1));
    o.VitesseDroite(3.0);
    o.PositionDroite(5.0);
    const auto ov = Ecrire(v);
    const auto oo = Ecrire(o);
    for (const char* nom : {"capRadian", "modifier", "CapRadian", "Modifier"})
        EXPECT_FALSE(Contient(ov, nom)) << nom;
    for (const char* nom : {"capRadian", "modifier", "pointGauche", "vitesseDroite", "positionDroite", "width",
                            "rpXPosition", "rpWidth"})
        EXPECT_FALSE(Contient(oo, nom)) << nom;
    const Vehicule vr = Lire<Vehicule>(ov);
    EXPECT_EQ(vr.CapRadian(), 0.0);
    EXPECT_FALSE(vr.Modifier());
    const Outil orl = Lire<Outil>(oo);
    EXPECT_EQ(orl.CapRadian(), 0.0);
    EXPECT_EQ(orl.PointGauche(), Vector3d());
    EXPECT_EQ(orl.VitesseDroite(), 0.0);
    // Width is the right position minus the left one, so a positionDroite of 5.0 that had reached
    // the file would show up here.
    EXPECT_EQ(orl.Width(), 0.0);
}

// A file written before most fields existed: what it holds is read, the rest keeps the
// constructor's values (an empty text stays empty, an absent array is empty).
TEST(EnregistrementsVehicules, EnregistrementPlusAncienLuAvecLesValeursParDefaut)
{
    EcrivainBinaire w;
    w.EcrireInt32(2);
    // The number of name and value pairs that follow: marque, kp and ancienChampSupprime make 3.
    // It has to be kept in step with the lines below.
    w.EcrireInt32(3);
    w.EcrireTexte("marque");
    w.EcrireTexte("Fendt");
    w.EcrireTexte("kp");
    w.EcrireDouble(0.4);
    // This name is not in the vehicle table. The reader has to step over its value as well, or the
    // end-of-data check in Lire fails.
    w.EcrireTexte("ancienChampSupprime");
    w.EcrireTexte("ignoré");
    const Vehicule v = Lire<Vehicule>(w.Octets());
    EXPECT_EQ(v.marque, "Fendt");
    EXPECT_EQ(v.kp, 0.4);
    EXPECT_EQ(v.modele, "");
    // From here on the values come from the constructor. Changing a default there also changes
    // what older files give for the fields they lack.
    EXPECT_EQ(v.testDesengagement, 14);
    EXPECT_EQ(v.empattement, -1.0);
    EXPECT_EQ(v.rotationVolantMaxGauche, -750.0);
    EXPECT_EQ(v.agressiviteDevers, 0.05);
    EXPECT_EQ(v.indexTypeVehicule, -1);

    EcrivainBinaire wo;
    wo.EcrireInt32(2);
    wo.EcrireInt32(2);
    wo.EcrireTexte("nom");
    wo.EcrireTexte("Semoir 6 m");
    wo.EcrireTexte("nbSection");
    wo.EcrireInt32(6);
    const Outil o = Lire<Outil>(wo.Octets());
    EXPECT_EQ(o.nom, "Semoir 6 m");
    EXPECT_EQ(o.nbSection, 6);
    // nbSection is read as 6 while the list stays empty: the count does not create sections, so
    // the two can disagree after loading such a file.
    EXPECT_TRUE(o.sections.empty());
    EXPECT_EQ(o.typeDeTravail, "Type de travail");
    EXPECT_EQ(o.largeurTravail, 12.0);
    EXPECT_EQ(o.chevauchement, -1.0);
    EXPECT_EQ(o.distAttelagePtApplicataion, -1.0);
    EXPECT_TRUE(o.retourInfoCoupure);
    EXPECT_EQ(o.indexTypeOutilImg, -1);
}

// The coverage picture columns: 10 pixels per metre, centre line at 250, halves away from zero.
TEST(EnregistrementsVehicules, ColonnesDeLOutilDansLImageDeCouverture)
{
    struct Cas
    {
        double gauche, droite;
        int rpXPosition, rpWidth;
    };
    // For -2.25 m, -22.5 pixels round to -23, giving 250 - 23 = 227. Rounding after adding the
    // centre would turn 227.5 into 228, so the offset is rounded first. The third case is 0.75 m
    // wide: 7.5 pixels become 8.
    for (const Cas& c : {Cas{-6.0, 6.0, 190, 120}, Cas{-2.25, 2.25, 227, 45}, Cas{2.25, 3.0, 273, 8},
                         Cas{0.0, 0.0, 250, 0}})
    {
        Outil o;
        o.PositionGauche(c.gauche);
        o.PositionDroite(c.droite);
        EXPECT_EQ(o.Width(), c.droite - c.gauche);
        EXPECT_EQ(o.RpXPosition(), c.rpXPosition) << c.gauche;
        EXPECT_EQ(o.RpWidth(), c.rpWidth) << c.gauche;
    }
}

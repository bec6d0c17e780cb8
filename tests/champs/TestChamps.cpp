/*
 * Checks how fields are created, renamed, rewritten, refused, activated and resumed. Most tests
 * save through CanvasAjChamp and then read the record back or look at the folder tree, so they
 * judge what reached the disk and not the object in memory. Activation goes through CanvasChamps,
 * whose links to the other subsystems are replaced by lambdas that note each call. The fixture
 * gives each of these tests its own save root and no active field, which the checks on null and on
 * the whole tree depend on.
 */
#include "ArborescenceChamp.h"
#include "CanvasAjChamp.h"
#include "Champ.h"
#include "Points.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestAvecSauvegardes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
// The record format's field-table helper shares the record's name.

namespace
{
std::shared_ptr<Champ> NouveauChamp(const std::string& nom, double lat = 0.0, double lon = 0.0)
{
    auto c = std::make_shared<Champ>();
    c->nom = nom;
    c->refLatitude = lat;
    c->refLongitude = lon;
    return c;
}

// Goes back to the file each time, so a change made only to the object in memory cannot make a
// test pass.
std::optional<Champ> RelireChamp(const std::string& nom)
{
    return SauvegardesBinaireGenerique::ChargerObjet<Champ>(ArborescenceChamp::DossierChamp(nom), nom);
}
} // namespace

class Champs : public TestAvecSauvegardes
{
};

// The stored names and their order are the file format of the field tree.
TEST(EnregistrementsChamps, NomsStockesDansLOrdre)
{
    const auto noms = [](const DescriptionType& d) {
        std::vector<std::string> n;
        for (const DescriptionChamp& c : d.Champs())
            n.push_back(c.nom);
        return n;
    };
    using V = std::vector<std::string>;
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ(noms(Champ::DescriptionChamps()), (V{"nom", "surface", "refLatitude", "refLongitude"}));
    EXPECT_EQ(noms(SauvegardeDernierChamp::DescriptionChamps()),
              (V{"nomChamp", "indexTache", "indexLigne", "ligneDroite"}));
    EXPECT_EQ(noms(Points::DescriptionChamps()), V{"points"});
    EXPECT_EQ(Champ::DescriptionChamps().Nom(), "Champ");
    EXPECT_EQ(SauvegardeDernierChamp::DescriptionChamps().Nom(), "SauvegardeDernierChamp");
}

TEST_F(Champs, NouveauChampEcritSonDossierEtSonEnregistrement)
{
    auto c = NouveauChamp("Parcelle 1", 48.5, 2.25);
    c->surface = 3.5;
    // An empty old name with false creates a field; the rename tests pass the previous name with
    // true.
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(c, "", false));
    // The name appears twice, as the folder and as the start of the file name, which is why a
    // rename has to change both.
    EXPECT_TRUE(fs::is_regular_file(Racine() / "Champs/Parcelle 1/Parcelle 1_Champ.bin"));
    auto relu = RelireChamp("Parcelle 1");
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->nom, "Parcelle 1");
    EXPECT_EQ(relu->surface, 3.5);
    EXPECT_EQ(relu->refLatitude, 48.5);
    EXPECT_EQ(relu->refLongitude, 2.25);
}

TEST_F(Champs, NouveauChampDejaExistantRefuseAvecAlerte)
{
    std::vector<std::string> alertes;
    CanvasChamps::Liens().alerte = [&](const std::string& titre, const std::string& texte) {
        alertes.push_back(titre + "|" + texte);
    };
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp("A", 1.0, 1.0), "", false));
    EXPECT_FALSE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp("A", 9.0, 9.0), "", false));
    ASSERT_EQ(alertes.size(), 1u);
    EXPECT_EQ(alertes[0], std::string("Attention !|") + CanvasAjChamp::TexteChampExistant);
    // Still 1.0 and not 9.0: the refused save left the first record alone.
    EXPECT_EQ(RelireChamp("A")->refLatitude, 1.0);
    // Saving a new field does not make it the active one; that takes ValiderChamp.
    EXPECT_EQ(CanvasChamps::ChampActif(), nullptr);
}

TEST_F(Champs, RenommageDeplaceLeDossierEtRemplaceLeChampActif)
{
    auto ancien = NouveauChamp("Ancien");
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(ancien, "", false));
    // A file the field record knows nothing about, to show that the folder is moved with its
    // contents and not simply made anew.
    EcrireFichier(Racine() / "Champs/Ancien/Taches/TacheParam_Tache.bin", "x");
    CanvasChamps::ValiderChamp(ancien);

    auto renomme = NouveauChamp("Nouveau", 45.0, 1.0);
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(renomme, "Ancien", true));
    EXPECT_FALSE(fs::exists(Racine() / "Champs/Ancien"));
    // Moving the folder alone would leave the record under its old file name beside the new one.
    EXPECT_FALSE(fs::exists(Racine() / "Champs/Nouveau/Ancien_Champ.bin"));
    EXPECT_TRUE(fs::exists(Racine() / "Champs/Nouveau/Taches/TacheParam_Tache.bin"));
    EXPECT_EQ(RelireChamp("Nouveau")->refLatitude, 45.0);
    // This compares pointers: the active field must be the very object passed to the save, not the
    // old one with a changed name.
    EXPECT_EQ(CanvasChamps::ChampActif(), renomme);
}

TEST_F(Champs, RenommageSurUnAutreChampRefuseSansRienToucher)
{
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp("A", 1.0, 1.0), "", false));
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp("B", 2.0, 2.0), "", false));
    EXPECT_FALSE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp("B", 7.0, 7.0), "A", true));
    // Both records keep their own origin, 1.0 and 2.0, so neither the source nor the target of the
    // refused rename was written.
    EXPECT_EQ(RelireChamp("A")->refLatitude, 1.0);
    EXPECT_EQ(RelireChamp("B")->refLatitude, 2.0);
}

// The mover's first fix: same name, only the record is rewritten with the new origin.
TEST_F(Champs, ReecritureSousLeMemeNomGardeLeDossier)
{
    auto c = NouveauChamp("C");
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(c, "", false));
    EcrireFichier(Racine() / "Champs/C/Lignes/LignesDroite/x.bin", "x");
    c->refLatitude = 48.1;
    c->refLongitude = -1.5;
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(c, "C", true));
    EXPECT_EQ(RelireChamp("C")->refLongitude, -1.5);
    EXPECT_TRUE(fs::exists(Racine() / "Champs/C/Lignes/LignesDroite/x.bin"));
    // The list must still hold one record: a rewrite replaces the old one and does not add a
    // second.
    EXPECT_EQ(SauvegardesBinaireGenerique::ChargerListe<Champ>("Champs/C", "C").size(), 1u);
    // Keeping the name makes the target folder exist already. That is logged, yet the save
    // succeeds, unlike a rename onto another field.
    EXPECT_TRUE(Log::Contient("Le nouveau nom de dossier existe déjà"));
}

// Rewriting a field's record goes through a temporary file; when that write fails the record
// already on disk stays whole (here a folder squats the temporary file's name).
TEST_F(Champs, ReecritureEchoueeGardeLEnregistrementSurLeDisque)
{
    auto c = NouveauChamp("C", 47.0, 3.0);
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(c, "", false));
    // A folder cannot be opened as a file for writing, so the save fails at its temporary file,
    // before the real record is replaced.
    fs::create_directories(Racine() / "Champs/C/C_Champ.bin.tmp");
    c->refLatitude = 48.5;
    // A failed write comes out as an exception, whereas a refused name returns false.
    EXPECT_ANY_THROW(CanvasAjChamp::SauvegardeModifChamp(c, "C", true));
    auto relu = RelireChamp("C");
    ASSERT_TRUE(relu);
    // The object in memory already says 48.5; 47.0 can only come from the untouched file.
    EXPECT_EQ(relu->refLatitude, 47.0);
}

// A name becomes a folder: one that would leave "Champs/<name>" is refused before any write.
TEST_F(Champs, NomsQuiSortiraientDuDossierDuChampRefuses)
{
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp("Vrai"), "", false));
    // An absolute path outside the save root that no one else may have made.
    const std::string dehors = (Donnees() / "dehors").string();
    // The absolute path matters because joining one to a folder with the filesystem library drops
    // the folder altogether. The last name needs its explicit length, since a plain literal would
    // end at the zero byte and become the acceptable name "a".
    const std::vector<std::string> mauvais = {"", "   ", "..", "...", "../Vrai", "a/b", "a\\b", dehors,
                                              std::string("a\0b", 3)};
    for (const std::string& nom : mauvais)
    {
        // Each bad name is tried in its three roles: a new field, the target of a rename, and the
        // old name of a rename, which also becomes a path.
        EXPECT_FALSE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp(nom), "", false)) << nom;
        EXPECT_FALSE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp(nom), "Vrai", true)) << nom;
        EXPECT_FALSE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp("Vrai"), nom, true)) << nom;
    }
    std::vector<std::string> contenu;
    for (const auto& e : fs::recursive_directory_iterator(Racine()))
        contenu.push_back(fs::relative(e.path(), Racine()).string());
    // Directory iteration has no guaranteed order, so the paths are sorted before being compared.
    // Comparing the whole tree also catches stray folders left by a refused save.
    std::sort(contenu.begin(), contenu.end());
    EXPECT_EQ(contenu, (std::vector<std::string>{"Champs", "Champs/Vrai", "Champs/Vrai/Vrai_Champ.bin"}));
    EXPECT_FALSE(fs::exists(dehors));
}

// Activation: the previous field's state is cleared (only for another record object), the new
// field's is loaded, the label set and the mover's frame cleared, in this order.
TEST_F(Champs, ActivationAppelleLesAutresSousSystemesDansLOrdre)
{
    std::vector<std::string> appels;
    auto& l = CanvasChamps::Liens();
    l.suppressionPeinture = [&] { appels.push_back("SuppressionPeinture"); };
    // The flags are written as digits, so "SupprimerLesLignes 10" below means first true, second
    // false.
    l.supprimerLesLignes = [&](bool a, bool s) {
        appels.push_back(std::string("SupprimerLesLignes ") + (a ? "1" : "0") + (s ? "1" : "0"));
    };
    l.fermerTache = [&] { appels.push_back("FermerTache"); };
    l.supprimerTourniere = [&](bool a, bool b) {
        appels.push_back(std::string("SupprimerTourniere ") + (a ? "1" : "0") + (b ? "1" : "0"));
    };
    l.forcerSupprimerLimite = [&] { appels.push_back("ForcerSupprimerLimite"); };
    l.chargerDernierreLimite = [&](const auto& c) { appels.push_back("ChargerDernierreLimite " + c->nom); };
    l.chargerDernierreLigneUtiliser = [&](const auto& c) { appels.push_back("ChargerDernierreLigneUtiliser " + c->nom); };
    l.chargerDernierreTache = [&](const auto& c) { appels.push_back("ChargerDernierreTache " + c->nom); };
    l.afficherChampActif = [&](const std::string& texte, const auto&) { appels.push_back(texte); };
    l.effacerConvertisseurPosition = [&] { appels.push_back("ConvertisseurPosition"); };

    const std::vector<std::string> chargement = {"ChargerDernierreLimite A", "ChargerDernierreLigneUtiliser A",
                                                 "ChargerDernierreTache A", "Champ: A", "ConvertisseurPosition"};
    const std::vector<std::string> effacement = {"SuppressionPeinture", "SupprimerLesLignes 10", "FermerTache",
                                                 "SupprimerTourniere 11", "ForcerSupprimerLimite"};
    auto a = NouveauChamp("A");
    CanvasChamps::ValiderChamp(a);
    // No field was active before, so only the five loading calls are expected.
    EXPECT_EQ(appels, chargement);
    EXPECT_EQ(CanvasChamps::ChampActif(), a);

    appels.clear();
    CanvasChamps::ValiderChamp(a); // the very same record: nothing to clear
    EXPECT_EQ(appels, chargement);

    appels.clear();
    // Same name but another object: the comparison is by record object and not by name, so the
    // five clearing calls come first, then the five loading ones.
    CanvasChamps::ValiderChamp(NouveauChamp("A")); // the same field read again from its file
    std::vector<std::string> attendu = effacement;
    attendu.insert(attendu.end(), chargement.begin(), chargement.end());
    EXPECT_EQ(appels, attendu);
    EXPECT_EQ(CanvasChamps::TexteNomChamp(), "Champ: A");
}

TEST_F(Champs, DernierChampEcritSeulementSurDemande)
{
    const fs::path fichier = Racine() / "Champs/ChampParam_SauvegardeDernierChamp.bin";
    CanvasChamps::ValiderChamp(NouveauChamp("A"));
    CanvasChamps::ValiderChamp(NouveauChamp("B"), false);
    // Neither the default nor an explicit false writes the last-field file; only the call with
    // true below does.
    EXPECT_FALSE(fs::exists(fichier));
    CanvasChamps::ValiderChamp(NouveauChamp("C"), true);
    auto dernier = SauvegardesBinaireGenerique::ChargerObjet<SauvegardeDernierChamp>("Champs", "ChampParam");
    ASSERT_TRUE(dernier);
    EXPECT_EQ(dernier->nomChamp, "C");
    // Only the name is filled in; the task and line entries are all -1 after a plain activation.
    EXPECT_EQ(dernier->indexTache, -1);
    EXPECT_EQ(dernier->indexLigne, -1);
    EXPECT_EQ(dernier->ligneDroite, -1);
}

TEST_F(Champs, ContinuerActiveLeChampEnregistreOuRien)
{
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(NouveauChamp("Nord", 47.0, 3.0), "", false));
    CanvasChamps::ChargerDernierChamp("Absent");
    EXPECT_EQ(CanvasChamps::ChampActif(), nullptr);

    // The explicit length keeps the zero bytes, which would otherwise end the literal at once and
    // leave an empty file.
    EcrireFichier(Racine() / "Champs/Vide/Vide_Champ.bin", std::string("\0\0\0\0", 4));
    CanvasChamps::ChargerDernierChamp("Vide");
    EXPECT_EQ(CanvasChamps::ChampActif(), nullptr);

    EcrireFichier(Racine() / "Champs/Coupe/Coupe_Champ.bin", std::string("\1\0\0\0\2", 5));
    CanvasChamps::ChargerDernierChamp("Coupe");
    // Like the missing field and "Vide", this file must leave no field active, and without an
    // exception, which would fail the test.
    EXPECT_EQ(CanvasChamps::ChampActif(), nullptr);

    CanvasChamps::ChargerDernierChamp("Nord");
    ASSERT_NE(CanvasChamps::ChampActif(), nullptr);
    EXPECT_EQ(CanvasChamps::ChampActif()->refLatitude, 47.0);
    // Resuming a field only reads: it does not write the last-field file again.
    EXPECT_FALSE(fs::exists(Racine() / "Champs/ChampParam_SauvegardeDernierChamp.bin"));
}

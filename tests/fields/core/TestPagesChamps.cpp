/*
 * Exercises the field pages from creation to deletion, comparing what the pages show with the
 * files under Champs. A field is created through the dialog, which on success stores it and makes
 * it the active one, so the last field created in a test is the active one. The list is refreshed
 * from the stored records, and a row has to be pressed before it can be edited or deleted.
 * Refusals are read from alertes, while a deletion also asks a question whose answer is queued in
 * reponses beforehand.
 */
#include "ArborescenceChamp.h"
#include "CanvasAjChamp.h"
#include "Champ.h"
#include "FixturePagesChamps.h"
#include "Limite.h"
#include "SauvegardeDernierChamp.h"

class PagesChampsTest : public FixturePagesChamps
{
protected:
    // Returns the verdict of Valider. After a refusal the dialog is left open with the name in it.
    bool Creer(PagesChamps& p, const std::string& nom)
    {
        p.ajChamp.OuvrirNouveau();
        p.ajChamp.InputNom(nom);
        return p.ajChamp.Valider();
    }
    static std::vector<std::string> Noms(const PagesChamps& p)
    {
        std::vector<std::string> noms;
        for (const auto& l : p.champs.Lignes())
            noms.push_back(l.champ->nom);
        return noms;
    }
    // Appuyer takes a row number, and rows move as fields come and go, so tests look the number up
    // by name just before pressing. Gives -1 when no row has that name.
    static int Index(const PagesChamps& p, const std::string& nom)
    {
        const auto& l = p.champs.Lignes();
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].champ->nom == nom)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(PagesChampsTest, NomParDefautEtCreationActiveLeChamp)
{
    PagesChamps p;
    p.ajChamp.OuvrirNouveau();
    EXPECT_EQ(p.ajChamp.InputNom(), "07-04-26_9:5");
    // Set after the dialog was opened: the field's origin is the position at validation, not at
    // opening.
    Localisation::Latitude(45.5);
    Localisation::Longitude(4.25);
    ASSERT_TRUE(p.ajChamp.Valider());
    const auto& actif = CanvasChamps::ChampActif();
    ASSERT_TRUE(actif);
    EXPECT_EQ(actif->nom, "07-04-26_9:5");
    EXPECT_EQ(actif->refLatitude, 45.5);
    EXPECT_TRUE(Existe("Champs/07-04-26_9:5/07-04-26_9:5_Champ.bin"));
    // The name of the active field is also stored on its own, beside the field folders.
    auto dernier = SauvegardesBinaireGenerique::ChargerObjet<SauvegardeDernierChamp>("Champs", "ChampParam");
    ASSERT_TRUE(dernier);
    EXPECT_EQ(dernier->nomChamp, "07-04-26_9:5");
    EXPECT_EQ(p.champs.TextNomChamp(), "Champ: 07-04-26_9:5");
    EXPECT_TRUE(p.ajChamp.InputNom().empty());
    EXPECT_FALSE(p.ajChamp.Visible());
}

TEST_F(PagesChampsTest, NomsRefusesEtDossierExistant)
{
    PagesChamps p;
    // Blank names, and names that would act as a path: a separator or \"..\" would put the folder
    // somewhere other than directly under Champs.
    for (const std::string nom : {"", "   ", "a/b", "..", "c\\d"})
    {
        alertes.clear();
        EXPECT_FALSE(Creer(p, nom)) << nom;
        ASSERT_EQ(alertes.size(), 1u) << nom;
        EXPECT_EQ(alertes[0], "Le nom du nouveau champ n'est pas valide.");
    }
    // A refused name leaves nothing on disk, not even the parent folder.
    EXPECT_FALSE(std::filesystem::exists(Racine() / "Champs"));
    ASSERT_TRUE(Creer(p, "Nord"));
    alertes.clear();
    EXPECT_FALSE(Creer(p, "Nord"));
    ASSERT_EQ(alertes.size(), 1u);
    EXPECT_EQ(alertes[0], CanvasAjChamp::TexteChampExistant);
    EXPECT_TRUE(p.ajChamp.Visible()); // the dialog stays open with the typed name
    EXPECT_EQ(p.ajChamp.InputNom(), "Nord");
}

TEST_F(PagesChampsTest, ListeTrieeNaturellementSansDossierVideEtSurfaceDeLaLimite)
{
    PagesChamps p;
    ASSERT_TRUE(Creer(p, "Champ 10"));
    ASSERT_TRUE(Creer(p, "Champ 2"));
    // A folder without a field record must not appear as a row.
    std::filesystem::create_directories(Racine() / "Champs/Sans record");
    Limite limite;
    limite.surface = 12.5;
    SauvegardesBinaireGenerique::SauvegardeObjet(limite, ArborescenceChamp::DossierLimite("Champ 10"),
                                                 ArborescenceChamp::NomLimite, true);
    p.champs.Initialisation();
    // Natural order compares 2 with 10 as numbers; a plain text sort would put \"Champ 10\" first.
    EXPECT_EQ(Noms(p), (std::vector<std::string>{"Champ 2", "Champ 10"}));
    // The active field's row is marked and highlighted.
    EXPECT_TRUE(p.champs.Lignes()[0].actif);
    EXPECT_TRUE(p.champs.Lignes()[0].surbrillance);
    // The area shown comes from the boundary record stored under the pressed field, not from the
    // field record.
    p.champs.Appuyer(Index(p, "Champ 10"));
    EXPECT_EQ(p.champs.TextSurface(), "Surface : 12.5 Hectares");
    EXPECT_TRUE(p.champs.Lignes()[0].actif); // still marked after pressing another row
}

TEST_F(PagesChampsTest, EditionRenommeLeDossierEtGardeLOrigine)
{
    PagesChamps p;
    Localisation::Latitude(45.0);
    Localisation::Longitude(4.0);
    ASSERT_TRUE(Creer(p, "Avant"));
    // Serves as the name already taken, and becomes the active field in place of \"Avant\".
    ASSERT_TRUE(Creer(p, "Autre"));
    p.champs.Initialisation();
    p.champs.Appuyer(Index(p, "Avant"));
    Localisation::Latitude(46.0); // the receiver moved since the field was made
    p.champs.OnModifierChamp();
    EXPECT_TRUE(p.ajChamp.Modifier());
    EXPECT_EQ(p.ajChamp.InputNom(), "Avant");

    // Onto another field's name: refused, nothing renamed.
    p.ajChamp.InputNom("Autre");
    alertes.clear();
    EXPECT_FALSE(p.ajChamp.Valider());
    EXPECT_EQ(alertes.size(), 1u);
    EXPECT_TRUE(Existe("Champs/Avant/Avant_Champ.bin"));

    p.ajChamp.InputNom("Apres");
    ASSERT_TRUE(p.ajChamp.Valider());
    EXPECT_FALSE(Existe("Champs/Avant"));
    // The record's file name carries the field's name, so a rename has to change the file as well
    // as the folder.
    EXPECT_FALSE(Existe("Champs/Apres/Avant_Champ.bin"));
    auto champ = SauvegardesBinaireGenerique::ChargerObjet<Champ>("Champs/Apres", "Apres");
    ASSERT_TRUE(champ);
    // Still the latitude at creation, not the 46.0 of the receiver at the time of the edit:
    // coverage and boundaries are placed relative to this origin.
    EXPECT_EQ(champ->refLatitude, 45.0);
    // Validating an edit activates the edited field, although \"Autre\" was active until then.
    EXPECT_EQ(CanvasChamps::ChampActif()->nom, "Apres");

    // Opening for a new field after an edit starts in the new mode with the default name.
    p.ajChamp.OuvrirNouveau();
    EXPECT_FALSE(p.ajChamp.Modifier());
    EXPECT_EQ(p.ajChamp.InputNom(), "07-04-26_9:5");
}

TEST_F(PagesChampsTest, SuppressionOuiNonEtChampActifProtege)
{
    PagesChamps p;
    ASSERT_TRUE(Creer(p, "Garde"));
    ASSERT_TRUE(Creer(p, "Jete"));
    // A record whose name differs from its folder: the listed folder goes, nothing else.
    Champ etrange;
    // The empty name makes the difference visible: a path built from it would be Champs itself,
    // with every field in it.
    etrange.nom = "";
    SauvegardesBinaireGenerique::SauvegardeObjet(etrange, "Champs/Vide", "Vide", true);
    p.champs.RecupListeChamps();

    // The active field ("Jete") cannot be deleted.
    p.champs.Appuyer(Index(p, "Jete"));
    p.champs.OnClickSupprimer();
    Frames(2);
    ASSERT_EQ(alertes.size(), 1u);
    EXPECT_EQ(alertes[0], "Le champ actif ne peut pas être supprimé.");
    EXPECT_TRUE(Existe("Champs/Jete"));

    p.champs.Appuyer(Index(p, "Garde"));
    reponses = {-1};
    p.champs.OnClickSupprimer();
    Frames(2);
    // Only one question so far, so the refusal for the active field came without asking.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Voulez vous vraiment supprimer le champ << Garde >> ?");
    EXPECT_TRUE(Existe("Champs/Garde"));
    // Declining keeps the row selected, whereas the confirmed deletion below clears the selection.
    EXPECT_EQ(p.champs.ChampSelect()->nom, "Garde");

    reponses = {1};
    p.champs.OnClickSupprimer();
    Frames(2);
    EXPECT_FALSE(Existe("Champs/Garde"));
    EXPECT_FALSE(p.champs.ChampSelect());
    // The row with the empty name comes last, as its folder \"Vide\" does after \"Jete\".
    EXPECT_EQ(Noms(p), (std::vector<std::string>{"Jete", ""}));

    p.champs.Appuyer(Index(p, ""));
    reponses = {1};
    p.champs.OnClickSupprimer();
    Frames(2);
    EXPECT_FALSE(Existe("Champs/Vide"));
    // The other field is still there, so the deletion went by folder and not by the empty name.
    EXPECT_TRUE(Existe("Champs/Jete/Jete_Champ.bin"));
}

TEST_F(PagesChampsTest, ValiderSansSelectionEtRetour)
{
    PagesChamps p;
    int menus = 0;
    p.champs.afficherMenuDemarrage = [&menus] { ++menus; };
    p.champs.OnValiderCklick();
    ASSERT_EQ(alertes.size(), 1u);
    EXPECT_EQ(alertes[0], "Aucun champ sélectionné.");
    p.champs.OnModifierChamp();
    EXPECT_EQ(alertes.back(), "Aucune champ n'est sélectionner.");
    // Shown first, so that the check after the return proves the page was hidden by it.
    p.champs.Visible(true);
    p.champs.OnClickRetour(false);
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(p.champs.Visible());
}

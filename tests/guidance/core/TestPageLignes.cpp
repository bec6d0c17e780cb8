/*
 * Exercises a PageLignes page by pressing its buttons and answering its dialogs, then reading back
 * what changed. The fixture builds the page on fake dialogs, fake scene objects and a recording
 * display, places the tractor through Localisation and advances time with Frames. Results are
 * checked in three places: the page's own fields, the static state of CanvasLignes, and the
 * records stored under the save root. That static state outlives a test, so it is reset both
 * before and after each one. Questions and loads finish on later frames, so a test has to run
 * frames after a press or an answer before it checks the outcome.
 */
#include "AfficheurEnregistreur.h"
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "Champ.h"
#include "FauxEcranLignes.h"
#include "Localisation.h"
#include "Log.h"
#include "OutilGuidage.h"
#include "PageLignes.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestSauvegardes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
namespace fs = std::filesystem;

// The active field "F"'s line folders, under the save root.
const std::string DossierDroitesF = "Champs/F/Lignes/LignesDroite";
// The two folder names are relative to the save root and hold the field name "F"; SetUp must give
// the active field that same name, or the helpers below would read folders the page does not
// write.
const std::string DossierCourbesF = "Champs/F/Lignes/LignesCourbe";

// Fills CanvasLignes::tournieres where a test only needs that pointer to be non-null. Both
// overrides do nothing, so it has no influence on the lines beyond being there.
class EnsembleFactice : public IEnsembleLignes
{
public:
    void InitialisationLignes() override {}
    void TrieListe(const Vector3d&) override {}
};

// Owns the page and everything the page points to, and offers short helpers for driving,
// recording, loading and reading back. In these tests z grows towards the north and x towards the
// east, so a line moved to the left of a tractor driving north gets a smaller x.
class TestPageLignes : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        // The base class is set up first and torn down last, so the save root it provides
        // surrounds everything done here.
        TestSauvegardes::SetUp();
        CanvasLignes::Reinitialiser();
        CanvasChamps::Reinitialiser();
        Localisation::Reinitialiser();
        BarreDecalage::Reinitialiser();
        AutoGuidage::Autoguidage = false;
        // A working width of 4 m matches the default width of the loading helpers, so a line
        // loaded with the defaults gets no border shift.
        outil.largeurTravail = 4.0;
        outil.VitesseGauche(2.0);
        outil.VitesseDroite(2.0);
        // The lambda reads avecOutil at each call, so a test can take the tool away after SetUp by
        // clearing the flag. It hands out a pointer into the fixture and captures this, so it must
        // not be called once the fixture is gone; TearDown resets OutilGuidage for that reason.
        OutilGuidage::outilActif = [this]() -> const Outil* { return avecOutil ? &outil : nullptr; };
        auto champ = std::make_shared<Champ>();
        champ->nom = "F";
        CanvasChamps::ChampActif(champ);
        Localisation::Forward({0, 0, 1});
        // Built last, when the tool, the active field and the heading are already in place. The
        // null format is the default here; a test that needs the tablet's number format calls
        // Creer again.
        Creer(nullptr);
    }
    void TearDown() override
    {
        // The page goes first, while the static state and the fakes it points to still exist.
        page.reset();
        CanvasLignes::Reinitialiser();
        CanvasChamps::Reinitialiser();
        OutilGuidage::Reinitialiser();
        BarreDecalage::Reinitialiser();
        Localisation::Reinitialiser();
        AutoGuidage::Autoguidage = false;
        TestSauvegardes::TearDown();
    }

    // Replaces the page while keeping the fakes and the static state, so a test that wants a clean
    // start must also reset CanvasLignes and the dialogs itself. The format is kept as a raw
    // pointer and has to outlive the page.
    void Creer(const IFormatNombres* format)
    {
        // Destroys the old page before the new one is constructed. Without this line the
        // assignment below would build the second page while the first was still alive.
        page.reset();
        PageLignes::Liens l;
        l.dialogues = &dialogues;
        l.objets = &objets;
        l.format = format;
        // Drops the headland set directly and ignores both flags, so these tests cannot tell which
        // flag values the page passed.
        l.supprimerTourniere = [](bool, bool) { CanvasLignes::tournieres.reset(); };
        l.couperAutoguidage = [] { AutoGuidage::Autoguidage = false; };
        page = std::make_unique<PageLignes>(&afficheur, l);
    }

    static void Aller(const Vector3d& p) { Localisation::PositionLocale(p); }
    // Turns seconds into frames of 10 ms: 0.15 s gives 15 frames. Rounding matters because a
    // product such as 0.29 * 100 falls just under 29 in floating point and a plain cast would lose
    // a frame.
    static void Secondes(double s) { Frames(static_cast<int>(std::lround(s * 100.0)), 0.01); }

    fs::path Dossier(const std::string& genre) const { return Racine() / "Champs" / "F" / "Lignes" / genre; }
    // Path of the file behind DerniereDroite: the storage key, an underscore, then the type name.
    // It is spelled out by hand so that tests can check for the file's existence or write broken
    // content into it, and it must follow the key used there.
    fs::path ParamDroite() const { return Dossier("LignesDroite") / "LignesDroiteParam_LigneDroite.bin"; }
    fs::path ParamCourbe() const { return Dossier("LignesCourbe") / "LignesCourbeParam_LigneC.bin"; }
    static std::vector<LigneDroite> Droites()
    {
        // Loads from storage at each call and returns a separate vector, so editing the result
        // changes nothing on disk until it is saved again.
        return SauvegardesBinaireGenerique::ChargerListe<LigneDroite>(DossierDroitesF, "LignesDroite");
    }
    static std::vector<LigneC> Courbes()
    {
        return SauvegardesBinaireGenerique::ChargerListe<LigneC>(DossierCourbesF, "LignesCourbe");
    }
    // The field's last-used lines as stored.
    static std::optional<LigneDroite> DerniereDroite()
    {
        // Gives an empty optional when there is no last-used line to return, so tests assert on it
        // before reading its fields.
        return SauvegardesBinaireGenerique::ChargerObjet<LigneDroite>(DossierDroitesF, "LignesDroiteParam");
    }
    static std::optional<LigneC> DerniereCourbe()
    {
        return SauvegardesBinaireGenerique::ChargerObjet<LigneC>(DossierCourbesF, "LignesCourbeParam");
    }

    // A new straight line from a to b, the save question left pending.
    void LigneDroiteAB(const Vector3d& a, const Vector3d& b)
    {
        // The tractor is placed before each press, as B is judged at the position held when it is
        // pressed. The points a and b must be at least 1 m apart; closer than that, B is refused
        // and no save question follows.
        page->NouvelleLigne(PageLignes::Genre::droite);
        Aller(a);
        page->BoutonA();
        Frames(2);
        Aller(b);
        page->BoutonB();
        Frames(1);
    }
    // The same, its save question answered no.
    void LigneDroiteNonSauvee(const Vector3d& a, const Vector3d& b)
    {
        LigneDroiteAB(a, b);
        // The answer -1 means no and 1 means yes. The line stays active after the no but is still
        // unsaved, so a later save request asks again.
        dialogues.Repondre(-1);
        Frames(1);
    }

    // A recorded curve driven along a quarter arc of radius 30 m, frame by frame.
    void CourbeArc(PageLignes::Genre genre = PageLignes::Genre::courbe)
    {
        page->NouvelleLigne(genre);
        Aller({0, 0, 0});
        page->BoutonA();
        for (int i = 1; i <= 200; ++i)
        {
            // The arc is centred on (30, 0, 0) and runs from the origin to (30, 0, 30). Each of
            // the 200 steps turns 0.45 degrees, about 0.24 m of travel, with one frame per step so
            // the recording sees every position. Only the position changes; the heading in
            // Localisation stays as SetUp left it.
            const double t = i / 200.0 * M_PI / 2;
            Aller({30.0 - 30.0 * std::cos(t), 0, 30.0 * std::sin(t)});
            Frames(1);
        }
        page->BoutonB();
        Frames(1);
    }

    // A saved record, straight or curved, made active the way the Valider button does.
    void Valider(std::shared_ptr<LigneDroite> d, std::shared_ptr<LigneC> c)
    {
        (d ? d->save : c->save) = true;
        // Exactly one of d and c must be set: with both null the line above would dereference a
        // null curve. Marking the record as saved beforehand is what keeps the page from asking to
        // save it later.
        page->ligneDroiteSelect = d;
        page->ligneCourbeSelect = c;
        page->chargerLesLignesDroite = d != nullptr;
        page->DemarrerValidation(false);
        // Validation takes effect after a delay of about 0.1 s, so 20 frames are run to have the
        // line active when the helper returns.
        Secondes(0.2);
    }
    void ChargerCourbe(std::vector<Vector3d> points, double largeur = 4.0, std::string bordure = "bordure")
    {
        // The default border value "bordure" names neither side, so the curve is loaded where its
        // points are, whatever its width.
        Valider(nullptr, std::make_shared<LigneC>("C", std::move(points), largeur, std::move(bordure), 1));
    }
    void ChargerDroite(const Vector3d& a, const Vector3d& b, double largeur = 4.0, std::string bordure = "bordure")
    {
        Valider(std::make_shared<LigneDroite>("D", a, b, largeur, std::move(bordure), 0), nullptr);
    }
    // Points 10 m apart on x = 0, by default 11 of them from z = 0 to z = 100. A curve that is
    // really straight makes a sideways shift readable as a plain change of x.
    static std::vector<Vector3d> DroiteNord(int n = 11)
    {
        std::vector<Vector3d> p;
        for (int i = 0; i < n; ++i)
            p.push_back({0, 0.2, 10.0 * i});
        return p;
    }

    // The page holds raw pointers to the dialogs, the objects, the format and the display. They
    // are declared before it, so they are destroyed after it even if TearDown did not run to its
    // end.
    Outil outil;
    bool avecOutil = true;
    FauxDialogues dialogues;
    FauxObjets objets;
    FormatFrancais francais;
    AfficheurEnregistreur afficheur;
    std::unique_ptr<PageLignes> page;
};

TEST_F(TestPageLignes, NouvelleLigneSansOutilNeChangeRien)
{
    // Works although SetUp has already run, because the tool lambda looks at this flag when it is
    // called.
    avecOutil = false;
    page->NouvelleLigne(PageLignes::Genre::droite);
    Frames(1);
    EXPECT_TRUE(dialogues.AAlerte("Aucun outil sélectionner."));
    EXPECT_FALSE(page->btnA);
    EXPECT_FALSE(page->lignesDroite);
}

TEST_F(TestPageLignes, LigneDroiteRefuseeSousUnMetreAccepteeAUnMetrePuisNommee)
{
    page->NouvelleLigne(PageLignes::Genre::droite);
    EXPECT_TRUE(page->btnA);
    Aller({0, 0, 0});
    page->BoutonA();
    Frames(2);
    // 0.9 m is just under the limit. The refusal must leave the recording as it was: B still
    // offered, the set not armed and the preview routine still running, so that the driver can go
    // on and press again.
    Aller({0, 0, 0.9});
    page->BoutonB();
    EXPECT_TRUE(dialogues.AAlerte("Vous devez avancer pour faire une ligne droite."));
    EXPECT_TRUE(page->btnB);
    EXPECT_FALSE(page->lignesDroite->Arme());
    EXPECT_EQ(page->Routines().Nombre(), 1u) << "the preview goes on";

    // Exactly 1.0 m is accepted, so the limit itself belongs to the permitted range.
    Aller({0, 0, 1.0});
    page->BoutonB();
    Frames(1);
    ASSERT_TRUE(CanvasLignes::ligneDroiteActive);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_FALSE(page->btnB);
    EXPECT_TRUE(page->panneauDecalage);
    auto param = DerniereDroite();
    ASSERT_TRUE(param);
    // The last-used line is stored as soon as B is accepted, before the save question is answered,
    // under a default name and with save still false.
    EXPECT_EQ(param->nom, "Ligne_Droite");
    EXPECT_FALSE(param->save);
    EXPECT_EQ(page->textNomLignePrincipal, "Ligne_Droite");
    ASSERT_EQ(dialogues.questions.size(), 1u);
    EXPECT_EQ(dialogues.questions[0], "Voulez-vous sauvegarder la ligne ?");

    dialogues.Repondre(1);
    Frames(1);
    ASSERT_TRUE(page->sauvegardeLignes.visible);
    EXPECT_TRUE(page->onglets.visible);
    page->sauvegardeLignes.inputNomLigne = "Rang 1";
    page->sauvegardeLignes.ChoisirBordure("gauche");
    // Writes the record at once but only schedules its loading, which is why the list already
    // holds "Rang 1" while the active line still has its default name.
    page->sauvegardeLignes.Valider();
    EXPECT_FALSE(page->sauvegardeLignes.visible);
    auto droites = Droites();
    ASSERT_EQ(droites.size(), 1u);
    EXPECT_EQ(droites[0].nom, "Rang 1");
    EXPECT_EQ(droites[0].bordure, "gauche");
    EXPECT_TRUE(droites[0].save);
    EXPECT_EQ(CanvasLignes::ligneDroiteActive->nom, "Ligne_Droite") << "loaded only 0.1 s later";

    // 11 frames of 10 ms, the first whole frame past the 0.1 s delay.
    Secondes(0.11);
    ASSERT_TRUE(CanvasLignes::ligneDroiteActive);
    EXPECT_EQ(CanvasLignes::ligneDroiteActive->nom, "Rang 1");
    EXPECT_TRUE(CanvasLignes::LigneValide);
    param = DerniereDroite();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->nom, "Rang 1");
    EXPECT_TRUE(param->save);
    EXPECT_FALSE(fs::exists(ParamCourbe()));
    page->Rafraichir();
    ASSERT_EQ(page->rangs.size(), 1u);
    EXPECT_EQ(page->rangs[0].etat, "ACTIF");
}

TEST_F(TestPageLignes, NomVideSansBordureOuDejaPrisLaisseLeDialogueOuvert)
{
    LigneDroiteAB({0, 0, 0}, {0, 0, 10});
    dialogues.Repondre(1);
    Frames(1);
    auto& dlg = page->sauvegardeLignes;
    ASSERT_TRUE(dlg.visible);
    // A name made only of spaces counts as missing, and the name is checked before the border.
    dlg.inputNomLigne = "  ";
    dlg.Valider();
    EXPECT_TRUE(dialogues.AAlerte("Le nom de la ligne est incorrect"));
    dlg.inputNomLigne = "R";
    // "bordure" is the value of a line without a chosen side. It is valid in a record but refused
    // here, where left or right has to be picked.
    dlg.bordure = "bordure";
    dlg.Valider();
    EXPECT_TRUE(dialogues.AAlerte("Définissez une bordure Gauche ou Droite !"));
    EXPECT_TRUE(dlg.visible);
    EXPECT_TRUE(Droites().empty());

    // Written straight to storage, behind the page's back, so the duplicate check has to look at
    // the stored records. The size check afterwards shows that the refused name added nothing.
    LigneDroite deja("R", {}, {0, 0, 5}, 4, "droite", 0);
    SauvegardesBinaireGenerique::SauvegardeObjet(deja, DossierDroitesF, "LignesDroite");
    dlg.ChoisirBordure("droite");
    dlg.Valider();
    EXPECT_TRUE(dialogues.AAlerte("Ce nom de ligne existe déjà."));
    EXPECT_TRUE(dlg.visible);
    EXPECT_EQ(Droites().size(), 1u);
}

TEST_F(TestPageLignes, CourbeNonSauveePuisNouvelleLigneDroite)
{
    for (int reponse : {1, -1})
    {
        SCOPED_TRACE(reponse);
        CanvasLignes::Reinitialiser();
        // Assigned in place, so the address held by the page stays valid. Emptying the questions
        // and alerts makes back() and AAlerte speak about this turn alone.
        dialogues = {};
        Creer(nullptr);
        CourbeArc();
        dialogues.Repondre(-1); // the question after B
        Frames(2);
        ASSERT_TRUE(CanvasLignes::ligneCourbeActive);
        // Set against the facts on purpose: the list shows straight lines while the active line is
        // a curve. A yes must follow the active line and switch this flag back to false.
        page->chargerLesLignesDroite = true;

        page->NouvelleLigne(PageLignes::Genre::droite);
        Frames(1);
        ASSERT_EQ(dialogues.questions.back(), "Des lignes sont déjà créées !\r\nVoulez-vous les sauvegarder ?");
        dialogues.Repondre(reponse);
        Frames(2);
        // Yes leads to a second question and then to the naming dialog, with the curve kept and no
        // straight line begun. No drops the curve and goes directly to recording the straight
        // line.
        if (reponse == 1)
        {
            ASSERT_EQ(dialogues.questions.back(), "Voulez-vous sauvegarder la ligne ?");
            dialogues.Repondre(1);
            Frames(2);
            // The yes names the curve although straight lines were listed.
            EXPECT_TRUE(page->sauvegardeLignes.visible);
            EXPECT_FALSE(page->chargerLesLignesDroite);
            EXPECT_FALSE(dialogues.AAlerte("Aucune ligne droite à sauvegarder."));
            EXPECT_TRUE(CanvasLignes::ligneCourbeActive);
            EXPECT_FALSE(page->lignesDroite);
        }
        else
        {
            EXPECT_TRUE(page->btnA);
            EXPECT_TRUE(page->lignesDroite);
            EXPECT_FALSE(CanvasLignes::ligneCourbeActive);
            EXPECT_FALSE(page->lignesCourbe);
        }
    }
}

TEST_F(TestPageLignes, CourbeEnregistreeEnRoulantUnArc)
{
    CourbeArc();
    ASSERT_TRUE(CanvasLignes::ligneCourbeActive);
    const auto& pts = CanvasLignes::ligneCourbeActive->ligneEnCourbe3D;
    // Not every position driven has to be kept, so the test checks the shape instead of a count:
    // each kept point lies 30 m from the centre (30, 0), within 5 cm, and the last lies beyond z =
    // 20 on an arc that ends at z = 30.
    ASSERT_GE(pts.size(), 3u);
    for (const auto& p : pts)
        EXPECT_NEAR(std::hypot(p.x - 30.0, p.z), 30.0, 0.05) << "kept points lie on the arc driven";
    EXPECT_GT(pts.back().z, 20.0);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_TRUE(page->lignesCourbe->Arme());
    EXPECT_EQ(page->typeDecalage, PageLignes::TypeDeLigne::LigneEnCourbe);
    auto param = DerniereCourbe();
    ASSERT_TRUE(param);
    EXPECT_EQ(param->nom, "Ligne_Courbe");
    EXPECT_EQ(param->ligneEnCourbe3D.size(), pts.size());
    ASSERT_TRUE(objets.Dernier("B"));
    // Marker B stands on the last kept point, which may lie short of the place where B was
    // pressed.
    EXPECT_EQ(objets.Dernier("B")->position.z, pts.back().z);
}

TEST_F(TestPageLignes, BSansDeuxPointsGardesEstRefuseEtLEnregistrementContinue)
{
    page->NouvelleLigne(PageLignes::Genre::courbe);
    Aller({0, 0, 0});
    page->BoutonA();
    // Pressed without moving or running a frame, so fewer than two points have been kept. The
    // refusal must not stop the recording, which the next 100 steps of 0.3 m confirm.
    page->BoutonB();
    EXPECT_TRUE(dialogues.AAlerte("Vous devez avancer pour enregistrer la ligne."));
    EXPECT_TRUE(page->btnB);
    EXPECT_FALSE(CanvasLignes::ligneCourbeActive);
    for (int i = 1; i <= 100; ++i)
    {
        Aller({0, 0, 0.3 * i});
        Frames(1);
    }
    EXPECT_GE(page->lignesCourbe->ListePoints().size(), 2u) << "recording went on";
    page->BoutonB();
    EXPECT_TRUE(CanvasLignes::ligneCourbeActive);
}

TEST_F(TestPageLignes, UnCheminNEcritRien)
{
    // A path is activated like a curve but is not offered for saving: no question, no naming
    // dialog, and not even the Lignes folder is created.
    CourbeArc(PageLignes::Genre::chemin);
    Frames(2);
    EXPECT_TRUE(CanvasLignes::ligneCheminActive);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_TRUE(dialogues.questions.empty());
    EXPECT_FALSE(page->sauvegardeLignes.visible);
    EXPECT_FALSE(fs::exists(Racine() / "Champs" / "F" / "Lignes"));
    EXPECT_FALSE(objets.Dernier("Ligne_Simulation"));
}

TEST_F(TestPageLignes, ChangementDeChampRameneLaDerniereLigne)
{
    LigneDroite d("D", {0, 0, 0}, {0, 0, 50}, 4, "bordure", 0);
    LigneC c("C", DroiteNord(), 4, "bordure", 1);
    // Both kinds of last-used line are stored here, which forces a choice. The straight one is
    // loaded and the curve's file is removed, leaving one last-used line for the field.
    SauvegardesBinaireGenerique::SauvegardeObjet(d, DossierDroitesF, "LignesDroiteParam", true);
    SauvegardesBinaireGenerique::SauvegardeObjet(c, DossierCourbesF, "LignesCourbeParam", true);
    StockageValeursDivers pas;
    pas.decalageLigne = "25";
    SauvegardesBinaireGenerique::SauvegardeObjet(pas, "Parametres", "DecalageLigneParam", true);

    page->ChargerDernierreLigneUtiliser(CanvasChamps::ChampActif());
    EXPECT_EQ(page->inputDecalageLigne, "25");
    // Checks the delay from both sides: nothing is valid after 15 frames, and the line is in place
    // after 25.
    Secondes(0.15);
    EXPECT_FALSE(CanvasLignes::LigneValide);
    Secondes(0.1);
    ASSERT_TRUE(CanvasLignes::ligneDroiteActive) << "straight wins over curve";
    EXPECT_EQ(CanvasLignes::ligneDroiteActive->nom, "D");
    EXPECT_FALSE(CanvasLignes::ligneCourbeActive);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_FALSE(fs::exists(ParamCourbe()));
    EXPECT_TRUE(fs::exists(ParamDroite()));
}

TEST_F(TestPageLignes, ChangementDeChampSansFichierOuFichierVideOuIllisible)
{
    // The word "absent" is a marker for no file at all; the empty string creates an empty file.
    // The last content needs its explicit length of 4, because a string built from the literal
    // alone would stop at the first zero byte and hold a single byte.
    for (const std::string& contenu : {std::string("absent"), std::string(), std::string("\x05\0\0\0", 4)})
    {
        SCOPED_TRACE(contenu.size());
        // Emptied each turn, otherwise the message logged for the empty file would also satisfy
        // the check for the unreadable one.
        Log::Vider();
        fs::remove(ParamDroite());
        if (contenu != "absent")
        {
            fs::create_directories(ParamDroite().parent_path());
            std::ofstream(ParamDroite(), std::ios::binary) << contenu;
        }
        EXPECT_NO_THROW(page->ChargerDernierreLigneUtiliser(CanvasChamps::ChampActif()));
        Secondes(0.3);
        EXPECT_FALSE(CanvasLignes::LigneValide);
        EXPECT_FALSE(CanvasLignes::ligneDroiteActive);
        if (contenu != "absent")
        {
            EXPECT_TRUE(Log::Contient("Dernière ligne illisible"));
        }
    }
}

TEST_F(TestPageLignes, EffacerAvecTournieresGardeLaValidite)
{
    LigneDroiteAB({0, 0, 0}, {0, 0, 10});
    CanvasLignes::tournieres = std::make_shared<EnsembleFactice>();
    // Puts a followed pass in place by hand, so that the second deletion below has something to
    // clear.
    CanvasLignes::LigneEnCours = LigneVector3d{{{0, 0, 0}, {0, 0, 1}}, 0};
    // With a headland set present, dropping the line keeps the validity flag and the scene
    // objects, as there is still something to follow. Once the set is gone, the same call clears
    // the flag, the followed pass and the objects, and its second argument also removes the
    // last-used file.
    page->SupprimerLesLignes(true, false);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_FALSE(CanvasLignes::ligneDroiteActive);
    EXPECT_FALSE(page->lignesDroite);
    EXPECT_GT(objets.NombreEnfants(), 0);
    EXPECT_TRUE(fs::exists(ParamDroite())) << "last-used kept without supprimerDerniereLigne";

    CanvasLignes::tournieres.reset();
    page->SupprimerLesLignes(false, true);
    EXPECT_FALSE(CanvasLignes::LigneValide);
    EXPECT_TRUE(CanvasLignes::LigneEnCours.Points.empty()) << "steering must not follow the dropped pass";
    EXPECT_EQ(objets.NombreEnfants(), 0);
    EXPECT_FALSE(fs::exists(ParamDroite()));
    EXPECT_EQ(page->textNomLignePrincipal, "Aucune ligne");
}

TEST_F(TestPageLignes, ChargerUneLigneVideLaPasseSuivie)
{
    // A pass left over from an earlier line, 5 m to the east. Loading must empty it, or guidance
    // would hold on to a pass that does not belong to the new line.
    CanvasLignes::LigneEnCours = LigneVector3d{{{5, 0, 0}, {5, 0, 1}}, 3};
    ChargerDroite({0, 0, 0}, {0, 0, 50});
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_TRUE(CanvasLignes::LigneEnCours.Points.empty());
}

TEST_F(TestPageLignes, ListeTrieeSuppressionEtRenommageSurLeRangPresse)
{
    for (const char* nom : {"10", "9", "Bis", "Bis"})
        SauvegardesBinaireGenerique::SauvegardeObjet(LigneDroite(nom, {}, {0, 0, 5}, 4, "droite", 0),
                                                    DossierDroitesF, "LignesDroite");
    // Tell the two "Bis" apart by their width.
    auto l = Droites();
    // Storage order is "10", "9", "Bis", "Bis", so index 3 is the second "Bis". The name cannot
    // identify it, the width of 8 can.
    l[3].largeur = 8;
    SauvegardesBinaireGenerique::SauvegardeListe(l, DossierDroitesF, "LignesDroite");

    page->Rafraichir();
    ASSERT_EQ(page->rangs.size(), 4u);
    // The rows are sorted unlike the storage: "Bis", "Bis", "9", "10". Text order would put "10"
    // before "9", so numeric names are not compared as plain text. A row number is therefore no
    // index into the stored list.
    EXPECT_EQ(page->rangs[0].Nom(), "Bis");
    EXPECT_EQ(page->rangs[2].Nom(), "9");
    EXPECT_EQ(page->rangs[3].Nom(), "10");

    // Delete: no keeps, yes removes the pressed row's own record (the second "Bis").
    page->AppuiRang(1);
    EXPECT_TRUE(page->rangs[1].surbrillance);
    EXPECT_EQ(page->rangs[1].droite->largeur, 8);
    page->BoutonSupprimer();
    EXPECT_EQ(dialogues.questions.back(), "Voulez-vous vraiment supprimer la ligne << Bis >> ?");
    dialogues.Repondre(-1);
    Frames(1);
    EXPECT_EQ(Droites().size(), 4u);
    page->BoutonSupprimer();
    dialogues.Repondre(1);
    Frames(1);
    l = Droites();
    // The record of width 8 is gone and the "Bis" of width 4 remains, which shows that the
    // deletion went by the pressed row and not by the first matching name.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].nom, "Bis");
    EXPECT_EQ(l[2].largeur, 4);
    EXPECT_EQ(page->rangs.size(), 3u);

    // Rename the "9" row: its own record changes.
    page->AppuiRang(1);
    ASSERT_EQ(page->rangs[1].Nom(), "9");
    page->BoutonModifier();
    ASSERT_TRUE(page->sauvegardeLignes.visible);
    EXPECT_EQ(page->sauvegardeLignes.inputNomLigne, "9");
    EXPECT_EQ(page->sauvegardeLignes.bordure, "droite");
    page->sauvegardeLignes.inputNomLigne = "Bis";
    page->sauvegardeLignes.Valider();
    EXPECT_TRUE(dialogues.AAlerte("Ce nom de ligne existe déjà."));
    page->sauvegardeLignes.inputNomLigne = "Neuf";
    page->sauvegardeLignes.Valider();
    l = Droites();
    EXPECT_EQ(l[1].nom, "Neuf");
    EXPECT_FALSE(page->sauvegardeLignes.visible);
}

TEST_F(TestPageLignes, SansSelectionSupprimerEtRenommerRefusent)
{
    page->Rafraichir();
    page->BoutonSupprimer();
    EXPECT_TRUE(dialogues.AAlerte("Aucune ligne n'est sélectionnée."));
    page->BoutonValider();
    Secondes(0.2);
    // One alert comes from Supprimer and one from Valider, whose frames are run first so that a
    // delayed refusal is counted too.
    EXPECT_EQ(std::count(dialogues.alertes.begin(), dialogues.alertes.end(), "Aucune ligne n'est sélectionnée."), 2);

    // A line just made is selected but is no record of the list: renaming it is refused.
    SauvegardesBinaireGenerique::SauvegardeObjet(LigneDroite("Ligne_Droite", {}, {0, 0, 5}, 4, "droite", 0),
                                                DossierDroitesF, "LignesDroite");
    LigneDroiteNonSauvee({0, 0, 0}, {0, 0, 10});
    page->BoutonModifier();
    EXPECT_TRUE(dialogues.AAlerte("Aucune ligne sélectionnée pour modification."));
    EXPECT_FALSE(page->sauvegardeLignes.visible);
}

TEST_F(TestPageLignes, DialogueSauvegardeSuppression)
{
    auto& dlg = page->sauvegardesSuppression;
    std::vector<std::string> ordre;
    // Notes the state of the line at the moment coverage is deleted. The single expected entry
    // "couverture" proves both that the callback ran once and that the line had already been
    // dropped by then.
    dlg.supprimerTaches = [&] { ordre.push_back(CanvasLignes::LigneValide ? "couverture avant la ligne" : "couverture"); };
    // Opening the dialog clears both switches, so they have to be set again after each opening;
    // here they are set beforehand to make the clearing visible.
    dlg.interrupteurLignes = dlg.interrupteurTaches = true;
    dlg.OnClickSupprimer();
    EXPECT_FALSE(dlg.interrupteurLignes);
    EXPECT_FALSE(dlg.interrupteurTaches);
    EXPECT_EQ(dlg.textTitre, "Supprimer");

    LigneDroiteNonSauvee({0, 0, 0}, {0, 0, 10});
    dlg.interrupteurLignes = dlg.interrupteurTaches = true;
    dlg.Valider();
    EXPECT_EQ(ordre, std::vector<std::string>{"couverture"});
    EXPECT_FALSE(CanvasLignes::LigneValide);
    EXPECT_FALSE(fs::exists(ParamDroite()));
    EXPECT_FALSE(dlg.visible);

    // Save mode with nothing to save.
    dlg.OnClickSauvegardes();
    dlg.interrupteurLignes = dlg.interrupteurTaches = true;
    dlg.Valider();
    EXPECT_TRUE(dialogues.AAlerte("Aucune ligne en cours"));
    EXPECT_TRUE(dialogues.AAlerte("Aucune tâche en cours"));
    EXPECT_FALSE(page->onglets.visible);
}

TEST_F(TestPageLignes, SauvegardeDepuisLeDialogueQuiSeFermeMeneAuNommage)
{
    LigneDroiteNonSauvee({0, 0, 0}, {0, 0, 10});
    auto& dlg = page->sauvegardesSuppression;
    dlg.OnClickSauvegardes();
    dlg.interrupteurLignes = true;
    // The dialog closes at once, while the question appears on the next frame and the naming
    // dialog after the answer. The sequence must therefore keep running once the dialog that
    // started it is hidden.
    dlg.Valider();
    EXPECT_FALSE(dlg.visible);
    Frames(1);
    dialogues.Repondre(1);
    Frames(2);
    EXPECT_TRUE(page->sauvegardeLignes.visible);
}

TEST_F(TestPageLignes, DecalageDeBordureAuChargement)
{
    struct Cas
    {
        double largeur;
        const char* bordure;
        double dx;
    };
    // A 6 m line on a 4 m implement moves 1 m towards its border side.
    for (const Cas& c : {Cas{6, "droite", 1.0}, Cas{6, "gauche", -1.0}, Cas{6, "bordure", 0.0}, Cas{4, "droite", 0.0}})
    {
        SCOPED_TRACE(c.bordure + std::to_string(c.largeur));
        // The move equals half the difference in width, (6 - 4) / 2 = 1 m, positive x for the
        // right border and negative for the left. With equal widths or no chosen side nothing
        // moves. This shift is not the driver's own, so the label stays at 0 cm.
        ChargerDroite({0, 0, 0}, {0, 0, 50}, c.largeur, c.bordure);
        ASSERT_TRUE(page->lignesDroite);
        EXPECT_NEAR(page->lignesDroite->PointA().x, c.dx, 1e-9);
        EXPECT_NEAR(page->lignesDroite->PointB().x, c.dx, 1e-9);
        EXPECT_EQ(CanvasLignes::ligneDroiteActive->nom, "D");
        EXPECT_EQ(page->textDistanceDeclageLigne, "Décalage de 0 cm");
    }
}

TEST_F(TestPageLignes, DeuxDecalagesAGaucheSuivantLeSensDeConduite)
{
    // The button follows the driver while the label follows the line. Driving north, two presses
    // of 10 cm to the left give x = -0.2 and "-20 cm"; driving south the same presses give x =
    // +0.2 and "20 cm".
    for (double sens : {1.0, -1.0})
    {
        SCOPED_TRACE(sens);
        Localisation::Forward({0, 0, sens});
        ChargerDroite({0, 0, 0}, {0, 0, 50});
        page->inputDecalageLigne = "10";
        page->BoutonDecalageGauche();
        EXPECT_EQ(page->textDistanceDeclageLigne, sens > 0 ? "Décalage de -10 cm" : "Décalage de 10 cm");
        page->BoutonDecalageGauche();
        EXPECT_EQ(page->textDistanceDeclageLigne, sens > 0 ? "Décalage de -20 cm" : "Décalage de 20 cm");
        // The driver's left: west driving north, east driving south.
        EXPECT_NEAR(page->lignesDroite->PointA().x, -0.2 * sens, 1e-9);
        EXPECT_NEAR(page->lignesDroite->PointB().x, -0.2 * sens, 1e-9);
        EXPECT_EQ(CanvasLignes::ligneDroiteActive->nom, "D") << "a shift keeps the record";
        // The step typed is stored, not the accumulated shift: "10" after two presses, although
        // the line has moved 20 cm.
        auto stocke = SauvegardesBinaireGenerique::ChargerObjet<StockageValeursDivers>("Parametres", "DecalageLigneParam");
        ASSERT_TRUE(stocke);
        EXPECT_EQ(stocke->decalageLigne, "10");
    }
}

TEST_F(TestPageLignes, PasDeDecalageLuAuFormatDeLaTablette)
{
    Creer(&francais);
    struct Cas
    {
        const char* texte;
        const char* alerte; // nullptr: accepted or silent
        bool deplace;
    };
    // 500 is the largest step accepted and 0 is already too small; both refusals raise an alert.
    // Text that the French format cannot read, "abc" or "2.5" with a point, is ignored silently,
    // while "2,5" is accepted.
    for (const Cas& c : {Cas{"500", nullptr, true}, Cas{"500,5", "Décalage trop important, maximum 500 cm", false},
                         Cas{"0", "Décalage trop faible, ne peut pas être inférieur à 0 cm", false},
                         Cas{"abc", nullptr, false}, Cas{"2.5", nullptr, false}, Cas{"2,5", nullptr, true}})
    {
        SCOPED_TRACE(c.texte);
        dialogues.alertes.clear();
        // Reloading puts the line back on x = 0 each turn, so the exact comparison with 0.0 below
        // tells whether this one press moved it.
        ChargerDroite({0, 0, 0}, {0, 0, 50});
        page->inputDecalageLigne = c.texte;
        page->BoutonDecalageDroite();
        EXPECT_EQ(page->lignesDroite->PointA().x != 0.0, c.deplace);
        if (c.alerte)
        {
            EXPECT_TRUE(dialogues.AAlerte(c.alerte));
        }
        else
        {
            EXPECT_TRUE(dialogues.alertes.empty());
        }
    }
    // Left by the last case, and written with the comma of the same format that read it.
    EXPECT_EQ(page->textDistanceDeclageLigne, "Décalage de 2,5 cm");
}

TEST_F(TestPageLignes, CourbeDecaleeDeTrenteEtVingtPuisSauveeTelleQueSuivie)
{
    ChargerCourbe(DroiteNord());
    Aller({0, 0, 25});
    CanvasLignes::TrieListe({0, 0, 25});
    CanvasLignes::TrieListe({0, 0, 25});
    page->inputDecalageLigne = "30";
    page->BoutonDecalageGauche();
    page->inputDecalageLigne = "20";
    page->BoutonDecalageGauche();
    ASSERT_TRUE(page->lignesCourbe);
    // Read only after both shifts, so it describes the curve as it is now followed. The steps of
    // 30 and 20 cm add up to 0.5 m west.
    const auto& ext = page->lignesCourbe->LigneDeReferenceExtention();
    ASSERT_TRUE(ext);
    // Skips the first and last points, which are added beyond the curve's own ends. Point i here
    // therefore corresponds to point i - 1 of the record, as with Points[4] and ligneEnCourbe3D[3]
    // further down.
    for (std::size_t i = 1; i + 1 < ext->Points.size(); ++i)
        EXPECT_NEAR(ext->Points[i].x, -0.5, 1e-3);
    EXPECT_EQ(CanvasLignes::ligneCourbeActive->ligneEnCourbe3D[0].x, 0.0) << "the record keeps its points";
    EXPECT_EQ(page->textDistanceDeclageLigne, "Décalage de -50 cm");
    // The markers at the shifted curve's own ends, not at its two added end points.
    ASSERT_TRUE(objets.Dernier("A") && objets.Dernier("B"));
    EXPECT_NEAR(objets.Dernier("A")->position.z, ext->Points[1].z, 1e-9);
    EXPECT_NEAR(objets.Dernier("B")->position.z, ext->Points[ext->Points.size() - 2].z, 1e-9);

    // Saving stores the curve followed.
    page->BoutonSauvegarder();
    Frames(1);
    ASSERT_TRUE(page->sauvegardeLignes.visible);
    page->sauvegardeLignes.inputNomLigne = "Décalée";
    page->sauvegardeLignes.Valider();
    auto courbes = Courbes();
    ASSERT_EQ(courbes.size(), 1u);
    // The stored curve has as many points as the one loaded, so the two added end points are not
    // saved with it.
    ASSERT_EQ(courbes[0].ligneEnCourbe3D.size(), DroiteNord().size());
    EXPECT_NEAR(courbes[0].ligneEnCourbe3D[3].x, -0.5, 1e-3);
    Secondes(0.2);
    ASSERT_TRUE(page->lignesCourbe);
    // The saved curve is loaded again after the delay. Its points already include the shift, so it
    // must stay at -0.5 and neither return to 0 nor move by another 0.5.
    EXPECT_NEAR(page->lignesCourbe->LigneDeReferenceExtention()->Points[4].x, -0.5, 1e-3) << "no jump back";
}

TEST_F(TestPageLignes, DecalageImpossibleGardeLaCourbe)
{
    // A closed loop has no parallel line.
    std::vector<Vector3d> boucle;
    // 37 points at steps of 10 degrees on a circle of 20 m radius; the last one falls on the first
    // and closes the loop.
    for (int i = 0; i <= 36; ++i)
        boucle.push_back({20 * std::sin(i * M_PI / 18), 0.2, 20 * std::cos(i * M_PI / 18)});
    ChargerCourbe(boucle);
    ASSERT_TRUE(page->lignesCourbe);
    // Keeping a shared pointer to the set also keeps it alive, so equality later on really means
    // the same object and not a new one at a reused address.
    auto set = page->lignesCourbe;
    page->inputDecalageLigne = "30";
    page->BoutonDecalageGauche();
    EXPECT_TRUE(dialogues.AAlerte("Décalage impossible"));
    EXPECT_EQ(page->lignesCourbe, set);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    // The refused 30 cm must not remain in the running total, or the label and the next shift
    // would start from a movement that did not happen.
    EXPECT_EQ(page->distanceDecalageLigne, 0.0);
    EXPECT_EQ(page->textDistanceDeclageLigne, "Décalage de 0 cm");

    // Recentring it the same: the loop and its record stay.
    dialogues.alertes.clear();
    const auto record = CanvasLignes::ligneCourbeActive;
    // A place inside the loop and well away from it, so the recentring has a real distance to
    // cover and cannot end early as it does when the tractor is on the curve.
    Aller({3, 0, 5});
    page->BoutonRecentrage();
    EXPECT_TRUE(dialogues.AAlerte("Décalage impossible"));
    EXPECT_EQ(page->lignesCourbe, set);
    EXPECT_EQ(CanvasLignes::ligneCourbeActive, record);
    EXPECT_TRUE(fs::exists(ParamCourbe()));
}

TEST_F(TestPageLignes, RecentrageDUneLigneDroiteEtDUneCourbe)
{
    ChargerDroite({0, 0, 0}, {0, 0, 50});
    Aller({3.2, 0, 20});
    page->BoutonRecentrage();
    // The whole line moves sideways to pass through the tractor: both ends take x = 3.2. The
    // result counts as a new unsaved line, with a name other than "D" and a save question of its
    // own.
    EXPECT_NEAR(page->lignesDroite->PointA().x, 3.2, 1e-9);
    EXPECT_NEAR(page->lignesDroite->PointB().x, 3.2, 1e-9);
    ASSERT_TRUE(CanvasLignes::ligneDroiteActive);
    EXPECT_EQ(CanvasLignes::ligneDroiteActive->nom, "Ligne Droite");
    Frames(1);
    ASSERT_FALSE(dialogues.questions.empty());
    EXPECT_EQ(dialogues.questions.back(), "Voulez-vous sauvegarder la ligne ?");
    // Answered here so that no question is left pending when the curve is loaded; the count taken
    // below then rises only through the curve's recentring.
    dialogues.Repondre(-1);
    Frames(1);

    ChargerCourbe(DroiteNord());
    auto set = page->lignesCourbe;
    const auto questions = dialogues.questions.size();
    Aller({0, 0, 33});
    page->BoutonRecentrage();
    EXPECT_EQ(page->lignesCourbe, set) << "on the curve: nothing";
    // 2 m west of the curve. The set is replaced and runs at x = -2, while the record gets a new
    // name but keeps its points at x = 0.
    Aller({-2, 0, 33});
    page->BoutonRecentrage();
    ASSERT_NE(page->lignesCourbe, set);
    EXPECT_NEAR(page->lignesCourbe->LigneDeReferenceExtention()->Points[5].x, -2.0, 1e-3);
    EXPECT_EQ(CanvasLignes::ligneCourbeActive->nom, "Ligne Courbe");
    EXPECT_EQ(CanvasLignes::ligneCourbeActive->ligneEnCourbe3D[5].x, 0.0);
    Frames(1);
    EXPECT_EQ(dialogues.questions.size(), questions + 1);
}

// After a recentring, shifts move the line by exactly the shifts, curve or straight line.
TEST_F(TestPageLignes, RecentrageGardeParLesDecalagesSuivants)
{
    struct Pas
    {
        bool droite; // right button, else left
        double x;    // where the line runs afterwards
        const char* label;
    };
    // Driving north: the right button moves the line east, the left one west.
    const Pas pas[] = {{true, -1.9, "Décalage de 10 cm"}, {false, -2.0, "Décalage de 0 cm"},
                       {false, -2.1, "Décalage de -10 cm"}};
    for (bool courbe : {true, false})
    {
        SCOPED_TRACE(courbe ? "courbe" : "droite");
        if (courbe)
            ChargerCourbe(DroiteNord());
        else
            ChargerDroite({0, 0, 0}, {0, 0, 100});
        Aller({0, 0, 33});
        CanvasLignes::TrieListe({0, 0, 33});
        CanvasLignes::TrieListe({0, 0, 33});
        Aller({-2, 0, 33});
        page->BoutonRecentrage();
        Frames(1);
        // Recentring raises the save question; the no closes it, so the shifts that follow act on
        // an unsaved line.
        dialogues.Repondre(-1);
        Frames(1);
        // Fetches the set from the page at each call, because a shift or a recentring can put a
        // new one in its place.
        auto ligneX = [&] {
            return courbe ? page->lignesCourbe->LigneDeReferenceExtention()->Points[5].x
                          : page->lignesDroite->PointA().x;
        };
        ASSERT_NEAR(ligneX(), -2.0, 1e-3);
        for (const Pas& p : pas)
        {
            CanvasLignes::TrieListe({-2, 0, 33});
            CanvasLignes::TrieListe({-2, 0, 33});
            page->inputDecalageLigne = "10";
            if (p.droite)
                page->BoutonDecalageDroite();
            else
                page->BoutonDecalageGauche();
            EXPECT_NEAR(ligneX(), p.x, 1e-3);
            EXPECT_EQ(page->textDistanceDeclageLigne, p.label);
        }
    }
}

TEST_F(TestPageLignes, ParFrameMarqueursEtAutoguidageSansLigne)
{
    Localisation::Cap(42.0);
    AutoGuidage::Autoguidage = true;
    // With no line to follow, one frame is enough to switch automatic steering off. The same frame
    // passes the heading on to the scene objects. With a line loaded, steering stays on.
    page->Frame();
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_EQ(objets.cap, 42.0);
    ChargerDroite({0, 0, 0}, {0, 0, 50});
    AutoGuidage::Autoguidage = true;
    page->Frame();
    EXPECT_TRUE(AutoGuidage::Autoguidage);
}

TEST_F(TestPageLignes, BoutonSauvegarderOuvreLeNommageQuelleQueSoitLaReponse)
{
    // A saved line: no question; an unsaved one: asked, and the dialog opens on a no too.
    ChargerDroite({0, 0, 0}, {0, 0, 50});
    page->BoutonSauvegarder();
    Frames(1);
    EXPECT_TRUE(dialogues.questions.empty());
    EXPECT_TRUE(page->sauvegardeLignes.visible);
    // Closed before the second half, so that finding the dialog visible at the end proves it was
    // opened again.
    page->sauvegardeLignes.Fermer();

    LigneDroiteNonSauvee({0, 0, 0}, {0, 0, 10});
    page->BoutonSauvegarder();
    Frames(1);
    // The first of the two questions was asked when the line was made, the second by the save
    // button.
    ASSERT_EQ(dialogues.questions.size(), 2u);
    dialogues.Repondre(-1);
    Frames(2);
    EXPECT_TRUE(page->sauvegardeLignes.visible);
    // The dialog opens to create a record, not to rename an existing one.
    EXPECT_FALSE(page->sauvegardeLignes.ModeModifier);
}

TEST_F(TestPageLignes, ValiderUneCourbeRetireLesTournieres)
{
    // Starts with a headland set and a valid state already in place, so the test shows that
    // validating a curve removes the set and still ends with a valid line. The page and
    // CanvasLignes must then hold the same set object, not two equal ones.
    CanvasLignes::tournieres = std::make_shared<EnsembleFactice>();
    CanvasLignes::LigneValide = true;
    ChargerCourbe(DroiteNord());
    EXPECT_FALSE(CanvasLignes::tournieres);
    ASSERT_TRUE(CanvasLignes::ligneCourbeActive);
    EXPECT_EQ(CanvasLignes::lignesCourbe, page->lignesCourbe);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_TRUE(fs::exists(ParamCourbe()));
}

TEST_F(TestPageLignes, PauseEtRepriseDeLEnregistrement)
{
    page->NouvelleLigne(PageLignes::Genre::courbe);
    EXPECT_TRUE(page->btnPause);
    Aller({0, 0, 0});
    page->BoutonA();
    page->PlayPause();
    // The set reports true while it is recording and false while paused; the image index goes the
    // other way, 1 when paused and 0 when running. Each press flips both together.
    EXPECT_FALSE(page->lignesCourbe->PlayPause());
    EXPECT_EQ(page->imagePause, 1);
    page->PlayPause();
    EXPECT_TRUE(page->lignesCourbe->PlayPause());
    EXPECT_EQ(page->imagePause, 0);
}
} // namespace

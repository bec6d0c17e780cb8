/*
 * Drives AssistantOutil over an Outil record through its twelve pages, from the work type (0) to
 * the summary (11). Choices, typed fields, side buttons and the slider write into the record,
 * while the texts shown are read back through Contenu(). Opening a page can fill in defaults and
 * rebuild its texts, so the tests prepare the record before Ouvrir, or leave a page and come back
 * to it after changing the record. Saves, drawings and alerts go to callbacks that only count or
 * store them.
 */
#include "AssistantOutil.h"
#include "BancAssistant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct Banc : BancAssistant<AssistantOutil, Outil>
{
    // A second name for the base's pointer, valid because the base is built first. A copied bench
    // would still refer to the original's record, and the callbacks below capture this, so keep
    // each bench where it was created.
    std::shared_ptr<Outil>& o = r;
    int enregistrements = 0;
    int dessins = 0;
    std::vector<std::string> alertes;

    Banc()
    {
        auto& l = a.LiensAssistant();
        // The comma operator counts the call and then returns true, so each save reports success.
        l.enregistrer = [this](Outil&, bool, int) { return ++enregistrements, true; };
        l.initSectionOutil = [this](const std::shared_ptr<Outil>&) { ++dessins; };
        l.alerte = [this](const std::string&, const std::string& t) { alertes.push_back(t); };
    }
};
} // namespace

TEST(AssistantOutil, TableDeNavigation)
{
    using A = AssistantPages::ActionValider;
    // The new-record rows expect no validate action. The modify rows expect Sauvegarder, except on
    // the summary, page 11, where it is Aucune.
    VerifierNavigation<Banc>({
        {false, 0, CasNavigation::Rien, 0, "Type de travail", false, A::Aucune},
        {true, 6, CasNavigation::Suivant, 7, "Décalage outil", true, A::Sauvegarder},
        {true, 1, CasNavigation::Rien, 1, "Type d’attelage", false, A::Sauvegarder},
        {true, 2, CasNavigation::Rien, 2, "Type d’attelage", false, A::Sauvegarder},
        {false, 4, CasNavigation::Suivant, 5, "Protocole coupure automatique", true, A::Aucune},
        {true, 10, CasNavigation::Suivant, 11, "Résumé outil", false, A::Aucune},
    });
    Banc b;
    // One past the summary's index 11, so no page title applies. No record has been opened yet at
    // this point.
    b.a.CanvasActuel(12);
    EXPECT_EQ(b.a.Titre(), "Erreur");
    EXPECT_EQ(b.a.IndexResume(), 11);
    b.a.Ouvrir(b.o, 0);
    // Previous on the first page closes the wizard instead of moving, and saves nothing.
    b.a.Precedent();
    EXPECT_FALSE(b.a.Ouvert());
    EXPECT_EQ(b.enregistrements, 0);
}

TEST(AssistantOutil, PagesDeChoix)
{
    Banc b;
    b.a.Ouvrir(b.o, 0);
    EXPECT_EQ(b.Marque(b.a.Contenu().choix), -1);
    // On a new record a choice writes its value and moves on by itself, so the calls below walk
    // pages 0, 1, 2 and 3 without Suivant.
    b.a.Choisir(1);
    EXPECT_EQ(b.o->typeDeTravail, "Semis");
    EXPECT_EQ(b.o->indexTypeTravail, 1);
    EXPECT_EQ(b.a.CanvasActuel(), 1);
    b.a.Choisir(0);
    EXPECT_EQ(b.o->typeAttelageAvAr, "Arriere");
    ASSERT_EQ(b.a.CanvasActuel(), 2);
    b.a.Choisir(1); // "Tracte" cannot be pressed
    EXPECT_EQ(b.a.CanvasActuel(), 2);
    b.a.Choisir(0);
    EXPECT_EQ(b.o->typeAttelage, "Porte");
    // The third picture: the file name counts from 1 (Semoir3) while matCouleurs keeps the index
    // 2.
    b.a.Choisir(2);
    EXPECT_EQ(b.o->typeOutil, "Semoir");
    EXPECT_EQ(b.o->cheminImage, "Outils/Semoir3.png");
    EXPECT_EQ(b.o->matCouleurs, 2);
    EXPECT_EQ(b.a.CanvasActuel(), 4);
    EXPECT_EQ(b.o->marque, "Marque");
    b.a.Suivant();
    EXPECT_EQ(b.o->protocoleCoupureAuto, "Aucun");
    EXPECT_EQ(b.a.Contenu().titrePage, "Protocole Aucun");
    b.a.Choisir(4); // Radion reports its switches
    EXPECT_EQ(b.o->protocoleCoupureAuto, "Radion");
    EXPECT_TRUE(b.o->retourInfoCoupure);
    EXPECT_EQ(b.a.CanvasActuel(), 6);

    // Modify mode stays on the page; a stored "Tracte" shows marked with Next.
    Banc m;
    m.o->Modifier(true);
    m.o->typeAttelage = "Tracte";
    // An unlisted protocol is replaced by "Aucun" once page 5 has been opened; the end of this
    // test checks that.
    m.o->protocoleCoupureAuto = "Inconnu";
    m.o->retourInfoCoupure = false;
    m.a.Ouvrir(m.o, 2);
    EXPECT_EQ(m.Marque(m.a.Contenu().choix), 1);
    EXPECT_TRUE(m.a.BoutonSuivant());
    m.a.Precedent();
    m.a.Precedent();
    m.a.Choisir(0);
    EXPECT_EQ(m.a.CanvasActuel(), 0);
    m.a.Suivant();
    m.a.Suivant();
    m.a.Suivant(); // page 3, unknown work type: no pictures, no Next
    // Choisir(0) has just stored a listed work type, so page 3 still has entries here. The unknown
    // type comes with the next assignment and shows only after the page is left and opened again.
    EXPECT_TRUE(m.a.Contenu().choix.empty() == false);
    m.o->typeDeTravail = "Autre";
    m.a.Precedent();
    m.a.Suivant();
    EXPECT_TRUE(m.a.Contenu().choix.empty());
    EXPECT_FALSE(m.a.BoutonSuivant());
    // BoutonSuivant only tells whether the button is offered; calling Suivant still advances, here
    // from 3 to 4.
    m.a.Suivant();
    m.a.Suivant(); // page 5
    EXPECT_EQ(m.o->protocoleCoupureAuto, "Aucun");
    EXPECT_TRUE(m.o->retourInfoCoupure);
    // Entry 0 clears the switch feedback that opening the page had set, and modify mode keeps the
    // wizard on page 5.
    m.a.Choisir(0);
    EXPECT_FALSE(m.o->retourInfoCoupure);
    EXPECT_EQ(m.a.CanvasActuel(), 5);
}

TEST(AssistantOutil, LargeursEtSections)
{
    Banc b;
    b.o->marque = "Marque";
    b.o->protocoleCoupureAuto = "Radion";
    b.a.Ouvrir(b.o, 6);
    // Field 0 is the full width, 1 the working width, 2 the section count, and the section widths
    // follow from index 3.
    EXPECT_EQ(b.Champ(0), "12");
    EXPECT_EQ(b.Champ(1), "12");
    EXPECT_EQ(b.Champ(2), "1");
    ASSERT_EQ(b.a.Contenu().champs.size(), 4u);
    EXPECT_EQ(b.a.Contenu().champs[3].libelle, "Section 1");
    EXPECT_EQ(b.Champ(3), "12.000");
    ASSERT_EQ(b.o->sections.size(), 1u);
    EXPECT_DOUBLE_EQ(b.o->sections[0].largeurSection, 12.0);

    // The full width is copied to the working width and shared equally between the sections.
    b.a.ChampTermine(0, "18");
    EXPECT_DOUBLE_EQ(b.o->largeur, 18.0);
    EXPECT_EQ(b.Champ(1), "18.000");
    // 12 is above Radion's limit, so the count becomes 9, the field is rewritten and each section
    // gets 18 / 9 = 2 m.
    b.a.ChampModifie(2, "12");
    EXPECT_EQ(b.alertes.back(), "Le protocole Radion peut avoir entre 1 et 9 section(s).");
    EXPECT_EQ(b.o->nbSection, 9);
    EXPECT_EQ(b.Champ(2), "9");
    EXPECT_DOUBLE_EQ(b.o->sections[0].largeurSection, 2.0);
    // A count of 0 leaves the 9 sections as they are.
    b.a.ChampModifie(2, "0");
    EXPECT_EQ(b.o->nbSection, 9);
    b.a.ChampModifie(2, "3");
    b.a.ChampTermine(0, "6,5"); // a comma reads as a point
    EXPECT_DOUBLE_EQ(b.o->largeur, 6.5);
    b.a.ChampTermine(0, "12");
    // Section widths take a comma too; their sum becomes both widths; fields stay.
    b.a.ChampModifie(AssistantOutil::PremierChampSection, "3,5");
    EXPECT_DOUBLE_EQ(b.o->sections[0].largeurSection, 3.5);
    EXPECT_DOUBLE_EQ(b.o->largeur, 11.5);
    EXPECT_DOUBLE_EQ(b.o->largeurTravail, 11.5);
    EXPECT_EQ(b.Champ(0), "12");
    // A width that does not parse keeps custom sections.
    b.a.ChampTermine(0, "abc");
    EXPECT_DOUBLE_EQ(b.o->sections[0].largeurSection, 3.5);
    // The working width changes alone. The name built on leaving the page uses the full width,
    // hence 11,5 and not 11.
    b.a.ChampModifie(1, "11");
    EXPECT_DOUBLE_EQ(b.o->largeurTravail, 11.0);
    b.a.Suivant();
    EXPECT_EQ(b.o->nom, "Marque en 11,5 mètres");

    Banc s;
    s.o->protocoleCoupureAuto = "SulkyEconov";
    s.o->nbSection = 2;
    s.a.Ouvrir(s.o, 6);
    // Only 2 or 6 sections are accepted here, and 4 becomes 6.
    s.a.ChampModifie(2, "4");
    EXPECT_EQ(s.alertes.back(), "Le protocole SulkyEconov peut avoir uniquement 2 ou 6 section(s).");
    EXPECT_EQ(s.o->nbSection, 6);
    s.a.ChampModifie(2, "7.0");
    EXPECT_EQ(s.o->nbSection, 6);
}

TEST(AssistantOutil, DecalageDistanceChevauchementAnticipation)
{
    Banc b;
    b.o->largeur = 6.0;
    b.a.Ouvrir(b.o, 7);
    // A centred implement is stored as minus half its width: -6 / 2 = -3. Side offsets are added
    // to that value, right as plus and left as minus.
    EXPECT_DOUBLE_EQ(b.o->distOutilCentreVehicule, -3.0);
    EXPECT_TRUE(b.a.LignePointilles());
    EXPECT_EQ(b.a.TexteBanniere(), AssistantOutil::TexteDecalage);
    EXPECT_TRUE(b.a.Apercu());
    EXPECT_GT(b.dessins, 0);
    b.a.BoutonCote(2); // no action before a distance is typed
    EXPECT_DOUBLE_EQ(b.o->distOutilCentreVehicule, -3.0);
    b.a.ChampTermine(0, "1.5");
    EXPECT_DOUBLE_EQ(b.o->distOutilCentreVehicule, -3.0);
    // Right: -3 + 1.5 = -1.5. Left, just after: -3 - 1.5 = -4.5. The typed distance is kept
    // between the two presses.
    b.a.BoutonCote(2);
    EXPECT_DOUBLE_EQ(b.o->distOutilCentreVehicule, -1.5);
    b.a.BoutonCote(0);
    EXPECT_DOUBLE_EQ(b.o->distOutilCentreVehicule, -4.5);
    EXPECT_EQ(b.Champ(0), "1.500");
    b.a.BoutonCote(1);
    EXPECT_DOUBLE_EQ(b.o->distOutilCentreVehicule, -3.0);
    EXPECT_EQ(b.Champ(0), "0");

    // A stored implement 2 m to the left shows 2.000 with left marked.
    b.o->Modifier(true);
    // -5 - (-3) = -2, so 2 m to the left. Going back and forward makes page 7 read the record
    // again.
    b.o->distOutilCentreVehicule = -5.0;
    b.a.Precedent();
    b.a.Suivant();
    EXPECT_EQ(b.Champ(0), "2.000");
    EXPECT_EQ(b.Marque(b.a.Contenu().boutonsCote), 0);

    // Page 8, rear hitch.
    b.o->typeAttelageAvAr = "Arriere";
    b.a.Suivant();
    EXPECT_EQ(b.a.Vue(), AssistantOutil::VueDeclageArriere);
    EXPECT_EQ(b.a.TexteBanniere(), AssistantOutil::TexteDistance);
    // A typed distance is stored as negative. Side button 0 turns it positive, but the next typed
    // value is negative again.
    b.a.ChampTermine(0, "1.2");
    EXPECT_DOUBLE_EQ(b.o->distAttelagePtApplicataion, -1.2);
    b.a.BoutonCote(0);
    EXPECT_DOUBLE_EQ(b.o->distAttelagePtApplicataion, 1.2);
    b.a.ChampTermine(0, "0.8");
    EXPECT_DOUBLE_EQ(b.o->distAttelagePtApplicataion, -0.8);

    // Page 9: 90 % by default, whole percent from the slider.
    b.a.Suivant();
    EXPECT_FALSE(b.a.Banniere());
    EXPECT_FALSE(b.a.Apercu());
    EXPECT_EQ(b.a.Contenu().texteCurseur, "90 %");
    EXPECT_DOUBLE_EQ(b.o->chevauchement, 90.0);
    // The half percent is dropped: 72.5 is stored as 72.
    b.a.Curseur(72.5);
    EXPECT_DOUBLE_EQ(b.o->chevauchement, 72.0);

    // Page 10: limited to 0..5, the field keeps the typed text.
    b.a.Suivant();
    EXPECT_EQ(b.Champ(0), "0");
    b.a.ChampTermine(0, "7");
    b.a.ChampTermine(1, "-2");
    EXPECT_DOUBLE_EQ(b.o->anticipationCoupureOuverture, 5.0);
    EXPECT_DOUBLE_EQ(b.o->anticipationCoupureFermeture, 0.0);
    EXPECT_EQ(b.Champ(0), "7");
}

TEST(AssistantOutil, Resume)
{
    Banc b;
    b.o->nom = "Marque en 6 mètres";
    b.o->largeur = 6.0;
    b.o->distOutilCentreVehicule = -3.0; // centred
    b.o->distAttelagePtApplicataion = -1.2;
    b.a.Ouvrir(b.o, 11);
    // This reference is used only until the page changes; later checks call Contenu() again.
    const auto& l = b.a.Contenu().lignesResume;
    EXPECT_EQ(l[0].texte, "Marque en 6 mètres m");
    // The sign selects the word and only the magnitude is printed: -1.2 gives "Arrière 1,2 m".
    EXPECT_EQ(l[7].texte, "Distance attelage et point d'application : Arrière 1,2 m");
    EXPECT_EQ(l[8].texte, "Décalage de l'outil : Centré");
    // The 90 % default comes from opening page 9, which this record never went through.
    EXPECT_EQ(l[9].texte, "Chevauchement : -1 %");
    b.o->distOutilCentreVehicule = -6.0; // exactly -largeur: counted as centred
    b.a.Raccourci(10);
    EXPECT_EQ(b.a.CanvasActuel(), 10);
    b.a.Valider();
    EXPECT_EQ(b.a.CanvasActuel(), 11);
    EXPECT_FALSE(b.a.ModifResume());
    EXPECT_EQ(b.a.Contenu().lignesResume[8].texte, "Décalage de l'outil : Centré");
    // -1.5 is 1.5 above the centred -3, so right by 1,5 m. Opening page 7 through the shortcut
    // must keep this stored value.
    b.o->distOutilCentreVehicule = -1.5;
    b.a.Raccourci(7);
    b.a.Valider();
    EXPECT_EQ(b.a.Contenu().lignesResume[8].texte, "Décalage de l'outil : Droite 1,5 m");
    // A new record's protocol choice in summary edit still moves on to the widths page.
    b.a.Raccourci(5);
    b.a.Choisir(1);
    EXPECT_EQ(b.a.CanvasActuel(), 6);
    EXPECT_EQ(b.enregistrements, 0);
}

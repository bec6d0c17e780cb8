/*
 * Drives AssistantVehicule over a Vehicule record through pages 0 to 10, the last being the
 * summary. Choices and typed values go straight into the record, and each measurement page has its
 * own rule for signs and for the text left in the field. Page texts are rebuilt when a page is
 * opened, so several tests change the record and then leave and return. Saving goes through a
 * callback whose result decides whether the wizard closes.
 */
#include "AssistantVehicule.h"
#include "BancAssistant.h"

#include <gtest/gtest.h>


namespace
{
// The wizard over a record, with its saves counted.
struct Banc : BancAssistant<AssistantVehicule, Vehicule>
{
    // Another name for the base's pointer. Like the callbacks' captured this, it ties the bench to
    // its own place, so do not copy it.
    std::shared_ptr<Vehicule>& v = r;
    int enregistrements = 0;
    bool dernierNouveau = false;
    bool echec = false;
    int couleurs = 0;
    int fermetures = 0;

    Banc()
    {
        auto& l = a.LiensAssistant();
        l.enregistrer = [this](Vehicule&, bool nouveau) {
            // Counted before the result is known, so a failed write also adds one.
            ++enregistrements;
            dernierNouveau = nouveau;
            return !echec;
        };
        l.choixCouleur = [this](const Vehicule&) { ++couleurs; };
        l.ferme = [this] { ++fermetures; };
    }
    using BancAssistant::Marque;
    // This overload would hide the base's Marque(vector); the using declaration above keeps that
    // one visible for the call here.
    int Marque() const { return Marque(a.Contenu().boutonsCote); }
};
} // namespace

TEST(AssistantVehicule, TableDeNavigation)
{
    using A = AssistantPages::ActionValider;
    // Validate saves only in modify mode, and not on page 0 or on the summary. Next is absent on
    // those same two pages in both modes.
    VerifierNavigation<Banc>({
        {false, 0, CasNavigation::Rien, 0, "Type véhicule", false, A::Aucune},
        {false, 2, CasNavigation::Suivant, 3, "Position latérale antenne", true, A::Aucune},
        {true, 0, CasNavigation::Rien, 0, "Type véhicule", false, A::Aucune},
        {true, 2, CasNavigation::Rien, 2, "Marque / Modèle", true, A::Sauvegarder},
        {true, 9, CasNavigation::Precedent, 8, "Mesure essieu arrière → attelage", true, A::Sauvegarder},
        {true, 9, CasNavigation::Rien, 9, "Protocoles", true, A::Sauvegarder},
        {true, 10, CasNavigation::Rien, 10, "Résumé", false, A::Aucune},
        {false, 7, CasNavigation::Suivant, 8, "Mesure essieu arrière → attelage", true, A::Aucune},
    });
    // Page 9 opened directly, Previous: page 8 with its preview on.
    Banc b;
    b.v->Modifier(true);
    b.a.Ouvrir(b.v, 9);
    EXPECT_FALSE(b.a.Apercu());
    b.a.Precedent();
    EXPECT_TRUE(b.a.Apercu());
    EXPECT_EQ(b.a.Vue(), AssistantVehicule::VueDistEssieuAttelage);
    EXPECT_TRUE(b.a.Banniere());
}

TEST(AssistantVehicule, FermetureEtTitreErreur)
{
    Banc b;
    b.a.Ouvrir(b.v, 0);
    // Previous on page 0 closes the wizard: the record is released, ferme runs once and nothing is
    // saved.
    b.a.Precedent();
    EXPECT_FALSE(b.a.Ouvert());
    EXPECT_EQ(b.a.Record(), nullptr);
    EXPECT_EQ(b.fermetures, 1);
    EXPECT_EQ(b.enregistrements, 0);
    for (int i = 0; i < b.a.NombreEnfants(); ++i)
        EXPECT_FALSE(b.a.PageVisible(i));
    // Index 11 is the last of the 12 children but lies after the summary at 10, so it has no title
    // of its own. The page can be set while the wizard is closed.
    b.a.CanvasActuel(11);
    EXPECT_EQ(b.a.Titre(), "Erreur");
    b.a.CanvasActuel(10);
    EXPECT_EQ(b.a.Titre(), "Résumé");
    EXPECT_EQ(b.a.NombreEnfants(), 12);
}

TEST(AssistantVehicule, PagesDeMesure)
{
    Banc b;
    b.a.Ouvrir(b.v, 3);
    // A new record: 0 on the lateral page, centre marked.
    EXPECT_EQ(b.Champ(0), "0");
    EXPECT_EQ(b.Marque(), 1);
    EXPECT_TRUE(b.a.LignePointilles());
    // On the lateral page a minus sign means left: it marks button 0 and stays in the typed text.
    b.a.ChampTermine(0, "-0,35");
    EXPECT_DOUBLE_EQ(b.v->decalageAntenne_Gauche_Droite, -0.35);
    EXPECT_EQ(b.Marque(), 0);
    EXPECT_EQ(b.Champ(0), "-0,35");
    // The antenna position passes through single precision, so the expected value does too; the
    // double -0.35 would differ by more than this comparison allows.
    EXPECT_DOUBLE_EQ(b.a.AntenneX(), static_cast<double>(-0.35f));
    // A side button applies its own sign to the magnitude: -0.35 becomes 0.35, while the text
    // stays as typed. The centre button sets zero and does rewrite the text.
    b.a.BoutonCote(2);
    EXPECT_DOUBLE_EQ(b.v->decalageAntenne_Gauche_Droite, 0.35);
    EXPECT_EQ(b.Champ(0), "-0,35");
    b.a.BoutonCote(1);
    EXPECT_EQ(b.v->decalageAntenne_Gauche_Droite, 0.0);
    EXPECT_EQ(b.Champ(0), "0");

    b.a.Suivant(); // 4
    EXPECT_EQ(b.Champ(0), "0.000");
    // Unlike the lateral page, this one rewrites the field as a magnitude with three decimals and
    // leaves the sign to the marked button: -0.35 shows 0.350 with the rear marked.
    b.a.ChampTermine(0, "-0,35");
    EXPECT_DOUBLE_EQ(b.v->decalageAntenne_Avant_Arriere, -0.35);
    EXPECT_EQ(b.Champ(0), "0.350");
    EXPECT_EQ(b.Marque(), 2);
    b.a.BoutonCote(1);
    EXPECT_EQ(b.Champ(0), "0.000");

    b.a.Suivant(); // 5
    EXPECT_FALSE(b.a.LignePointilles());
    EXPECT_EQ(b.a.LigneCote(), "HauteurAntenne");
    // Heights are stored without their sign and rounded to the millimetre: -1,20 gives 1.2 and
    // 0,4567 gives 0.457.
    b.a.ChampTermine(0, "-1,20");
    EXPECT_DOUBLE_EQ(b.v->hauteur_Antenne, 1.2);
    b.a.ChampTermine(0, "0,4567");
    EXPECT_DOUBLE_EQ(b.v->hauteur_Antenne, 0.457);

    b.a.Suivant(); // 6
    EXPECT_EQ(b.a.LigneCote(), "RayonRoue");
    // Set after the page has opened, so the check shows that text which does not parse leaves the
    // record's value alone.
    b.v->rayonDeRoue = 0.8;
    b.a.ChampTermine(0, "abc");
    EXPECT_DOUBLE_EQ(b.v->rayonDeRoue, 0.8);
    EXPECT_EQ(b.Champ(0), "abc");

    // The page replaces the unset wheelbase with 2.8 and writes it to the record without any
    // typing.
    b.a.Suivant(); // 7: wheelbase -1 on a new record
    EXPECT_EQ(b.Champ(0), "2.8");
    EXPECT_DOUBLE_EQ(b.v->empattement, 2.8);

    b.a.Suivant(); // 8: hitch first, lift arms second
    EXPECT_EQ(b.a.LigneCote(), "");
    EXPECT_EQ(b.Champ(0), "0.000");
    // The hitch distance is stored as negative, while the lift arm distance is stored as positive
    // even when typed with a minus.
    b.a.ChampTermine(0, "1,5");
    EXPECT_DOUBLE_EQ(b.v->distEssieuArAttelage, -1.5);
    b.a.ChampTermine(1, "-1,5");
    EXPECT_DOUBLE_EQ(b.v->distanceEssieuArBrasRelevage, 1.5);
    // Leaving and returning rebuilds both fields from the record, and both show the magnitude
    // 1.500 despite their opposite signs.
    b.a.Precedent();
    b.a.Suivant();
    EXPECT_EQ(b.Champ(0), "1.500");
    EXPECT_EQ(b.Champ(1), "1.500");
    b.a.Suivant(); // 9
    EXPECT_FALSE(b.a.Banniere());
    EXPECT_FALSE(b.a.Apercu());
}

TEST(AssistantVehicule, PagesDeChoix)
{
    Banc b;
    b.a.Ouvrir(b.v, 0);
    EXPECT_FALSE(b.a.BoutonSuivant());
    b.a.Choisir(0);
    EXPECT_EQ(b.v->typeVehicule, "Tracteur");
    EXPECT_EQ(b.a.CanvasActuel(), 1);
    // Index 2 gives Tracteur3.png, as file names count from 1. Choosing a picture also asks for
    // the colour choice once.
    b.a.Choisir(2);
    EXPECT_EQ(b.v->cheminImage, "Vehicules/Tracteurs/Tracteur3.png");
    EXPECT_EQ(b.v->indexTypeVehiculeImg, 2);
    EXPECT_EQ(b.couleurs, 1);
    EXPECT_EQ(b.a.CanvasActuel(), 2);
    // The make and model defaults are kept without typing.
    EXPECT_EQ(b.v->marque, "Marque");
    EXPECT_EQ(b.v->modele, "Modèle");
    b.a.ChampModifie(0, "Velmor");
    EXPECT_EQ(b.v->marque, "Velmor");
    // Seven times Next from page 2 leads to page 9, the protocols.
    for (int i = 0; i < 7; ++i)
        b.a.Suivant();
    ASSERT_EQ(b.a.CanvasActuel(), 9);
    EXPECT_EQ(b.v->protocoleAutoguidage, "Aucun");
    EXPECT_EQ(b.a.Contenu().titrePage, "Protocole Aucun");
    EXPECT_TRUE(b.a.Contenu().choix[0].marque);
    EXPECT_TRUE(b.a.Contenu().choix[1].grise);
    b.a.Choisir(2);
    EXPECT_EQ(b.v->protocoleAutoguidage, "Pelion2");
    EXPECT_EQ(b.a.CanvasActuel(), 10);

    // Modify mode: choices stay on their page; an unlisted protocol shows "Aucun".
    Banc m;
    m.v->Modifier(true);
    m.v->typeVehicule = "Tracteur";
    m.v->indexTypeVehicule = 0;
    // Opening page 1 derives the picture path from the type and picture indexes: index 1 gives
    // Tracteur2.png.
    m.v->indexTypeVehiculeImg = 1;
    m.v->protocoleAutoguidage = "Inconnu";
    m.a.Ouvrir(m.v, 1);
    EXPECT_EQ(m.v->cheminImage, "Vehicules/Tracteurs/Tracteur2.png");
    EXPECT_TRUE(m.a.Contenu().choix[1].marque);
    // Stores picture index 3, which the type chosen next has no picture for.
    m.a.Choisir(3);
    EXPECT_EQ(m.a.CanvasActuel(), 1);
    m.a.Precedent();
    m.a.Choisir(1); // page 0 moves on in every mode
    EXPECT_EQ(m.a.CanvasActuel(), 1);
    // A kept picture index beyond the new type's pictures counts as not chosen.
    EXPECT_FALSE(m.a.BoutonSuivant());
    // Validate still saves and closes in modify mode, although Next is not offered.
    m.a.Valider();
    EXPECT_EQ(m.enregistrements, 1);
    EXPECT_FALSE(m.a.Ouvert());
    m.a.Ouvrir(m.v, 9);
    EXPECT_EQ(m.v->protocoleAutoguidage, "Aucun");
    m.a.Choisir(1);
    EXPECT_EQ(m.a.CanvasActuel(), 9);
}

TEST(AssistantVehicule, ResumeRaccourcisEtSauvegarde)
{
    Banc b;
    b.v->marque = "Velmor";
    b.v->modele = "X";
    b.v->indexTypeVehicule = 7; // outside the table: the stored name
    b.v->typeVehicule = "Tracteur";
    b.v->decalageAntenne_Gauche_Droite = -0.35;
    b.v->decalageAntenne_Avant_Arriere = 1.2;
    b.v->distEssieuArAttelage = -1.5;
    // The height prints with its sign, whereas the offsets print a side and a magnitude and the
    // hitch distance a magnitude only.
    b.v->hauteur_Antenne = -2.5;
    b.a.Ouvrir(b.v, 10);
    const auto& l = b.a.Contenu().lignesResume;
    EXPECT_EQ(l[0].texte, "Velmor X");
    EXPECT_EQ(l[1].texte, "Type: Tracteur ");
    EXPECT_EQ(l[2].texte, "Hauteur antenne : -2,5 m");
    EXPECT_EQ(l[3].texte, "Décalage antenne latéral : Gauche 0,35 m");
    EXPECT_EQ(l[4].texte, "Décalage antenne longitudinal : Avant 1,2 m");
    EXPECT_EQ(l[5].texte, "Essieu → attelage : 1,5 m");
    // Changed while the summary is shown; its line reads "Centré" only after the return from page
    // 5 rebuilds the texts.
    b.v->decalageAntenne_Gauche_Droite = 0.0;

    // A shortcut to page 5, then validate: back on the summary, nothing written.
    b.a.Raccourci(5);
    EXPECT_EQ(b.a.CanvasActuel(), 5);
    EXPECT_TRUE(b.a.ModifResume());
    EXPECT_EQ(b.a.ActionDuBoutonValider(), AssistantPages::ActionValider::RetourResume);
    b.a.Valider();
    EXPECT_EQ(b.a.CanvasActuel(), 10);
    EXPECT_FALSE(b.a.PageVisible(5));
    EXPECT_FALSE(b.a.ModifResume());
    EXPECT_FALSE(b.a.Apercu());
    EXPECT_EQ(b.a.Contenu().lignesResume[3].texte, "Décalage antenne latéral : Centré");
    EXPECT_EQ(b.enregistrements, 0);

    // A failed write keeps the wizard open; a good one closes it as a new vehicle.
    b.echec = true;
    // This is the summary itself, no longer a shortcut page, so validate now writes the record.
    b.a.Valider();
    EXPECT_TRUE(b.a.Ouvert());
    b.echec = false;
    b.a.Valider();
    EXPECT_EQ(b.enregistrements, 2);
    // The record was never put in modify mode, so it is saved as new.
    EXPECT_TRUE(b.dernierNouveau);
    EXPECT_FALSE(b.a.Ouvert());

    // Cancel writes nothing.
    Banc c;
    c.a.Ouvrir(c.v, 10);
    c.a.Annuler();
    EXPECT_EQ(c.enregistrements, 0);
    EXPECT_FALSE(c.a.Ouvert());
}

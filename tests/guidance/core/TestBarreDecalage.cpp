/*
 * Checks the bar that tells the driver how far the vehicle is from the guidance line: the signed
 * offset, the text in centimetres, the lit arrows and their colour. A test sets the line, the
 * heading and the implement, calls CalculDecalage with a position, then reads Decalage and
 * affichage. These are static, as are the line and the heading, so the fixture resets them around
 * a test. The last tests cover the dialog that changes the number of centimetres per arrow, where
 * typing stores a candidate and Valider accepts or refuses it.
 */
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "Localisation.h"
#include "OutilGuidage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace
{
class TestBarreDecalage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BarreDecalage::Reinitialiser();
        CanvasLignes::Reinitialiser();
        Localisation::Reinitialiser();
        outil.largeurTravail = 4.0;
        // avecOutil is read at each call, so a test can take the implement away after SetUp.
        OutilGuidage::outilActif = [this]() -> const Outil* { return avecOutil ? &outil : nullptr; };
        // Current segment: A-B heading north along x = 0.
        CanvasLignes::PointA = Vector3d(0, 0.2, 0);
        // The line runs north along x = 0, so a vehicle's x in metres is its offset: positive to
        // the right of A-B.
        CanvasLignes::PointB = Vector3d(0, 0.2, 100);
        CanvasLignes::LigneValide = true;
    }
    void TearDown() override
    {
        BarreDecalage::Reinitialiser();
        CanvasLignes::Reinitialiser();
        OutilGuidage::Reinitialiser();
    }

    // The three flags add up as 0 or 1, giving the number of lit arrows on one side.
    static int Allumees(const std::array<bool, 3>& f) { return f[0] + f[1] + f[2]; }

    Outil outil;
    bool avecOutil = true;
};
} // namespace

// Offset, text and arrows for the vehicle right of A-B, driving either way along it.
TEST_F(TestBarreDecalage, ValeurEtCoteDansLesDeuxSens)
{
    struct Cas
    {
        const char* nom;
        double x;
        Vector3d avant;
        int espacement;
        const char* texte;
        // Arrows expected on each side. The text drops the decimals, so 23.7 shows 23. A spacing
        // that has been started lights its arrow: 23 cm gives 3 arrows at 10 cm and 2 at 12 cm,
        // and 5 cm gives 1. Three is the most, even at 200 cm, and 0.9 cm counts as 0 and lights
        // none.
        int droite, gauche;
    } cas[] = {
        {"23.7 a droite vers B", 0.237, {0, 0, 1}, 10, "23", 3, 0},
        {"23.7 a droite vers B, espacement 12", 0.237, {0, 0, 1}, 12, "23", 2, 0},
        {"23.7 a droite de A-B vers A", 0.237, {0, 0, -1}, 10, "23", 0, 3},
        {"23.7 a gauche vers B", -0.237, {0, 0, 1}, 10, "23", 0, 3},
        {"23.7 a gauche de A-B vers A", -0.237, {0, 0, -1}, 10, "23", 3, 0},
        {"0.9 cm", 0.009, {0, 0, 1}, 10, "0", 0, 0},
        {"2 m", 2.0, {0, 0, 1}, 10, "200", 3, 0},
        {"5 cm espacement 10", 0.05, {0, 0, 1}, 10, "5", 1, 0},
        {"sur la ligne", 0.0, {0, 0, 1}, 10, "0", 0, 0},
    };
    for (const auto& c : cas)
    {
        BarreDecalage::EspacementImages = c.espacement;
        Localisation::Forward(c.avant);
        BarreDecalage::CalculDecalage(Vector3d(c.x, 0, 50));
        // Decalage keeps its sign relative to A-B whatever the heading; only the side of the
        // arrows swaps when the vehicle drives towards A.
        EXPECT_NEAR(BarreDecalage::Decalage, 100.0 * c.x, 1e-9) << c.nom;
        EXPECT_EQ(BarreDecalage::affichage.texte, c.texte) << c.nom;
        EXPECT_EQ(Allumees(BarreDecalage::affichage.flechesDroite), c.droite) << c.nom;
        EXPECT_EQ(Allumees(BarreDecalage::affichage.flechesGauche), c.gauche) << c.nom;
    }
}

TEST_F(TestBarreDecalage, CouleurDuVertAuRouge)
{
    Localisation::Forward(Vector3d(0, 0, 1));
    BarreDecalage::CalculDecalage(Vector3d(0.237, 0, 50));
    ASSERT_TRUE(BarreDecalage::affichage.couleurDefinie);
    // Whole centimetres over half the working width in centimetres: 23 / 200 = 0.115. Red takes
    // this share and green the rest, 0.885.
    const double t = 23.0 / (4.0 * 50.0);
    EXPECT_DOUBLE_EQ(BarreDecalage::affichage.couleur[0], t);
    EXPECT_DOUBLE_EQ(BarreDecalage::affichage.couleur[1], 1.0 - t);
    EXPECT_DOUBLE_EQ(BarreDecalage::affichage.couleur[2], 0.0);

    // Half a working width or more: full red.
    BarreDecalage::CalculDecalage(Vector3d(2.0, 0, 50));
    EXPECT_DOUBLE_EQ(BarreDecalage::affichage.couleur[0], 1.0);
    EXPECT_DOUBLE_EQ(BarreDecalage::affichage.couleur[1], 0.0);

    // An implement without a usable width gives full red, never a colour that is not a number.
    for (double largeur : {0.0, -4.0, std::nan("")})
    {
        outil.largeurTravail = largeur;
        BarreDecalage::CalculDecalage(Vector3d(0.237, 0, 50));
        // NaN fails every ordered comparison, so a simple test for a width of zero or less would
        // let it through; that is why it is tried beside 0 and -4.
        EXPECT_EQ(BarreDecalage::affichage.couleur, (std::array<double, 4>{1.0, 0.0, 0.0, 1.0})) << largeur;
    }
    outil.largeurTravail = 4.0;

    // Without an implement the first arrow keeps its colour.
    BarreDecalage::affichage = BarreDecalage::Affichage{};
    avecOutil = false;
    BarreDecalage::CalculDecalage(Vector3d(0.237, 0, 50));
    EXPECT_FALSE(BarreDecalage::affichage.couleurDefinie);
    // The arrows depend on the offset alone, so they light even without an implement.
    EXPECT_EQ(Allumees(BarreDecalage::affichage.flechesDroite), 3);
}

TEST_F(TestBarreDecalage, FiltreSeulementQuandLaLigneEstTenue)
{
    bool engage = true, reprise = false;
    // The pair says whether autoguidance is engaged and whether it is still rejoining the line.
    // Both are captured by reference, so changing them below affects the next call.
    BarreDecalage::etatAutoguidage = [&] { return std::pair{engage, reprise}; };
    Localisation::Forward(Vector3d(0, 0, 1));
    BarreDecalage::CalculDecalage(Vector3d(0.237, 0, 50));
    // Engaged and on the line, the filter shows 11 for an offset of 23.7 cm. The arrows follow the
    // filtered value: 2 instead of 3.
    EXPECT_EQ(BarreDecalage::affichage.texte, "11");
    EXPECT_EQ(Allumees(BarreDecalage::affichage.flechesDroite), 2);

    reprise = true;
    // While the line is being rejoined the raw value is shown, although guidance is engaged.
    BarreDecalage::CalculDecalage(Vector3d(0.237, 0, 50));
    EXPECT_EQ(BarreDecalage::affichage.texte, "23");

    reprise = false;
    // Switching the filter off gives the raw value even when the line is held.
    BarreDecalage::filtreActif = false;
    BarreDecalage::CalculDecalage(Vector3d(0.237, 0, 50));
    EXPECT_EQ(BarreDecalage::affichage.texte, "23");
}

TEST_F(TestBarreDecalage, SansLigneValideLaDerniereValeurResteAffichee)
{
    Localisation::Forward(Vector3d(0, 0, 1));
    BarreDecalage::CalculDecalage(Vector3d(-0.5, 0, 50));
    // Saved to show that the call without a valid line still raises the revision, although the
    // offset, text and arrows stay as they were.
    const auto revision = BarreDecalage::affichage.revision;
    CanvasLignes::LigneValide = false;
    BarreDecalage::CalculDecalage(Vector3d(3, 0, 50));
    EXPECT_DOUBLE_EQ(BarreDecalage::Decalage, -50.0);
    // The text carries no sign; the side is given only by the arrows.
    EXPECT_EQ(BarreDecalage::affichage.texte, "50");
    EXPECT_EQ(Allumees(BarreDecalage::affichage.flechesGauche), 3);
    EXPECT_GT(BarreDecalage::affichage.revision, revision);
}

TEST_F(TestBarreDecalage, DialogueDEspacement)
{
    EXPECT_EQ(BarreDecalage::TexteAlerteEspacement(), "Précision du décalage actuel : 10 cm");

    struct Cas
    {
        const char* saisie;
        // Spaces around the number and a plus sign are accepted. Text that isn't a whole number,
        // such as "1.5" or nothing, leaves the 5 in place. Zero and negative numbers are stored
        // here and refused only by Valider.
        int attendu; // nouveauEspacement after typing, starting from 5
    } cas[] = {{"12", 12}, {" 7 ", 7}, {"+3", 3}, {"abc", 5}, {"1.5", 5}, {"", 5}, {"-4", -4}, {"0", 0}};
    for (const auto& c : cas)
    {
        // Set again for each entry, so a refused text can't pass thanks to the value left by the
        // previous one.
        BarreDecalage::nouveauEspacement = 5;
        BarreDecalage::OnValueChanged(c.saisie);
        EXPECT_EQ(BarreDecalage::nouveauEspacement, c.attendu) << c.saisie;
    }

    BarreDecalage::nouveauEspacement = 12;
    EXPECT_TRUE(BarreDecalage::Valider());
    EXPECT_EQ(BarreDecalage::EspacementImages, 12);
}

// Zero or fewer centimetres per arrow would make the arrow count meaningless: refused.
TEST_F(TestBarreDecalage, EspacementNulOuNegatifRefuse)
{
    for (const char* saisie : {"0", "-3"})
    {
        // Put back before each entry, so the check after Valider shows that the spacing in use was
        // left alone.
        BarreDecalage::EspacementImages = 10;
        BarreDecalage::OnValueChanged(saisie);
        EXPECT_FALSE(BarreDecalage::Valider()) << saisie;
        EXPECT_EQ(BarreDecalage::EspacementImages, 10) << saisie;
    }
    // Confirming without typing keeps the spacing too.
    BarreDecalage::Reinitialiser();
    // After a reset no candidate has been typed, so there is nothing valid to confirm and the
    // spacing stays at its default of 10.
    EXPECT_FALSE(BarreDecalage::Valider());
    EXPECT_EQ(BarreDecalage::EspacementImages, 10);
}

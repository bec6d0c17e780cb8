/*
 * Exercises the state CanvasLignes holds in static members: which line set receives a fix, and
 * when a segment is written and announced to the display. Counting line sets show who was handed
 * the fix, and a recording display keeps its calls as text. TrieListe passes a fix on once
 * LigneValide is set, to the first set present in a fixed order of preference, whereas
 * EcrireSegment updates the state with or without that flag.
 */
#include "AfficheurEnregistreur.h"
#include "CanvasLignes.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A line set that counts the fixes handed to it.
class EnsembleCompteur : public IEnsembleLignes
{
public:
    int fixes = 0;
    void InitialisationLignes() override {}
    void TrieListe(const Vector3d&) override { ++fixes; }
};

class TestCanvasLignes : public ::testing::Test
{
protected:
    // The state is static and outlives each test, so it is reset on both sides: a set or a flag
    // left behind would change which set the next test sees chosen.
    void SetUp() override { CanvasLignes::Reinitialiser(); }
    void TearDown() override { CanvasLignes::Reinitialiser(); }
};
} // namespace

TEST_F(TestCanvasLignes, SansLigneValideRienNeBouge)
{
    auto droite = std::make_shared<EnsembleCompteur>();
    CanvasLignes::lignesDroite = droite;
    CanvasLignes::TrieListe(Vector3d(1, 0, 2));
    EXPECT_EQ(droite->fixes, 0);
}

TEST_F(TestCanvasLignes, SeulLePremierEnsemblePresentChoisit)
{
    auto tournieres = std::make_shared<EnsembleCompteur>();
    auto courbe = std::make_shared<EnsembleCompteur>();
    auto droite = std::make_shared<EnsembleCompteur>();
    auto chemin = std::make_shared<EnsembleCompteur>();
    CanvasLignes::LigneValide = true;
    CanvasLignes::lignesDroite = droite;
    CanvasLignes::lignesChemin = chemin;
    // The counters add up over the three calls, so a count still at 1 after a later call means
    // that set was passed over.
    CanvasLignes::TrieListe(Vector3d());
    EXPECT_EQ(droite->fixes, 1);
    EXPECT_EQ(chemin->fixes, 0);

    CanvasLignes::lignesCourbe = courbe;
    CanvasLignes::TrieListe(Vector3d());
    EXPECT_EQ(courbe->fixes, 1);
    EXPECT_EQ(droite->fixes, 1);

    // Headlands win over any line loaded at the same time.
    CanvasLignes::tournieres = tournieres;
    CanvasLignes::TrieListe(Vector3d());
    EXPECT_EQ(tournieres->fixes, 1);
    EXPECT_EQ(courbe->fixes, 1);
}

TEST_F(TestCanvasLignes, EcritSeulementQuandLeSegmentChange)
{
    AfficheurEnregistreur afficheur;
    CanvasLignes::LigneValide = true;
    const LigneVector3d passe(Vector3d(1, 0.2, 0), Vector3d(1, 0.2, 10), 3);

    EXPECT_TRUE(CanvasLignes::EcrireSegment(passe.Points[0], passe.Points[1], passe, &afficheur));
    EXPECT_EQ(CanvasLignes::PointA, passe.Points[0]);
    EXPECT_EQ(CanvasLignes::PointB, passe.Points[1]);
    EXPECT_EQ(CanvasLignes::NumeroLigne, 3);
    EXPECT_EQ(CanvasLignes::LigneEnCours.Points.size(), 2u);
    EXPECT_EQ(afficheur.appels, (std::vector<std::string>{"courant 3"}));

    // The same segment again: nothing written, nothing redrawn.
    CanvasLignes::NumeroLigne = 42;
    // The 42 planted above is a marker: writing the segment again would put the pass's own 3 back.
    EXPECT_FALSE(CanvasLignes::EcrireSegment(passe.Points[0], passe.Points[1], passe, &afficheur));
    EXPECT_EQ(CanvasLignes::NumeroLigne, 42);
    EXPECT_EQ(afficheur.appels.size(), 1u);

    // One coordinate differs: written; a headland pass is told as such.
    const LigneVector3d tourniere(Vector3d(1, 0.2, 0), Vector3d(1, 0.2, 10.5), 1);
    EXPECT_TRUE(CanvasLignes::EcrireSegment(tourniere.Points[0], tourniere.Points[1], tourniere, &afficheur, true));
    EXPECT_EQ(afficheur.appels.back(), "tourniere 1");
}

TEST_F(TestCanvasLignes, SansLigneValideLEtatSEcritSansPrevenirLAffichage)
{
    AfficheurEnregistreur afficheur;
    const LigneVector3d passe(Vector3d(0, 0.2, 0), Vector3d(0, 0.2, 5), 0);
    // LigneValide is left as the reset put it, so the write succeeds but no call reaches the
    // display.
    EXPECT_TRUE(CanvasLignes::EcrireSegment(passe.Points[0], passe.Points[1], passe, &afficheur));
    EXPECT_EQ(CanvasLignes::PointB, passe.Points[1]);
    EXPECT_TRUE(afficheur.appels.empty());
}

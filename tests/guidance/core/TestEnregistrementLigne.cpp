/*
 * Records lines while a simulated vehicle moves frame by frame, then checks what was kept, traced
 * and displayed. The fixture sets the position, and the RecupPoints routine reads it at its first
 * step and on later frames. It feeds two lists: a sparse one of kept points, spaced by a trigger
 * distance that depends on the tool, and a trail with a point per recorded frame, drawn as the
 * temporary line. Unless told otherwise, it also hands guidance a long straight preview through
 * static state, which is why the fixture resets that state around each test.
 */
#include "AfficheurEnregistreur.h"
#include "BarreDecalage.h"
#include "Calcul.h"
#include "CanvasLignes.h"
#include "LignesChemin.h"
#include "LignesCourbe.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "ReinitialisationPlateforme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class TestEnregistrementLigne : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        CanvasLignes::Reinitialiser();
        Localisation::Reinitialiser();
        BarreDecalage::Reinitialiser();
        outil.largeurTravail = 6.0;
        outil.VitesseGauche(2.0);
        outil.VitesseDroite(2.0);
        // The function captures the fixture, so TearDown has to reset it before the fixture is
        // destroyed.
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil; };
    }
    void TearDown() override
    {
        // Routines are stopped before the resets, so that none is still recording when the tool
        // and the static state go away.
        routines.ArreterTout();
        CanvasLignes::Reinitialiser();
        OutilGuidage::Reinitialiser();
        BarreDecalage::Reinitialiser();
        Localisation::Reinitialiser();
        TestPlateforme::TearDown();
    }

    // Starts recording at p: the routine's first step runs at once.
    void Demarrer(EnregistrementLigne& set, const Vector3d& p, bool afficherLigneSim = true)
    {
        // The position must be set before the routine starts, because that first step already
        // takes its point from it.
        Localisation::PositionLocale(p);
        routines.Demarrer(set.RecupPoints(afficherLigneSim));
    }
    // One frame with the vehicle at p.
    void Frame(const Vector3d& p)
    {
        Localisation::PositionLocale(p);
        Frames(1);
    }

    // Members are destroyed in reverse order, so the routines go before the display and the tool
    // declared above them.
    Outil outil;
    AfficheurEnregistreur afficheur;
    GestionnaireRoutines routines;
};
} // namespace

// The distance is the working width, capped at 5 m, times a factor that shrinks as the two end
// speeds differ, whichever end is slower. Equal speeds give 1, a 1:2 ratio 0.0625, and both 1:3
// and a stopped end 0.04. So 6 m at 1 and 2 gives 0.0625 * 5 = 0.3125 m, while 2 m at 3 and 1
// gives 0.08 m.
TEST(DistanceDeclenchement, RapportDesVitessesDesBouts)
{
    struct Cas
    {
        double g, d, largeur, attendu;
    } cas[] = {
        {2, 2, 6, 5},           {2, 2, 3, 3},           {1, 2, 6, 0.0625 * 5}, {2, 1, 6, 0.0625 * 5},
        {1, 2, 4, 0.0625 * 4},  {1, 3, 6, 0.04 * 5},    {3, 1, 2, 0.04 * 2},   {0, 2, 6, 0.04 * 5},
        {0, 0, 6, 5},           {0, 0, 3, 3}, // both ends still: as if driving straight, not NaN
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(EnregistrementLigne::DistanceDeclenchement(c.g, c.d, c.largeur), c.attendu, 1e-12)
            << c.g << " / " << c.d << ", " << c.largeur << " m";
}

TEST_F(TestEnregistrementLigne, PointGardeAuDelaDeLaDistance)
{
    for (double largeur : {6.0, 3.0})
    {
        outil.largeurTravail = largeur;
        LignesCourbe set(&afficheur);
        Demarrer(set, Vector3d(0, 0, 0));
        for (int i = 1; i <= 100; ++i)
            Frame(Vector3d(0, 0, 0.25 * i));
        routines.ArreterTout();
        const auto& p = set.ListePoints();
        // Equal end speeds leave the factor at 1, so the threshold is the capped width: 5 m for
        // the 6 m tool, 3 m for the 3 m one.
        const double seuil = std::min(largeur, 5.0);
        // A point must lie strictly beyond the threshold, so 0.25 m steps keep one every 5.25 m or
        // 3.25 m. Over 25 m that makes 4 + 1 = 5 points, or 7 + 1 = 8. Stopping adds no end point:
        // with the 6 m tool the last one stays at 21 m.
        ASSERT_EQ(p.size(), static_cast<std::size_t>(25.0 / (seuil + 0.25)) + 1) << largeur;
        EXPECT_EQ(p[0], Vector3d(0, 0.2, 0));
        for (std::size_t i = 1; i < p.size(); ++i)
            EXPECT_DOUBLE_EQ(p[i].z - p[i - 1].z, seuil + 0.25) << largeur; // the first step beyond it
        // The trail ignores the threshold: the start plus 100 frames.
        EXPECT_EQ(set.ListePointsTemp().Points.size(), 101u);
    }
}

TEST_F(TestEnregistrementLigne, TraceEntiereAChaqueFrameEtBSansBouger)
{
    LignesChemin set(&afficheur);
    Demarrer(set, Vector3d(4, 1.5, 7));
    routines.ArreterTout(); // B at once
    ASSERT_EQ(set.ListePoints().size(), 1u);
    // The start point alone is kept, its height stored as 0.2 rather than the vehicle's 1.5.
    EXPECT_EQ(set.ListePoints()[0], Vector3d(4, 0.2, 7));

    LignesCourbe courbe(&afficheur);
    Demarrer(courbe, Vector3d(0, 0, 0));
    for (int i = 1; i < 10; ++i)
        Frame(Vector3d(0, 0, i));
    // The display is shared by both sets: one drawing from the first set's start, then ten from
    // the curve, its start plus nine frames.
    EXPECT_EQ(afficheur.nbTemporaire, 11);
    EXPECT_EQ(afficheur.derniereTemporaire.NumeroLigne, 99999);
    EXPECT_EQ(afficheur.derniereTemporaire.Points.size(), 10u);
}

TEST_F(TestEnregistrementLigne, FrameSansFixEtBarreDeDecalage)
{
    LignesCourbe set(&afficheur);
    Demarrer(set, Vector3d(0, 0, 0));
    Frame(Vector3d(0, 0, 1));
    // The first movement hands a straight line ahead to guidance.
    ASSERT_EQ(afficheur.nbSimulation, 1);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_EQ(CanvasLignes::PointA, Vector3d(0, 0.2, 1));
    // The preview runs 10000 m ahead of its anchor at z = 1.
    EXPECT_NEAR(CanvasLignes::PointB.z, 10001.0, 1e-9);
    EXPECT_EQ(CanvasLignes::LigneEnCours.NumeroLigne, 1);

    // A frame without a new fix repeats a trail point and leaves the preview alone.
    BarreDecalage::Decalage = 50;
    // An offset of 50 is past the limit, yet without movement the preview must not be re-anchored.
    Frame(Vector3d(0, 0, 1));
    EXPECT_EQ(set.ListePointsTemp().Points.size(), 3u);
    EXPECT_EQ(afficheur.nbSimulation, 1);

    // Within 30 cm of the preview it stays, whatever the heading; from 30 cm it is re-anchored.
    struct Cas
    {
        // The limit is inclusive and applies to both signs: -29.9 keeps the anchor, -30 moves it.
        double decalage;
        Vector3d position;
        bool reancre;
    } cas[] = {{29, {1, 0, 2}, false}, {-29.9, {2, 0, 3}, false}, {30, {3, 0, 4}, true}, {-30, {4, 0, 4}, true}};
    int attendu = 1;
    for (const Cas& c : cas)
    {
        const Vector3d avant = CanvasLignes::PointA;
        BarreDecalage::Decalage = c.decalage;
        Frame(c.position);
        // The flag adds 0 or 1, so the expected count goes from the first preview's 1 to 3 by the
        // end.
        attendu += c.reancre;
        EXPECT_EQ(afficheur.nbSimulation, attendu) << c.decalage;
        if (c.reancre)
            EXPECT_EQ(CanvasLignes::PointA, Vector3d(c.position.x, 0.2, c.position.z)) << c.decalage;
        else
            EXPECT_EQ(CanvasLignes::PointA, avant) << c.decalage;
    }
    // The last move was due east: the preview heads east.
    EXPECT_NEAR(CanvasLignes::PointB.x, 10004.0, 1e-6);
    EXPECT_NEAR(CanvasLignes::PointB.z, 4.0, 1e-6);
    EXPECT_EQ(CanvasLignes::NumeroLigne, 0); // the preview leaves the pass number alone
}

TEST_F(TestEnregistrementLigne, PauseTraverseeParUnSeulSegment)
{
    LignesCourbe set(&afficheur);
    Demarrer(set, Vector3d(0, 0, 0));
    for (int i = 1; i <= 44; ++i)
        Frame(Vector3d(0, 0, 0.25 * i)); // kept at 0, 5.25, 10.5
    ASSERT_EQ(set.ListePoints().size(), 3u);
    // The trail now holds 45 points, the start and 44 frames, and ends at z = 11, where the pause
    // begins.
    const std::size_t trace = set.ListePointsTemp().Points.size();
    const int simulations = afficheur.nbSimulation;

    set.SetPlayPause(false);
    EXPECT_FALSE(set.PlayPause());
    for (int i = 1; i <= 30; ++i)
        Frame(Vector3d(i, 0, 11));
    // Nothing kept or traced; the temporary line goes from the pause point through the vehicle.
    EXPECT_EQ(set.ListePoints().size(), 3u);
    EXPECT_EQ(set.ListePointsTemp().Points.size(), trace);
    EXPECT_EQ(afficheur.nbSimulation, simulations);
    const auto& affiche = afficheur.derniereTemporaire.Points;
    ASSERT_EQ(affiche.size(), trace + 1);
    // From (0, 11) to the vehicle at (30, 11) the direction is due east, so the far point lies
    // 10000 m beyond the vehicle, at x = 10030 and z = 11.
    const Vector3d dir = (Vector3d(30, 0.2, 11) - Vector3d(0, 0.2, 11)).Normalized();
    const Vector3d attendu = Vector3d(30, 0.2, 11) + 10000.0 * dir;
    EXPECT_NEAR(affiche.back().x, attendu.x, 1e-6);
    EXPECT_NEAR(affiche.back().z, attendu.z, 1e-6);
    EXPECT_DOUBLE_EQ(affiche.back().y, 0.2);

    set.SetPlayPause(true);
    Frame(Vector3d(30, 0, 11));
    // The first point after the pause is kept at once, from the last one kept before it.
    ASSERT_EQ(set.ListePoints().size(), 4u);
    EXPECT_EQ(set.ListePoints()[2], Vector3d(0, 0.2, 10.5));
    EXPECT_EQ(set.ListePoints()[3], Vector3d(30, 0.2, 11));
    // One point more than at the pause: the 30 paused frames left no trace in the trail.
    EXPECT_EQ(set.ListePointsTemp().Points.size(), trace + 1);
}

TEST_F(TestEnregistrementLigne, PauseAvantToutPointPuisReprise)
{
    LignesChemin set(&afficheur);
    set.SetPlayPause(false);
    Demarrer(set, Vector3d(0, 0, 0));
    for (int i = 1; i <= 5; ++i)
        Frame(Vector3d(0, 0, i));
    EXPECT_EQ(afficheur.nbTemporaire, 0); // nothing to continue from: nothing drawn
    // The start point is kept even though recording began paused, and the spacing after the pause
    // is measured from it.
    EXPECT_EQ(set.ListePoints().size(), 1u);
    set.SetPlayPause(true);
    for (int i = 6; i <= 20; ++i)
        Frame(Vector3d(0, 0, i));
    // One drawing for each frame from 6 to 20.
    EXPECT_EQ(afficheur.nbTemporaire, 15);
    EXPECT_EQ(set.ListePoints().size(), 4u); // 0, then 6 m from it at 6, 12 and 18
    for (const Vector3d& p : afficheur.derniereTemporaire.Points)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
}

TEST_F(TestEnregistrementLigne, AvecTournieresLeGuidageNestPasTouche)
{
    LignesCourbe set(&afficheur);
    // Passing false turns the preview off: points are kept and the trail drawn as usual, but
    // guidance keeps its reset values.
    Demarrer(set, Vector3d(0, 0, 0), false);
    for (int i = 1; i <= 20; ++i)
        Frame(Vector3d(0, 0, i));
    EXPECT_EQ(afficheur.nbTemporaire, 21);
    EXPECT_EQ(afficheur.nbSimulation, 0);
    EXPECT_FALSE(CanvasLignes::LigneValide);
    EXPECT_EQ(CanvasLignes::PointA, Vector3d());
    EXPECT_EQ(CanvasLignes::PointB, Vector3d());
    // Steps of 1 m first pass the 5 m threshold at 6 m, so the kept points are at 0, 6, 12 and 18.
    EXPECT_EQ(set.ListePoints().size(), 4u);
}

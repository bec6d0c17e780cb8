/*
 * Checks straight A-B guidance: how a sideways distance over the working width gives a pass
 * number, how a pool of five passes follows the vehicle, and how a preview line is drawn while
 * only A is set. The pool tests arm a set and then call TrieListe once per simulated fix; the
 * first fix on an empty pool only fills it, and a later one chooses a pass and writes it to
 * CanvasLignes. Results are read from that static state and from the calls journalled by the
 * recording display. CanvasLignes, Localisation and OutilGuidage outlive a test, so the fixture
 * resets them before its own use.
 */
#include "AfficheurEnregistreur.h"
#include "CanvasLignes.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "ReinitialisationPlateforme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
class TestLignesDroite : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        CanvasLignes::Reinitialiser();
        Localisation::Reinitialiser();
        outil.largeurTravail = 6.0;
        // Hands out a pointer to the fixture's own implement, so a test that changes
        // outil.largeurTravail between two fixes has the new width seen at the next one.
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil; };
    }
    void TearDown() override
    {
        CanvasLignes::Reinitialiser();
        // The hook set in SetUp captures this fixture, so it has to go before the fixture does.
        OutilGuidage::Reinitialiser();
        TestPlateforme::TearDown();
    }

    // An armed set whose reference runs from a to b, valid for guidance.
    std::unique_ptr<LignesDroite> Armer(const Vector3d& a, const Vector3d& b)
    {
        auto set = std::make_unique<LignesDroite>(&afficheur);
        set->PointA(a);
        set->PointB(b);
        // Arms the set once A and B are both known; without this call TrieListe does nothing, as
        // SansArmementRienNeSePasse shows.
        set->InitialisationLignes();
        // Set by hand here, because these tests skip the preview that otherwise makes the line
        // valid.
        CanvasLignes::LigneValide = true;
        return set;
    }

    static std::vector<int> Numeros(const LignesDroite& set)
    {
        std::vector<int> n;
        for (const auto& l : set.ListeLignes())
            n.push_back(l.NumeroLigne);
        // Sorted because the pool's order depends on when each pass came in: pass 3 can be added
        // after passes -1 to 2.
        std::sort(n.begin(), n.end());
        return n;
    }

    Outil outil;
    // Sets keep working through this address, so a test reads here what they asked to be drawn.
    AfficheurEnregistreur afficheur;
};
} // namespace

TEST(NumeroPasseProche, ArrondiAuPairLePlusProche)
{
    struct Cas
    {
        double decalage, largeur;
        // Exact halves go to the even pass: 9 / 6 = 1.5 gives 2, but 3 / 6 = 0.5 gives 0 and 18 /
        // 4 = 4.5 gives 4. Just off the half, 8.9 / 6 = 1.48 gives 1 and 9.1 / 6 = 1.52 gives 2.
        int attendu;
    } cas[] = {
        {9, 6, 2}, {3, 6, 0}, {-15, 6, -2}, {-3, 6, 0}, {15, 6, 2}, {-9, 6, -2},
        {8.9, 6, 1}, {9.1, 6, 2}, {-9.1, 6, -2}, {0, 6, 0}, {-0.0, 6, 0}, {18.0, 4.0, 4},
    };
    for (const auto& c : cas)
    {
        int m = 12345;
        ASSERT_TRUE(LignesDroite::NumeroPasseProche(c.decalage, c.largeur, m)) << c.decalage;
        EXPECT_EQ(m, c.attendu) << c.decalage << " / " << c.largeur;
    }
}

TEST(NumeroPasseProche, LargeurInutilisableNeDonneAucunePasse)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The last two need their own refusal: 100 / inf is a plain 0, which would pass for pass 0,
    // and 100 / 1e-300 is finite but far too large for an int.
    for (double l : {0.0, -0.0, -6.0, nan, inf, 1e-300})
    {
        int m = 7;
        EXPECT_FALSE(LignesDroite::NumeroPasseProche(100.0, l, m)) << l;
        // On refusal the output keeps the caller's value.
        EXPECT_EQ(m, 7);
    }
    int m = 7;
    EXPECT_FALSE(LignesDroite::NumeroPasseProche(nan, 6.0, m));
}

// The pool follows the vehicle on either side of A-B, whichever way A-B points.
TEST_F(TestLignesDroite, PoolAutourDuVehicule)
{
    struct Cas
    {
        const char* nom;
        Vector3d a, b, position;
        // The pool is the nearest pass and two on either side: 9 m right is 1.5 widths, so pass 2
        // and a pool of 0 to 4.
        std::vector<int> attendu;
    } cas[] = {
        {"nord, 9 m a droite", {0, 0, 0}, {0, 0, 100}, {9, 0, 50}, {0, 1, 2, 3, 4}},
        {"nord, 3 m a droite", {0, 0, 0}, {0, 0, 100}, {3, 0, 50}, {-2, -1, 0, 1, 2}},
        {"nord, 15 m a gauche", {0, 0, 0}, {0, 0, 100}, {-15, 0, 50}, {-4, -3, -2, -1, 0}},
        {"sud, 9 m a l'ouest = a droite", {0, 0, 100}, {0, 0, 0}, {-9, 0, 50}, {0, 1, 2, 3, 4}},
        {"est, 15 m au nord = a gauche", {0, 0, 0}, {100, 0, 0}, {50, 0, 15}, {-4, -3, -2, -1, 0}},
    };
    for (const auto& c : cas)
    {
        auto set = Armer(c.a, c.b);
        set->TrieListe(c.position);
        EXPECT_EQ(Numeros(*set), c.attendu) << c.nom;
    }
}

TEST_F(TestLignesDroite, PassesDecaleesEtProlongees)
{
    // A-B of 300 m heading north: every pass runs 2000 m beyond both ends, n widths to the right.
    auto courte = Armer(Vector3d(10, 0, 20), Vector3d(10, 0, 320));
    // AjoutLigne is called directly, so the geometry is tested without a fix. With 6 m widths and
    // A-B at x = 10, pass 1 lies at 16 and pass -2 at -2.
    courte->AjoutLigne(1);
    courte->AjoutLigne(-2);
    const auto& l = courte->ListeLignes();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].NumeroLigne, 1);
    EXPECT_DOUBLE_EQ(l[0].Points[0].x, 16.0);
    EXPECT_DOUBLE_EQ(l[0].Points[0].z, 20.0 - 2000.0);
    EXPECT_DOUBLE_EQ(l[0].Points[1].z, 320.0 + 2000.0);
    EXPECT_DOUBLE_EQ(l[0].Points[0].y, 0.2);
    EXPECT_DOUBLE_EQ(l[1].Points[1].x, -2.0);

    // A-B of 2500 m heading east keeps its ends; pass 1 lies to the south.
    auto longue = Armer(Vector3d(0, 0, 0), Vector3d(2500, 0, 0));
    longue->AjoutLigne(1);
    const auto& p = longue->ListeLignes()[0];
    EXPECT_DOUBLE_EQ(p.Points[0].x, 0.0);
    EXPECT_DOUBLE_EQ(p.Points[1].x, 2500.0);
    EXPECT_DOUBLE_EQ(p.Points[0].z, -6.0);

    // Adding a number already in the pool changes nothing.
    longue->AjoutLigne(1);
    EXPECT_EQ(longue->ListeLignes().size(), 1u);
}

TEST_F(TestLignesDroite, PremierFixRemplitLePoolLeSecondEcritEtLeTroisiemeRien)
{
    auto set = Armer(Vector3d(0, 0, 0), Vector3d(0, 0, 100));
    set->TrieListe(Vector3d(1, 0, 10));
    EXPECT_EQ(afficheur.Compter("ajout"), 5);
    EXPECT_EQ(afficheur.Compter("courant"), 0);
    // PointB still at its default shows that the filling fix chose no segment.
    EXPECT_EQ(CanvasLignes::PointB, Vector3d());

    set->TrieListe(Vector3d(1, 0, 11));
    EXPECT_EQ(afficheur.Compter("courant"), 1);
    EXPECT_EQ(CanvasLignes::NumeroLigne, 0);
    EXPECT_EQ(CanvasLignes::PointA, Vector3d(0, 0.2, -2000));
    // The segment written is the prolonged pass, 100 + 2000, not the recorded B.
    EXPECT_EQ(CanvasLignes::PointB, Vector3d(0, 0.2, 2100));
    EXPECT_EQ(CanvasLignes::LigneEnCours.NumeroLigne, 0);

    // Same pass, driving the other way: nothing written, A and B keep the reference's order.
    Localisation::Forward(Vector3d(0, 0, -1));
    set->TrieListe(Vector3d(-1, 0, 9));
    EXPECT_EQ(afficheur.Compter("courant"), 1);
    EXPECT_LT(CanvasLignes::PointA.z, CanvasLignes::PointB.z);
}

TEST_F(TestLignesDroite, DeuxPassesAEgaleDistanceLaPremiereDuPoolGagne)
{
    auto set = Armer(Vector3d(0, 0, 0), Vector3d(0, 0, 100));
    set->TrieListe(Vector3d(3, 0, 10)); // midway between passes 0 and 1
    // Repeated because the first call only fills the pool. Both passes are then 3 m away.
    set->TrieListe(Vector3d(3, 0, 10));
    EXPECT_EQ(CanvasLignes::NumeroLigne, 0);
}

TEST_F(TestLignesDroite, PasserALaPasseSuivanteAjouteAvantDeRetirer)
{
    auto set = Armer(Vector3d(0, 0, 0), Vector3d(0, 0, 100));
    set->TrieListe(Vector3d(2, 0, 10));
    // Drops the five additions of the first fix, so the journal holds this crossing alone.
    afficheur.appels.clear();
    set->TrieListe(Vector3d(4, 0, 10)); // q = 0.67, nearest pass 1
    // Pass 1 was already in the pool, so it is followed before the pool shifts from -2..2 to
    // -1..3.
    EXPECT_EQ(afficheur.appels, (std::vector<std::string>{"courant 1", "ajout 3", "retrait -2"}));
    EXPECT_EQ(Numeros(*set), (std::vector<int>{-1, 0, 1, 2, 3}));
}

TEST_F(TestLignesDroite, SansArmementRienNeSePasse)
{
    LignesDroite set(&afficheur);
    set.PointA(Vector3d(0, 0, 0));
    set.PointB(Vector3d(0, 0, 100));
    // Validity is granted so that arming is the one thing lacking.
    CanvasLignes::LigneValide = true;
    set.TrieListe(Vector3d(1, 0, 1));
    EXPECT_TRUE(set.ListeLignes().empty());
    EXPECT_TRUE(afficheur.appels.empty());
}

// A new working width rebuilds the whole pool instead of mixing spacings.
TEST_F(TestLignesDroite, ChangementDeLargeurReconstruitLePool)
{
    auto set = Armer(Vector3d(0, 0, 0), Vector3d(0, 0, 100));
    set->TrieListe(Vector3d(7, 0, 10));
    set->TrieListe(Vector3d(7, 0, 10));
    // 7 / 6 = 1.17, so pass 1 at 6 m is followed before the width changes.
    EXPECT_EQ(CanvasLignes::NumeroLigne, 1);
    afficheur.appels.clear();

    outil.largeurTravail = 4.0;
    set->TrieListe(Vector3d(7, 0, 10)); // q = 1.75, pass 2 at 8 m
    EXPECT_EQ(afficheur.Compter("retrait"), 5);
    EXPECT_EQ(afficheur.Compter("ajout"), 5);
    EXPECT_EQ(Numeros(*set), (std::vector<int>{0, 1, 2, 3, 4}));
    for (const auto& l : set->ListeLignes())
        EXPECT_DOUBLE_EQ(l.Points[0].x, 4.0 * l.NumeroLigne);
    // The choice is made on the same fix as the rebuild, from the new passes.
    EXPECT_EQ(CanvasLignes::NumeroLigne, 2);
    EXPECT_DOUBLE_EQ(CanvasLignes::PointA.x, 8.0);
}

TEST_F(TestLignesDroite, LargeurNulleOuNonNombreNeDonneAucunePasse)
{
    for (double l : {0.0, std::numeric_limits<double>::quiet_NaN(), -3.0})
    {
        CanvasLignes::Reinitialiser();
        afficheur = AfficheurEnregistreur{};
        // The previous turn of the loop left an unusable width, and the set must first follow a
        // real pass.
        outil.largeurTravail = 6.0;
        auto set = Armer(Vector3d(0, 0, 0), Vector3d(0, 0, 100));
        set->TrieListe(Vector3d(1, 0, 10));
        set->TrieListe(Vector3d(1, 0, 10));
        const Vector3d a = CanvasLignes::PointA;

        outil.largeurTravail = l;
        set->TrieListe(Vector3d(1, 0, 10));
        // A large move with no usable width must neither refill the pool nor touch the segment.
        set->TrieListe(Vector3d(50, 0, 10));
        EXPECT_TRUE(set->ListeLignes().empty()) << l;
        // The last segment written stays in place although the pool is now empty.
        EXPECT_EQ(CanvasLignes::PointA, a) << l;
        for (const auto& p : afficheur.ajoutees)
            for (const auto& pt : p.Points)
                EXPECT_TRUE(std::isfinite(pt.x) && std::isfinite(pt.z)) << l;
    }
    // Without an implement at all, likewise.
    OutilGuidage::Reinitialiser();
    auto set = Armer(Vector3d(0, 0, 0), Vector3d(0, 0, 100));
    set->TrieListe(Vector3d(1, 0, 10));
    EXPECT_TRUE(set->ListeLignes().empty());
}

TEST_F(TestLignesDroite, ApercuGuideAPartirDeCinqMetres)
{
    LignesDroite set(&afficheur);
    set.PointA(Vector3d(0, 0, 0));

    // Just under the 5 m threshold: the temporary line is drawn but guidance stays off.
    set.PasSimulation(Vector3d(0, 0, 4.9), true);
    EXPECT_FALSE(CanvasLignes::LigneValide);
    EXPECT_EQ(afficheur.nbTemporaire, 1);
    EXPECT_EQ(afficheur.derniereTemporaire.NumeroLigne, 99999);
    // From about 2000 m behind A to 2000 m past the vehicle, through both, at pass height.
    const auto& temporaire = afficheur.derniereTemporaire.Points;
    EXPECT_DOUBLE_EQ(temporaire[0].x, 0.0);
    EXPECT_DOUBLE_EQ(temporaire[1].x, 0.0);
    EXPECT_NEAR(temporaire[1].z, 4.9 + 2000.0, 2.0);
    EXPECT_NEAR(temporaire[0].z, -2000.0, 2.0);
    EXPECT_DOUBLE_EQ(temporaire[0].y, 0.2);

    CanvasLignes::NumeroLigne = 7;
    set.PasSimulation(Vector3d(0, 0, 5.0), true);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_EQ(afficheur.nbSimulation, 1);
    EXPECT_EQ(CanvasLignes::LigneEnCours.NumeroLigne, 0);
    EXPECT_EQ(CanvasLignes::NumeroLigne, 7);
    EXPECT_DOUBLE_EQ(CanvasLignes::PointB.x, 0.0);
    EXPECT_NEAR(CanvasLignes::PointB.z, 2005.0, 2.0);
    const Vector3d b = CanvasLignes::PointB;

    // Turning afterwards moves the temporary line only.
    set.PasSimulation(Vector3d(5, 0, 8), true);
    EXPECT_EQ(CanvasLignes::PointB, b);
    EXPECT_EQ(afficheur.nbSimulation, 1);
    // The temporary line now heads along (5, 8), so 2000 m past the vehicle its x is about 5 +
    // 2000 * 5 / 9.43 = 1065.
    EXPECT_GT(afficheur.derniereTemporaire.Points[1].x, 1000.0);
}

TEST_F(TestLignesDroite, ApercuAvecTournieresDessineSeulementLaLigneTemporaire)
{
    LignesDroite set(&afficheur);
    set.PointA(Vector3d(0, 0, 0));
    // At 20 m the distance is ample, so the false argument alone keeps the guide from being made
    // valid.
    set.PasSimulation(Vector3d(0, 0, 20), false);
    EXPECT_FALSE(CanvasLignes::LigneValide);
    EXPECT_EQ(afficheur.nbSimulation, 0);
    EXPECT_EQ(afficheur.nbTemporaire, 1);
}

TEST_F(TestLignesDroite, LaRoutineDApercuSuitLaPositionAChaqueFrame)
{
    LignesDroite set(&afficheur);
    set.PointA(Vector3d(0, 0, 0));
    GestionnaireRoutines routines;
    Localisation::PositionLocale(Vector3d(0, 0, 1));
    const auto id = routines.Demarrer(set.LigneSimulation(true));
    Frames(1);
    // Moved from 1 m to 6 m while the routine runs; the line becomes valid only if the position is
    // read afresh.
    Localisation::PositionLocale(Vector3d(0, 0, 6));
    Frames(1);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_GE(afficheur.nbTemporaire, 2);
    routines.Arreter(id);
    const int avant = afficheur.nbTemporaire;
    Frames(3);
    // Once stopped, the routine draws nothing more, even as frames go on.
    EXPECT_EQ(afficheur.nbTemporaire, avant);
}

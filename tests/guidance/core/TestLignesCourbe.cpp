#include "AfficheurEnregistreur.h"
#include "Calcul.h"
#include "CanvasLignes.h"
#include "LignesChemin.h"
#include "LignesCourbe.h"
#include "OutilGuidage.h"
#include "ReinitialisationPlateforme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace
{
// A gentle right-hand curve: 40 m north, then a quarter circle of radius 200 m.
std::vector<Vector3d> CourbeDouce()
{
    std::vector<Vector3d> p;
    for (int i = 0; i <= 8; ++i)
        p.emplace_back(0, 0.2, 5.0 * i);
    for (int i = 1; i <= 116; ++i)
    {
        const double a = (std::numbers::pi / 2) * i / 116;
        p.emplace_back(200.0 - 200.0 * std::cos(a), 0.2, 40.0 + 200.0 * std::sin(a));
    }
    return p;
}

// Signed distance from p to the nearest segment of the polyline, positive to its right.
double EcartSigne(const std::vector<Vector3d>& l, const Vector3d& p)
{
    double meilleure = std::numeric_limits<double>::infinity(), cote = 0.0;
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
    {
        const double d = Calcul::DistancePointToSegmentSqr(Vector3d(p.x, l[i].y, p.z), l[i], l[i + 1]);
        if (d < meilleure - 1e-9)
        {
            meilleure = d;
            cote = Calcul::DistanceLigne(p, l[i + 1], l[i]) >= 0 ? 1.0 : -1.0;
        }
    }
    return cote * std::sqrt(meilleure);
}

std::vector<int> Numeros(const std::vector<LigneVector3d>& pool)
{
    std::vector<int> n;
    for (const auto& l : pool)
        n.push_back(l.NumeroLigne);
    std::sort(n.begin(), n.end());
    return n;
}

class TestLignesCourbe : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        CanvasLignes::Reinitialiser();
        outil.largeurTravail = 6.0;
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil; };
        // Offsets made on the fix, so that a pass asked for is in the pool at once.
        LignesCourbe::executeurPasses = [](std::function<void()> tache) { tache(); };
    }
    void TearDown() override
    {
        LignesCourbe::executeurPasses = nullptr;
        CanvasLignes::Reinitialiser();
        OutilGuidage::Reinitialiser();
        TestPlateforme::TearDown();
    }

    std::unique_ptr<LignesCourbe> Armer(std::vector<Vector3d> points)
    {
        auto set = std::make_unique<LignesCourbe>(&afficheur);
        set->ListePoints(std::move(points));
        set->InitLigneEnCourbe();
        set->InitialisationLignes();
        CanvasLignes::LigneValide = true;
        return set;
    }

    Outil outil;
    AfficheurEnregistreur afficheur;
};
} // namespace

TEST_F(TestLignesCourbe, ExtensionEtPasseZero)
{
    const auto points = CourbeDouce();
    auto set = Armer(points);
    const auto& ext = set->LigneDeReferenceExtention()->Points;
    ASSERT_EQ(ext.size(), points.size() + 2);
    EXPECT_TRUE(std::equal(points.begin(), points.end(), ext.begin() + 1));
    EXPECT_NEAR(ext.front().z, -10000.0, 1e-9);
    EXPECT_DOUBLE_EQ(ext.front().y, 0.2);
    const Vector3d fin = ext.back() - points.back();
    EXPECT_NEAR(fin.Magnitude(), 10000.0, 1e-6);
    EXPECT_NEAR(fin.x / 10000.0, 1.0, 1e-4); // along the last segment, nearly due east

    set->TrieListe(Vector3d(1, 0, 20));
    const auto& pool = set->ListeLigne();
    const auto zero = std::find_if(pool.begin(), pool.end(), [](const auto& l) { return l.NumeroLigne == 0; });
    ASSERT_NE(zero, pool.end());
    EXPECT_EQ(zero->Points, ext);
}

TEST_F(TestLignesCourbe, PassesDeChaqueCoteALargeurPres)
{
    auto set = Armer(CourbeDouce());
    const auto& ext = set->LigneDeReferenceExtention()->Points;
    for (int n : {1, -1, 2, -2})
    {
        const auto passe = LignesCourbe::DupliquerLigneCourbeExacte(ext, 6.0 * n);
        ASSERT_GT(passe.size(), 100u) << n;
        for (const Vector3d& p : passe)
        {
            EXPECT_NEAR(EcartSigne(ext, p), 6.0 * n, 1e-3) << n;
            EXPECT_DOUBLE_EQ(p.y, 0.2);
        }
        // Same direction as the reference: it starts near the south end and ends east.
        EXPECT_LT(passe.front().z, -9000.0) << n;
        EXPECT_GT(passe.back().x, 9000.0) << n;
    }
}

TEST_F(TestLignesCourbe, MorceauxJointsPuisNettoyes)
{
    // Back and forth 2 m apart: 6 m aside only short links survive, as separate pieces.
    std::vector<Vector3d> zigzag;
    for (int i = 0; i < 6; ++i)
    {
        const double x = 2.0 * i;
        zigzag.emplace_back(x, 0.2, i % 2 == 0 ? 0.0 : 30.0);
        zigzag.emplace_back(x, 0.2, i % 2 == 0 ? 30.0 : 0.0);
    }
    const auto passe = LignesCourbe::DupliquerLigneCourbeExacte(zigzag, 6.0);
    ASSERT_GE(passe.size(), 4u);
    for (std::size_t i = 1; i < passe.size(); ++i)
    {
        EXPECT_GE(Calcul::Distance(passe[i], passe[i - 1]), 0.2 - 1e-12);
        EXPECT_GE(passe[i].x, passe[i - 1].x - 1e-9); // pieces joined in their order, west to east
    }

    // The cleaning: near points dropped, then trailing turn-backs removed while they last.
    struct Cas
    {
        std::vector<Vector3d> entree, attendu;
    } cas[] = {
        {{{0, 0, 0}, {0, 0, 0.1}, {0, 0, 0.25}, {0, 0, 1}}, {{0, 0, 0}, {0, 0, 0.25}, {0, 0, 1}}},
        {{{0, 0, 0}, {0, 0, 10}, {0, 0, 5}, {0.5, 0, 8}}, {{0, 0, 0}, {0, 0, 10}}},
        {{{0, 0, 0}, {0, 0, 10}, {1, 0, 11}}, {{0, 0, 0}, {0, 0, 10}, {1, 0, 11}}},
        // Only the end is looked at: a turn-back before a straight last step stays.
        {{{0, 0, 0}, {0, 0, 10}, {0, 0, 9}, {0, 0, 8}}, {{0, 0, 0}, {0, 0, 10}, {0, 0, 9}, {0, 0, 8}}},
        {{{3, 0, 4}}, {{3, 0, 4}}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LignesCourbe::NettoyerPolylineDoux(c.entree, 0.2), c.attendu) << c.entree.size();
}

TEST_F(TestLignesCourbe, BoucleFermeeNAQueLaPasseZero)
{
    std::vector<Vector3d> boucle;
    for (int i = 0; i <= 40; ++i)
    {
        const double a = 2.0 * std::numbers::pi * i / 40.0;
        boucle.emplace_back(30.0 * std::sin(a), 0.2, 30.0 - 30.0 * std::cos(a) + 0.01 * i / 40.0);
    }
    auto set = Armer(boucle);
    set->TrieListe(Vector3d(0, 0, 0));
    ASSERT_EQ(Numeros(set->ListeLigne()), (std::vector<int>{-2, -1, 0, 1, 2}));
    for (const auto& l : set->ListeLigne())
        EXPECT_EQ(l.Points.empty(), l.NumeroLigne != 0) << l.NumeroLigne;
}

TEST_F(TestLignesCourbe, NumeroDePasseAuPairLePlusProche)
{
    outil.largeurTravail = 4.0;
    for (const auto& [x, m] : {std::pair{6.0, 2}, std::pair{2.0, 0}, std::pair{-6.0, -2}, std::pair{10.0, 2}})
    {
        auto set = Armer({{0, 0.2, 0}, {0, 0.2, 50}, {0, 0.2, 100}});
        set->GererPoolLignes(Vector3d(x, 0, 40));
        EXPECT_EQ(Numeros(set->ListeLigne()), (std::vector<int>{m - 2, m - 1, m, m + 1, m + 2})) << x;
    }
}

TEST_F(TestLignesCourbe, UnDecalageParPasseEntrantDansLePool)
{
    auto set = Armer(CourbeDouce());
    set->TrieListe(Vector3d(0.5, 0, 10));
    EXPECT_EQ(afficheur.Compter("ajout"), 5);
    // The second fix chooses the nearest segment: pass 0 here.
    set->TrieListe(Vector3d(0.5, 0, 10.1));
    EXPECT_EQ(CanvasLignes::NumeroLigne, 0);
    EXPECT_EQ(CanvasLignes::PointA, Vector3d(0, 0.2, 10));
    EXPECT_EQ(CanvasLignes::PointB, Vector3d(0, 0.2, 15));
    for (int i = 0; i < 50; ++i)
        set->TrieListe(Vector3d(0.5, 0, 10 + 0.5 * i));
    EXPECT_EQ(afficheur.Compter("ajout"), 5);
    // Crossing into the next pass to the right brings in exactly one new pass and drops one.
    set->TrieListe(Vector3d(6.5, 0, 30));
    EXPECT_EQ(afficheur.Compter("ajout"), 6);
    EXPECT_EQ(afficheur.Compter("retrait"), 1);
    EXPECT_EQ(afficheur.ajoutees.back().NumeroLigne, 3);
    set->TrieListe(Vector3d(6.5, 0, 30.5));
    EXPECT_EQ(CanvasLignes::NumeroLigne, 1);
}

TEST_F(TestLignesCourbe, LargeurChangeeOuInutilisable)
{
    auto set = Armer(CourbeDouce());
    set->TrieListe(Vector3d(13, 0, 20));
    EXPECT_EQ(Numeros(set->ListeLigne()), (std::vector<int>{0, 1, 2, 3, 4}));
    // A narrower implement: the pool is rebuilt at the new spacing before any choice.
    outil.largeurTravail = 3.0;
    set->TrieListe(Vector3d(13, 0, 20.5));
    EXPECT_EQ(Numeros(set->ListeLigne()), (std::vector<int>{2, 3, 4, 5, 6}));
    for (const auto& l : set->ListeLigne())
    {
        if (l.NumeroLigne == 4)
        {
            EXPECT_NEAR(EcartSigne(set->LigneDeReferenceExtention()->Points, l.Points[l.Points.size() / 2]), 12.0, 1e-3);
        }
    }
    set->TrieListe(Vector3d(13, 0, 21));
    EXPECT_EQ(CanvasLignes::NumeroLigne, 4);

    for (double w : {0.0, -6.0, std::numeric_limits<double>::quiet_NaN()})
    {
        outil.largeurTravail = w;
        set->TrieListe(Vector3d(13, 0, 22));
        set->TrieListe(Vector3d(13, 0, 23));
        EXPECT_TRUE(set->ListeLigne().empty()) << w;
    }
    OutilGuidage::outilActif = nullptr;
    set->TrieListe(Vector3d(13, 0, 24));
    EXPECT_TRUE(set->ListeLigne().empty());
}

TEST_F(TestLignesCourbe, MoinsDeDeuxPointsNiExtensionNiPasse)
{
    for (const std::vector<Vector3d>& points : {std::vector<Vector3d>{}, std::vector<Vector3d>{{1, 0.2, 2}}})
    {
        auto set = Armer(points);
        EXPECT_FALSE(set->LigneDeReferenceExtention().has_value());
        EXPECT_TRUE(LignesCourbe::AjoutExtention(points).empty());
        set->TrieListe(Vector3d(0, 0, 0));
        set->TrieListe(Vector3d(0, 0, 1));
        EXPECT_TRUE(set->ListeLigne().empty());
        EXPECT_EQ(afficheur.Compter("ajout"), 0);
        EXPECT_EQ(CanvasLignes::PointA, Vector3d());
    }
    EXPECT_TRUE(LignesCourbe::DupliquerLigneCourbeExacte({{0, 0, 0}}, 6).empty());
    EXPECT_TRUE(LignesCourbe::DupliquerLigneCourbeExacte({{0, 0, 0}, {0, 0, 10}}, std::nan("")).empty());
}

TEST_F(TestLignesCourbe, NonArmeNeFaitRien)
{
    LignesCourbe set(&afficheur);
    set.ListePoints(CourbeDouce());
    set.InitLigneEnCourbe();
    CanvasLignes::LigneValide = true;
    set.TrieListe(Vector3d(0, 0, 10));
    EXPECT_TRUE(set.ListeLigne().empty());
    EXPECT_TRUE(afficheur.appels.empty());
}

namespace
{
class TestLignesChemin : public TestLignesCourbe
{
protected:
    std::unique_ptr<LignesChemin> Chemin(std::vector<Vector3d> points)
    {
        auto set = std::make_unique<LignesChemin>(&afficheur);
        set->ListePoints(std::move(points));
        set->InitLigneEnCourbe();
        set->InitialisationLignes();
        CanvasLignes::LigneValide = true;
        return set;
    }
};
} // namespace

TEST_F(TestLignesChemin, SegmentsExtremesAuDelaDesBoutsEtOrdreEnregistre)
{
    const std::vector<Vector3d> p{{0, 0.2, 0}, {0, 0.2, 10}, {5, 0.2, 15}, {10, 0.2, 15}};
    auto set = Chemin(p);
    ASSERT_EQ(afficheur.Compter("ajout 0"), 1);
    struct Cas
    {
        Vector3d position;
        std::size_t debut;
    } cas[] = {
        {{0.5, 0, -40}, 0}, // before the start: the first segment
        {{60, 0, 16}, 2},   // beyond the end: the last segment
        {{4, 0, 14}, 1},    // backwards over the path: still the recorded order
        {{0.2, 0, 3}, 0},
    };
    for (const Cas& c : cas)
    {
        set->TrieListe(c.position);
        EXPECT_EQ(CanvasLignes::PointA, p[c.debut]) << c.position.ToString();
        EXPECT_EQ(CanvasLignes::PointB, p[c.debut + 1]) << c.position.ToString();
        EXPECT_EQ(CanvasLignes::NumeroLigne, 0);
        EXPECT_EQ(CanvasLignes::LigneEnCours.Points, p);
    }
    EXPECT_EQ(afficheur.Compter("courant 0"), 4);
}

TEST_F(TestLignesChemin, UnSeulPointNEcritAucunSegment)
{
    CanvasLignes::PointA = Vector3d(7, 0, 7);
    auto set = Chemin({{3, 0.2, 4}});
    set->TrieListe(Vector3d(3, 0, 5));
    EXPECT_EQ(CanvasLignes::PointA, Vector3d(7, 0, 7));
    EXPECT_EQ(CanvasLignes::PointB, Vector3d());
    EXPECT_EQ(afficheur.Compter("courant"), 0);
    auto vide = Chemin({});
    vide->TrieListe(Vector3d(3, 0, 5));
    EXPECT_EQ(afficheur.Compter("ajout"), 1); // the one-point path is drawn, the empty one is not
}

#include "AfficheurEnregistreur.h"
#include "Calcul.h"
#include "CanvasLignes.h"
#include "LignesChemin.h"
#include "LignesCourbe.h"
#include "LignesDroite.h"
#include "OutilGuidage.h"
#include "ReinitialisationPlateforme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <thread>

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

    // A curve (or path) set armed on these recorded points, guidance valid.
    template <class Ensemble = LignesCourbe>
    std::unique_ptr<Ensemble> Armer(std::vector<Vector3d> points)
    {
        auto set = std::make_unique<Ensemble>(&afficheur);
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
    std::unique_ptr<LignesChemin> Chemin(std::vector<Vector3d> points) { return Armer<LignesChemin>(std::move(points)); }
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

namespace
{
// The choice as the spec'd scan makes it: every segment of every pass in pool order, the first
// of the smallest squared distance.
std::pair<int, std::size_t> ChoixParBalayage(const std::vector<LigneVector3d>& pool, const Vector3d& p)
{
    std::pair<int, std::size_t> choix{-1, 0};
    double meilleure = 0.0;
    for (std::size_t k = 0; k < pool.size(); ++k)
    {
        const auto& l = pool[k].Points;
        int indice = -1;
        double d = 0.0;
        for (std::size_t i = 0; i + 1 < l.size(); ++i)
        {
            const double e = Calcul::DistancePointToSegmentSqr(p, l[i], l[i + 1]);
            if (indice < 0 || e < d)
            {
                indice = static_cast<int>(i);
                d = e;
            }
        }
        if (indice >= 0 && (choix.first < 0 || d < meilleure))
        {
            choix = {static_cast<int>(k), static_cast<std::size_t>(indice)};
            meilleure = d;
        }
    }
    return choix;
}

// Tasks kept until the test runs them, as a worker that has not got to them yet.
struct ExecuteurManuel
{
    std::vector<std::function<void()>> taches;
    void Tout()
    {
        auto t = std::move(taches);
        taches.clear();
        for (auto& f : t)
            f();
    }
};
} // namespace

// Random curves driven with drift, pass changes and teleports: the chosen segment is the one the
// scan of the whole pool gives, and so is the vehicle's pass taken from the extension.
TEST_F(TestLignesCourbe, ChoixCommeLeBalayageSurCourbesAleatoires)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int essai = 0; essai < 3; ++essai)
    {
        std::vector<Vector3d> points{{0, 0.2, 0}};
        double cap = 0.0;
        for (int i = 1; i < 400; ++i)
        {
            cap += 0.15 * u(gen);
            points.emplace_back(points.back().x + 2 * std::sin(cap), 0.2, points.back().z + 2 * std::cos(cap));
        }
        auto set = Armer(points);
        for (int k = 0; k < 250; ++k)
        {
            const Vector3d& ancre = points[(k * 7) % points.size()];
            // Most fixes near the curve across a few passes, one in ten far away (a jump).
            const double portee = k % 10 == 0 ? 300.0 : 20.0;
            const Vector3d p(ancre.x + portee * u(gen), 0, ancre.z + portee * u(gen));
            set->TrieListe(p);
            const auto attendu = ChoixParBalayage(set->ListeLigne(), p);
            const auto choix = set->ChoisirSegment(p);
            ASSERT_EQ(choix.has_value(), attendu.first >= 0);
            if (choix)
            {
                ASSERT_EQ(static_cast<int>(choix->passe), attendu.first) << essai << " " << k;
                ASSERT_EQ(choix->segment, attendu.second) << essai << " " << k;
            }
            const auto& ext = set->LigneDeReferenceExtention()->Points;
            const auto surExt = ChoixParBalayage({LigneVector3d(ext, 0)}, p);
            int m = 0;
            ASSERT_TRUE(LignesDroite::NumeroPasseProche(
                Calcul::DistanceLigne(p, ext[surExt.second + 1], ext[surExt.second]), 6.0, m));
            ASSERT_EQ(set->NumeroPasse(p), m);
        }
    }
}

// Passes made on a worker: the fix never makes an offset; until the vehicle's own pass is ready
// no other pass is followed; the passes one ahead are ready when the vehicle crosses over.
TEST_F(TestLignesCourbe, PassesFaitesHorsDuFix)
{
    ExecuteurManuel travail;
    LignesCourbe::executeurPasses = [&](std::function<void()> t) { travail.taches.push_back(std::move(t)); };
    auto set = Armer(CourbeDouce());
    CanvasLignes::LigneEnCours = LigneVector3d(Vector3d(0, 0, 0), Vector3d(0, 0, 1), 1);

    // Arming 18 m right of the reference, in pass 3: passes 1 to 5 and 6 ahead are asked.
    set->TrieListe(Vector3d(18.5, 0, 10));
    EXPECT_TRUE(set->ListeLigne().empty());
    EXPECT_EQ(travail.taches.size(), 6u);
    // Not ready at the next fix: the line followed before is let go, nothing is chosen.
    set->TrieListe(Vector3d(18.5, 0, 10.5));
    EXPECT_TRUE(CanvasLignes::LigneEnCours.Points.empty());
    EXPECT_EQ(CanvasLignes::PointA, Vector3d());

    travail.Tout();
    set->TrieListe(Vector3d(18.5, 0, 11));
    EXPECT_EQ(Numeros(set->ListeLigne()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(CanvasLignes::NumeroLigne, 3);
    EXPECT_EQ(CanvasLignes::LigneEnCours.NumeroLigne, 3);
    EXPECT_GE(CanvasLignes::LigneEnCours.Points.size(), 2u);

    // Crossing into pass 4: pass 6 was made ahead, so the pool is whole with no task run.
    const auto ajouts = afficheur.Compter("ajout");
    set->TrieListe(Vector3d(24.5, 0, 12));
    set->TrieListe(Vector3d(24.5, 0, 12.5));
    EXPECT_EQ(Numeros(set->ListeLigne()), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(afficheur.Compter("ajout"), ajouts + 1);
    EXPECT_EQ(CanvasLignes::NumeroLigne, 4);
    EXPECT_EQ(travail.taches.size(), 1u) << "pass 7 asked ahead";
    // Back into pass 3: pass 1, just left behind, is still there.
    set->TrieListe(Vector3d(18.5, 0, 13));
    EXPECT_EQ(Numeros(set->ListeLigne()), (std::vector<int>{1, 2, 3, 4, 5}));

    // A jump to pass 10: the old passes are not followed meanwhile, and the segment chosen
    // once the pass is made is written.
    set->TrieListe(Vector3d(60.5, 0, 14));
    set->TrieListe(Vector3d(60.5, 0, 14.5));
    EXPECT_TRUE(CanvasLignes::LigneEnCours.Points.empty());
    travail.Tout();
    set->TrieListe(Vector3d(60.5, 0, 14.5));
    EXPECT_EQ(CanvasLignes::NumeroLigne, 10);
    EXPECT_FALSE(CanvasLignes::LigneEnCours.Points.empty());

    // Offsets still queued when the set goes, or made for another width, are dropped.
    set->TrieListe(Vector3d(120.5, 0, 15));
    outil.largeurTravail = 4.0;
    set->TrieListe(Vector3d(120.5, 0, 15.5));
    travail.Tout();
    set->TrieListe(Vector3d(120.5, 0, 16));
    for (const auto& l : set->ListeLigne())
        if (l.NumeroLigne != 0)
        {
            EXPECT_NEAR(EcartSigne(set->LigneDeReferenceExtention()->Points, l.Points[l.Points.size() / 2]),
                        4.0 * l.NumeroLigne, 1e-3);
        }
    set->TrieListe(Vector3d(0.5, 0, 16.5));
    set.reset();
    travail.Tout();
}

// The terminal's worker: passes arrive by themselves and match those made on the fix.
TEST_F(TestLignesCourbe, TravailleurDuTerminal)
{
    LignesCourbe::executeurPasses = nullptr;
    auto set = Armer(CourbeDouce());
    const Vector3d p(12.5, 0, 20);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (CanvasLignes::NumeroLigne != 2 && std::chrono::steady_clock::now() < fin)
    {
        set->TrieListe(p);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(CanvasLignes::NumeroLigne, 2);
    const auto attendu = LignesCourbe::DupliquerLigneCourbeExacte(set->LigneDeReferenceExtention()->Points, 12.0);
    EXPECT_EQ(CanvasLignes::LigneEnCours.Points, attendu);
    // Dropped with offsets under way: nothing is left waiting on it.
    set->TrieListe(Vector3d(200, 0, 20));
    set.reset();
}

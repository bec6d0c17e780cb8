// Headland passes: the rings and their spacing, the count rules and texts, the areas of the
// band and the interior, the per-fix choice among the passes and the page's deletions.
#include "FixtureTournieres.h"
#include "LignesDroite.h"
#include "Log.h"
#include "PolygonesTournieres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using tourniere::DistanceAuBord;

namespace
{
using Forme = PolygonesTournieres::Forme;

struct CasCompte
{
    const char* nom;
    int demande;
    int faites;
    const char* texte;
};

class TestComptePasses : public FixtureTournieres, public ::testing::WithParamInterface<std::tuple<CasCompte, Forme>>
{
};
} // namespace

// On the 100 m square with a 6 m implement, pass k lies (k + 0.5) x 6 m inside; 8 fit.
TEST_P(TestComptePasses, SurLeCarre)
{
    const auto& [cas, forme] = GetParam();
    Activer(tourniere::Carre());
    page->forme = forme;
    page->Init();
    Taper(std::to_string(cas.demande));

    ASSERT_EQ(static_cast<int>(Passes().size()), cas.faites);
    EXPECT_EQ(page->nbTourniere, cas.faites);
    EXPECT_EQ(page->textNbTourniere, std::to_string(cas.faites));
    EXPECT_EQ(page->inputNbTourniere, std::to_string(cas.faites));
    EXPECT_EQ(page->textTourniere, cas.texte);
    EXPECT_EQ(nbSupprimerLesLignes, 1);
    EXPECT_EQ(argumentsSupprimer, std::make_pair(true, false));
    for (int k = 0; k < cas.faites; ++k)
    {
        const LigneVector3d& passe = Passes()[static_cast<std::size_t>(k)];
        EXPECT_EQ(passe.NumeroLigne, k);
        ASSERT_GE(passe.Points.size(), 5u);
        EXPECT_EQ(passe.Points.front(), passe.Points.back()) << "pass " << k << " is not closed";
        for (const Vector3d& p : passe.Points)
        {
            EXPECT_NEAR(DistanceAuBord(limite->points, p), (k + 0.5) * 6.0, 0.001) << "pass " << k;
            EXPECT_DOUBLE_EQ(p.y, 0.2);
        }
    }
    if (cas.faites > 0)
    {
        EXPECT_TRUE(CanvasLignes::LigneValide);
        EXPECT_EQ(CanvasLignes::tournieres, page->tournieres);
        EXPECT_TRUE(page->tournieres->Arme());
        EXPECT_EQ(afficheur.Compter("ajout"), cas.faites);
        // The inner limit closes the band at the last pass's inner edge.
        ASSERT_FALSE(page->positionslimiteInterrieure.empty());
        for (const Vector3d& p : page->positionslimiteInterrieure)
            EXPECT_NEAR(DistanceAuBord(limite->points, p), cas.faites * 6.0, 0.001);
    }
    else
    {
        EXPECT_FALSE(CanvasLignes::LigneValide);
        EXPECT_FALSE(CanvasLignes::tournieres);
        EXPECT_EQ(afficheur.Compter("ajout"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Comptes, TestComptePasses,
    ::testing::Combine(::testing::Values(CasCompte{"trois", 3, 3, "Nombre de tournière"},
                                         CasCompte{"dix", 10, 8, "Nombre de tournière maximal atteint"},
                                         CasCompte{"huit", 8, 8, "Nombre de tournière maximal atteint"},
                                         CasCompte{"zero", 0, 0, "Nombre de tournière"}),
                       ::testing::Values(Forme::polygone, Forme::ligneFermee)),
    [](const auto& info)
    {
        return std::string(std::get<0>(info.param).nom) +
               (std::get<1>(info.param) == Forme::polygone ? "_polygone" : "_ligne_fermee");
    });

// The passes come one per 0.05 s; typing again meanwhile starts over instead of adding a second
// run's passes to the same set.
TEST_F(FixtureTournieres, UnePasseParVingtiemeDeSecondeEtUneSeuleSerie)
{
    Activer(tourniere::Carre());
    page->Init();
    page->OnEndEditValue("5");
    ASSERT_TRUE(AttendreQue([&] { return Passes().size() == 1u; }));
    EXPECT_FALSE(CanvasLignes::LigneValide);
    Frames(3, 0.01); // 0.03 s: still waiting
    EXPECT_EQ(Passes().size(), 1u);
    Frames(3, 0.01);
    ASSERT_TRUE(AttendreQue([&] { return Passes().size() == 2u; }));

    page->OnEndEditValue("4");
    Attendre();
    ASSERT_EQ(Passes().size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Passes()[static_cast<std::size_t>(k)].NumeroLigne, k);
    EXPECT_TRUE(CanvasLignes::LigneValide);
}

// The reflex corner of an L is rounded inwards: every vertex of pass k, arcs included, lies
// (k + 0.5) x w from the boundary; band and interior make up the field.
TEST_F(FixtureTournieres, FormeEnLAnglesRentrantsArrondisEtAires)
{
    Activer(tourniere::FormeL());
    page->Init();
    Taper("3");
    ASSERT_EQ(Passes().size(), 3u);
    for (int k = 0; k < 3; ++k)
    {
        const auto& points = Passes()[static_cast<std::size_t>(k)].Points;
        // An arc about the reflex corner (50, 50): vertices off the two straight sides.
        int surArc = 0;
        for (const Vector3d& p : points)
        {
            EXPECT_NEAR(DistanceAuBord(limite->points, p), (k + 0.5) * 6.0, 0.001);
            const double d = (k + 0.5) * 6.0;
            surArc += p.x > 50.0 - d + 1e-6 && p.x < 50.0 - 1e-6 && p.z > 50.0 - d + 1e-6 && p.z < 50.0 - 1e-6;
        }
        EXPECT_GE(surArc, 2) << "pass " << k << " has no rounded corner";
    }
    const double champHa = champ->surface;
    const double bande = LogiqueCanvasTourniere::CalculerAireMesh(&*page->maillage) / 10000.0;
    // The interior from its own ring, tessellated the same way.
    const double interieur = tourniere::AireHa(
        [&]
        {
            auto p = page->positionslimiteInterrieure;
            p.push_back(p.front());
            return p;
        }());
    EXPECT_NEAR(bande + interieur, champHa, 0.01);
    EXPECT_EQ(page->textSurfaceTourniere,
              "Surface Tournière: " + LogiqueCanvasTourniere::Nombre(LogiqueCanvasTourniere::Arrondi2(bande)) + " Ha");
}

// Inner-limit mode makes no pass: the interior mesh, its area, and the band as the rest.
TEST_F(FixtureTournieres, ModeLimiteInterieure)
{
    Activer(tourniere::Carre());
    page->Init();
    page->OnClickToggleSwitchAppliquerNbLimite(); // no count yet: nothing happens
    EXPECT_EQ(page->nbTourniere, 0);
    EXPECT_TRUE(page->positionslimiteInterrieure.empty());

    page->OnEndEditValue("2");
    EXPECT_FALSE(page->AppliquerEnCours());
    EXPECT_TRUE(Passes().empty());
    EXPECT_FALSE(CanvasLignes::LigneValide);
    EXPECT_EQ(page->nbTourniere, 2);
    EXPECT_EQ(page->textNbTourniere, "2");
    // Inner ring 12 m inside: 76 m square, 0.5776 ha of a 1 ha field.
    for (const Vector3d& p : page->positionslimiteInterrieure)
        EXPECT_NEAR(DistanceAuBord(limite->points, p), 12.0, 0.001);
    EXPECT_NEAR(LogiqueCanvasTourniere::CalculerAireMesh(&*page->maillage), 76.0 * 76.0, 1.0);
    EXPECT_EQ(page->textSurfaceInterrieur, "Surface Intérieure: 0.58 Ha");
    EXPECT_EQ(page->textSurfaceTourniere, "Surface Tournière: 0.42 Ha");
    EXPECT_EQ(afficheur.Compter("limite"), 1);

    // Back to passes mode with the kept count: two passes.
    page->OnClickToggleSwitchNbTourniere();
    Attendre();
    EXPECT_EQ(Passes().size(), 2u);
    EXPECT_TRUE(CanvasLignes::LigneValide);
    EXPECT_EQ(page->textSurfaceTourniere, "Surface Tournière: 0.42 Ha");
    EXPECT_EQ(page->textSurfaceInterrieur, "Surface Intérieure: 0.58 Ha");

    // The inner limit again takes the passes and guidance away.
    page->OnClickToggleSwitchAppliquerNbLimite();
    EXPECT_TRUE(Passes().empty());
    EXPECT_FALSE(CanvasLignes::tournieres);
    EXPECT_FALSE(CanvasLignes::LigneValide);
}

// What cannot be made: a field too small for half a width, a boundary of 2 points, no implement.
TEST_F(FixtureTournieres, CasSansPasse)
{
    Activer(tourniere::Carre(10.0));
    outil.largeurTravail = 24.0;
    page->Init();
    Taper("3");
    EXPECT_EQ(page->textTourniere, "Chemin non valide");
    EXPECT_TRUE(Passes().empty());
    EXPECT_FALSE(CanvasLignes::LigneValide);

    Activer({{0, 0.3, 0}, {10, 0.3, 0}});
    page->Init();
    page->OnClickToggleSwitchAppliquerNbLimite();
    page->OnEndEditValue("1");
    EXPECT_TRUE(Log::Contient("pointsLimite == null || pointsLimite.Length < 3"));
    EXPECT_TRUE(page->positionslimiteInterrieure.empty());

    Activer(tourniere::Carre());
    OutilGuidage::Reinitialiser();
    page->Init();
    page->OnClickToggleSwitchNbTourniere();
    Taper("2");
    EXPECT_EQ(page->textTourniere, "Chemin non valide");
    EXPECT_TRUE(Passes().empty());
}

// Text that is no whole number resets the kept count: the switch handlers then do nothing.
TEST_F(FixtureTournieres, TexteNonEntierOublieLeCompte)
{
    Activer(tourniere::Carre());
    page->Init();
    Taper("2");
    ASSERT_EQ(Passes().size(), 2u);
    page->OnEndEditValue("abc");
    EXPECT_EQ(page->nbTourniereInput, 0);
    EXPECT_EQ(Passes().size(), 2u);
    page->OnClickToggleSwitchAppliquerNbLimite();
    page->OnClickToggleSwitchNbTourniere();
    Attendre();
    EXPECT_EQ(Passes().size(), 2u);
    EXPECT_EQ(nbSupprimerLesLignes, 1);
    for (const char* texte : {"2.5", "", " 3x"})
    {
        page->OnEndEditValue(texte);
        EXPECT_EQ(page->nbTourniereInput, 0) << texte;
    }
    page->OnEndEditValue(" 3 ");
    EXPECT_EQ(page->nbTourniereInput, 3);
}

// The two ways of asking the inner ring give the same rings, and so does the boundary driven
// the other way round; every pass keeps the hole's orientation (clockwise, north up).
TEST_F(FixtureTournieres, FormesEtSensDeParcoursDonnentLesMemesAnneaux)
{
    auto anneaux = [&](const std::vector<Vector3d>& bord, Forme forme)
    {
        Activer(bord);
        page->forme = forme;
        page->Init();
        Taper("4");
        return Passes();
    };
    auto aireSignee = [](const std::vector<Vector3d>& p)
    {
        double a = 0.0;
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            a += p[i].x * p[i + 1].z - p[i + 1].x * p[i].z;
        return a / 2.0;
    };
    auto memes = [&](const std::vector<LigneVector3d>& a, const std::vector<LigneVector3d>& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k)
        {
            ASSERT_EQ(a[k].Points.size(), b[k].Points.size()) << "pass " << k;
            EXPECT_NEAR(aireSignee(a[k].Points), aireSignee(b[k].Points), 1e-3) << "pass " << k;
            // The arcs may be cut at other angles: each vertex lies within the two rings' chord
            // tolerances (1 mm each) of the other ring.
            for (const Vector3d& p : a[k].Points)
                EXPECT_LT(DistanceAuBord(b[k].Points, p), 0.0025) << "pass " << k;
        }
    };
    for (const auto& bord : {tourniere::Carre(), tourniere::FormeL()})
    {
        auto inverse = bord;
        std::reverse(inverse.begin(), inverse.end());
        const auto reference = anneaux(bord, Forme::polygone);
        ASSERT_EQ(reference.size(), 4u);
        for (const auto& l : reference)
            EXPECT_LT(aireSignee(l.Points), 0.0);
        memes(reference, anneaux(bord, Forme::ligneFermee));
        memes(reference, anneaux(inverse, Forme::polygone));
        memes(reference, anneaux(inverse, Forme::ligneFermee));
    }
}

// Per fix, the nearest segment of any pass; headlands choose even with a straight line loaded.
TEST_F(FixtureTournieres, ChoixParFix)
{
    Activer(tourniere::Carre());
    page->Init();
    Taper("3");
    auto droite = std::make_shared<LignesDroite>(&afficheur);
    CanvasLignes::lignesDroite = droite;
    afficheur.appels.clear();

    // 10 m inside the west side: nearest is pass 1 (9 m), on its west side.
    CanvasLignes::TrieListe({30.0, 0.0, 80.0});
    EXPECT_EQ(CanvasLignes::NumeroLigne, 1);
    EXPECT_EQ(CanvasLignes::LigneEnCours.NumeroLigne, 1);
    EXPECT_NEAR(CanvasLignes::PointA.x, 29.0, 1e-6);
    EXPECT_NEAR(CanvasLignes::PointB.x, 29.0, 1e-6);
    ASSERT_EQ(afficheur.appels, std::vector<std::string>{"tourniere 1"});
    EXPECT_TRUE(droite->ListeLignes().empty()) << "the straight line was asked";

    // Same segment: nothing written, nothing redrawn.
    CanvasLignes::TrieListe({30.5, 0.0, 81.0});
    EXPECT_EQ(afficheur.appels.size(), 1u);

    CanvasLignes::TrieListe({24.0, 0.0, 80.0});
    EXPECT_EQ(CanvasLignes::NumeroLigne, 0);

    // With validity off nothing moves.
    CanvasLignes::LigneValide = false;
    CanvasLignes::TrieListe({36.0, 0.0, 80.0});
    EXPECT_EQ(CanvasLignes::NumeroLigne, 0);

    // An unarmed set (reopened page) chooses nothing.
    Tournieres vide(&afficheur);
    vide.ListeLigne() = Passes();
    CanvasLignes::LigneValide = true;
    CanvasLignes::PointA = {};
    vide.TrieListe({36.0, 0.0, 80.0});
    EXPECT_EQ(CanvasLignes::PointA, Vector3d{});
}

// Deleting from the page clears the passes, the segment and validity and shows the page empty.
TEST_F(FixtureTournieres, SupprimerTourniere)
{
    Activer(tourniere::Carre());
    page->Init();
    Taper("2");
    CanvasLignes::TrieListe({30.0, 0.0, 80.0});
    ASSERT_NE(CanvasLignes::PointA, Vector3d{});

    page->SupprimerTourniere(true, true);
    EXPECT_EQ(CanvasLignes::PointA, Vector3d{});
    EXPECT_EQ(CanvasLignes::PointB, Vector3d{});
    EXPECT_FALSE(CanvasLignes::LigneValide);
    EXPECT_FALSE(CanvasLignes::tournieres);
    EXPECT_TRUE(Passes().empty());
    EXPECT_EQ(page->nbTourniere, 0);
    EXPECT_EQ(page->textNbTourniere, "0");
    EXPECT_EQ(page->textSurfaceTourniere, "Surface tournière: -- Ha");
    EXPECT_EQ(page->textSurfaceInterrieur, "Surface interrieure: 1 Ha");
    EXPECT_GE(nbDetruireLignes, 1);
    EXPECT_GE(nbDetruireLimite, 1);
    // The removed inner limit is not drawn again when the page is next opened.
    EXPECT_TRUE(page->positionslimiteInterrieure.empty());
    // The mesh is the whole boundary again.
    EXPECT_NEAR(LogiqueCanvasTourniere::CalculerAireMesh(&*page->maillage), 10000.0, 1e-3);

    // Deleting while passes are still being made stops them.
    page->OnEndEditValue("6");
    page->SupprimerTourniere(true, true);
    Attendre();
    EXPECT_TRUE(Passes().empty());
    EXPECT_FALSE(CanvasLignes::LigneValide);

    page->OnClickValider();
    EXPECT_EQ(nbDesactive, 1);
}

// A valid straight line not yet saved is offered for saving, while it still drives guidance,
// and the passes wait for the end of the save; a saved one is not offered again.
TEST_F(FixtureTournieres, LigneNonSauveeProposeeAvantLesPasses)
{
    Activer(tourniere::Carre());
    page->Init();
    CanvasLignes::ligneDroiteActive = std::make_shared<LigneDroite>();
    CanvasLignes::LigneValide = true;
    page->OnEndEditValue("2");
    ASSERT_EQ(sauvegardes.size(), 1u);
    EXPECT_EQ(sauvegardes[0], std::make_pair(true, false));
    EXPECT_TRUE(ligneValideALaSauvegarde);
    Frames(30);
    EXPECT_TRUE(Passes().empty()) << "the passes did not wait for the save";
    EXPECT_EQ(nbSupprimerLesLignes, 0);
    sauvegardeFinie = true;
    Attendre();
    EXPECT_EQ(Passes().size(), 2u);
    EXPECT_EQ(nbSupprimerLesLignes, 1);

    CanvasLignes::tournieres.reset();
    CanvasLignes::ligneCourbeActive = std::make_shared<LigneC>();
    CanvasLignes::ligneCourbeActive->save = true;
    CanvasLignes::LigneValide = true;
    Taper("1");
    EXPECT_EQ(sauvegardes.size(), 1u);
    EXPECT_EQ(Passes().size(), 1u);
}

// A field whose inset splits in two at its neck: every piece keeps its passes until it runs out,
// each ring drawn and chosen for guidance like the first, and the inner limit closes the band
// round both pieces.
TEST_F(FixtureTournieres, ChampEnDeuxMorceauxGardeLesPassesDeChacun)
{
    const auto bord = tourniere::DeuxCarresEtCol();
    Activer(bord);
    page->Init();
    Taper("10");

    // Rings per pass: through the neck, then both squares, then the west one alone.
    std::vector<int> anneauxParPasse(8, 0);
    for (const LigneVector3d& l : Passes())
    {
        ASSERT_GE(l.NumeroLigne, 0);
        ASSERT_LT(l.NumeroLigne, 8);
        ++anneauxParPasse[static_cast<std::size_t>(l.NumeroLigne)];
        EXPECT_EQ(l.Points.front(), l.Points.back());
        for (const Vector3d& p : l.Points)
            EXPECT_NEAR(DistanceAuBord(bord, p), (l.NumeroLigne + 0.5) * 6.0, 0.002) << "pass " << l.NumeroLigne;
    }
    EXPECT_EQ(anneauxParPasse, (std::vector<int>{1, 2, 2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(page->nbTourniere, 8);
    EXPECT_EQ(page->textTourniere, "Nombre de tournière maximal atteint");
    // Every ring is handed to the display, the second of a pass as a ring of that pass.
    EXPECT_EQ(afficheur.Compter("ajout"), 8);
    EXPECT_EQ(afficheur.Compter("anneau"), 4);

    // Beside the east square's south side, 15 m in: pass 2 of that square is the one chosen.
    CanvasLignes::TrieListe({150.0, 0.0, 35.0});
    EXPECT_EQ(CanvasLignes::NumeroLigne, 2);
    EXPECT_NEAR(CanvasLignes::PointA.z, 35.0, 1e-6);
    EXPECT_GT(CanvasLignes::PointA.x, 120.0);
    EXPECT_GT(CanvasLignes::PointB.x, 120.0);

    // Three passes: the inner limit 18 m in is a ring in each square (about 64 m and 24 m), and
    // the band is the field less both interiors.
    Taper("3");
    ASSERT_EQ(page->anneauxLimiteInterrieure.size(), 2u);
    double interieur = 0.0;
    for (auto anneau : page->anneauxLimiteInterrieure)
    {
        for (const Vector3d& p : anneau)
            EXPECT_NEAR(DistanceAuBord(bord, p), 18.0, 0.002);
        anneau.push_back(anneau.front());
        interieur += tourniere::AireHa(anneau) * 10000.0;
    }
    EXPECT_GT(interieur, 64.0 * 64.0 + 24.0 * 24.0);
    const double bande = LogiqueCanvasTourniere::CalculerAireMesh(&*page->maillage);
    EXPECT_NEAR(bande + interieur, 100.0 * 100.0 + 60.0 * 60.0 + 14.0 * 20.0, 1.0);
    EXPECT_EQ(afficheur.Compter("limite"), 1 + 2);
}

// The passes are made off the main thread: the typed count returns at once on a boundary of
// 2,000 jittered vertices, the progress dialog follows the passes and is hidden at the end, and
// also when the run is stopped.
TEST_F(FixtureTournieres, PassesHorsDuFilPrincipalAvecProgression)
{
    std::vector<std::pair<double, double>> coins;
    for (int i = 0; i < 2000; ++i)
    {
        const double a = 2.0 * 3.14159265358979323846 * i / 2000.0;
        // 3 cm of alternating jitter, as a receiver leaves in a recorded boundary.
        const double r = 200.0 + 5.0 * std::sin(9.0 * a) + (i % 2 ? 0.03 : -0.03);
        coins.emplace_back(r * std::sin(a), r * std::cos(a));
    }
    const auto bord = tourniere::Anneau(coins);
    Activer(bord);
    page->Init();
    page->OnEndEditValue("3");
    EXPECT_TRUE(Passes().empty()) << "a pass was made on the main thread";
    EXPECT_TRUE(page->AppliquerEnCours());
    Attendre();
    ASSERT_EQ(Passes().size(), 3u);
    for (const LigneVector3d& l : Passes())
        for (std::size_t i = 0; i < l.Points.size(); i += 50)
            EXPECT_NEAR(DistanceAuBord(bord, l.Points[i]), (l.NumeroLigne + 0.5) * 6.0, 0.002);
    EXPECT_EQ(progression, (std::vector<std::string>{"afficher Tournières : Tournière 0 sur 3", "33% Tournière 1 sur 3",
                                                     "67% Tournière 2 sur 3", "100% Tournière 3 sur 3", "masquer"}));

    progression.clear();
    Activer(tourniere::Carre());
    page->Init();
    page->OnEndEditValue("6");
    ASSERT_TRUE(AttendreQue([&] { return Passes().size() == 1u; }));
    page->SupprimerTourniere(true, true);
    ASSERT_FALSE(progression.empty());
    EXPECT_EQ(progression.back(), "masquer");
    EXPECT_EQ(std::count(progression.begin(), progression.end(), "masquer"), 1);
}

// The boundary is simplified within the arc tolerance before any inset: vertices that add less
// than the tolerance go, every corner stays, and nothing moves by more than the tolerance.
TEST(SimplificationLimite, DansLaToleranceDArc)
{
    using C = PolygonesTournieres::Chemin;
    const double t = PolygonesTournieres::toleranceArc;
    struct Cas
    {
        const char* nom;
        C anneau;
        std::size_t gardes;
    };
    // A 100 m square in units, sampled every metre, with a repeated closing point.
    C echantillonne;
    for (int i = 0; i < 100; ++i)
        echantillonne.push_back({i * 1000000LL, 0});
    for (int i = 0; i < 100; ++i)
        echantillonne.push_back({100000000LL, i * 1000000LL});
    for (int i = 0; i < 100; ++i)
        echantillonne.push_back({100000000LL - i * 1000000LL, 100000000LL});
    for (int i = 0; i < 100; ++i)
        echantillonne.push_back({0, 100000000LL - i * 1000000LL});
    echantillonne.push_back(echantillonne.front());
    // The same with half a tolerance of jitter off every side point, and one notch of twice it.
    C bruite = echantillonne;
    for (std::size_t i = 0; i < bruite.size(); ++i)
        if (i % 100 != 0)
            bruite[i].Y += (i < 100) ? static_cast<ClipperLib::cInt>((i % 2 ? 0.5 : -0.5) * t) : 0;
    C entaille = echantillonne;
    entaille[50].Y += static_cast<ClipperLib::cInt>(2 * t);
    const std::vector<Cas> cas{{"carre echantillonne", echantillonne, 4},
                               {"bruit sous la tolerance", bruite, 4},
                               {"entaille au-dela", entaille, 7},
                               {"triangle", C{{0, 0}, {1000, 0}, {0, 1000}}, 3}};
    for (const Cas& c : cas)
    {
        const C s = PolygonesTournieres::Simplifier(c.anneau);
        EXPECT_EQ(s.size(), c.gardes) << c.nom;
        // Every vertex dropped lies within the tolerance of the ring kept.
        std::vector<Vector3d> garde = PolygonesTournieres::VersPoints(s, 0.0);
        garde.push_back(garde.front());
        for (const auto& p : c.anneau)
            EXPECT_LE(DistanceAuBord(garde, {p.X / PolygonesTournieres::scale, 0.0, p.Y / PolygonesTournieres::scale}),
                      t / PolygonesTournieres::scale + 1e-9)
                << c.nom;
    }
}

// The boundary's cost on the per-fix chain and on the frame while recording: one fix of
// section painting and cut-off with and without a 2,000-vertex boundary active (the inside
// tests), one recording frame once the trace holds 100,000 vertices, and handing that trace to
// the ribbon that draws it, whole or by its last piece.
#include "BoucleFrame.h"
#include "CanvasChamps.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ComposantsCouverture.h"
#include "DemarrageCouverture.h"
#include "DossierApplication.h"
#include "DossierBanc.h"
#include "GeometrieRuban.h"
#include "Horloge.h"
#include "Info.h"
#include "LiensPagesChamps.h"
#include "Limite.h"
#include "Localisation.h"
#include "Log.h"
#include "LogiqueCanvasLimites.h"
#include "Outil.h"
#include "Outil12m.h"
#include "SauvegardesBinaire.h"
#include "TraceLimite.h"
#include "Vehicule.h"
#include "Voisins.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <unistd.h>

namespace
{
constexpr double Pas = 0.2; // 7.2 km/h at 10 Hz

void Preparer()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    static DossierBanc dossier("limites");
    Horloge::PiloterALaMain(true);
    Info::FrequenceNmeaHzDeplacementVehicule(10);
    Localisation::Vitesse(Pas * 10 * 3.6);
}

// A ring of n vertices, 400 m across, round the driven pass.
std::shared_ptr<Limite> Cercle(int n)
{
    auto l = std::make_shared<Limite>();
    for (int i = 0; i <= n; ++i)
    {
        const double a = 2 * std::numbers::pi * (i % n) / n;
        l->points.emplace_back(200 * std::cos(a), 0.3, 200 + 200 * std::sin(a));
    }
    l->ReconstruireChemin();
    return l;
}

void Fixes(benchmark::State& etat, int sommetsLimite)
{
    Preparer();
    ComposantsCouverture c;
    auto outil = Outil12m();
    DemarrerCouverture(c, outil);
    if (sommetsLimite > 0)
        CanvasLimites::LimitesActive(Cercle(sommetsLimite));
    Voisins::anneauLimite = [] { return LogiqueCanvasLimites::AnneauActif(); };
    c.peinture.PeintureActive(true);
    double z = 20;
    const auto fix = [&]
    {
        c.PeintureSection(Vector3d(0, 0, z), 0);
        c.CoupureAuto();
        BoucleFrame::Pas(0.1);
        z += Pas;
        if (z > 380)
            z = 20;
    };
    for (int k = 0; k < 50; ++k)
        fix();
    for (auto _ : etat)
        fix();
    etat.counters["us_par_fix"] =
        benchmark::Counter(static_cast<double>(etat.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    CanvasLimites::Reinitialiser();
    Voisins::anneauLimite = nullptr;
    CanvasOutils::outilActif.reset();
    CanvasVehicule::vehiculeActif.reset();
}

void BM_FixSansLimite(benchmark::State& e)
{
    Fixes(e, 0);
}
void BM_FixLimite2000Sommets(benchmark::State& e)
{
    Fixes(e, 2000);
}

// A recording frame: the implement's right end moves 0.05 m (120 fps at 6 m/s is slower; this
// keeps a point now and then), the trace already holding 100,000 vertices.
void BM_FrameEnregistrementTrace100k(benchmark::State& etat)
{
    Preparer();
    auto champ = std::make_shared<Champ>();
    champ->nom = "Banc";
    CanvasChamps::champActif = champ;
    auto outil = Outil12m();
    CanvasOutils::outilActif = outil;
    outil->VitesseGauche(2);
    outil->VitesseDroite(2);
    LiensPagesChamps::questionLimite = [](const std::string&, const std::string&) -> LiensPagesChamps::Reponse
    { return [] { return 2; }; };
    LogiqueCanvasLimites limites;
    limites.OnClickAjoutLimite();
    BoucleFrame::Pas(1.0 / 120);
    // Out along a long straight: the ring never closes during the run.
    double z = 0;
    const auto frame = [&]
    {
        z += 0.05;
        outil->PointDroit(Vector3d(6, 0.3, z));
        BoucleFrame::Pas(1.0 / 120);
    };
    while (limites.Trace().size() < 100000)
        frame();
    for (auto _ : etat)
        frame();
    etat.counters["sommets_trace"] = static_cast<double>(limites.Trace().size());
    etat.counters["points_gardes"] = static_cast<double>(limites.PointsLimites().size());
    limites.OnClickAnnukler();
    BoucleFrame::Pas(1.0 / 120);
    LiensPagesChamps::Reinitialiser();
    CanvasOutils::outilActif.reset();
    CanvasChamps::champActif.reset();
}

// Handing `n` vertices of a growing trace to the ribbon (conversion and vertex build): the
// whole 100,000-vertex trace, or only the last piece as the drawing does each frame.
void Ruban(benchmark::State& etat, int n)
{
    std::vector<Vector3d> trace;
    for (int i = 0; i < 100000; ++i)
        trace.emplace_back(6.0, 0.3, 0.05 * i);
    QList<float> sommets;
    QList<quint32> indices;
    for (auto _ : etat)
    {
        QList<QVector3D> points(n);
        const std::size_t debut = trace.size() - static_cast<std::size_t>(n);
        for (int i = 0; i < n; ++i)
        {
            const auto& v = trace[debut + static_cast<std::size_t>(i)];
            points[i] = QVector3D(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
        }
        GeometrieRuban::Construire(points, 0.3f, false, 1.0f, sommets, indices);
        benchmark::DoNotOptimize(sommets.data());
    }
}
void BM_RubanTraceEntiere100k(benchmark::State& e)
{
    Ruban(e, 100000);
}
void BM_RubanDernierMorceau(benchmark::State& e)
{
    Ruban(e, TraceLimite::TailleMorceau + 1);
}

// The empty frame step, the baseline of this run.
void BM_FrameVide(benchmark::State& etat)
{
    Preparer();
    for (auto _ : etat)
        BoucleFrame::Pas(1.0 / 120);
}
} // namespace

BENCHMARK(BM_FrameVide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixSansLimite)->Unit(benchmark::kMicrosecond)->Iterations(5000);
BENCHMARK(BM_FixLimite2000Sommets)->Unit(benchmark::kMicrosecond)->Iterations(5000);
BENCHMARK(BM_FrameEnregistrementTrace100k)->Unit(benchmark::kMicrosecond)->Iterations(5000);
BENCHMARK(BM_RubanTraceEntiere100k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RubanDernierMorceau)->Unit(benchmark::kMicrosecond);

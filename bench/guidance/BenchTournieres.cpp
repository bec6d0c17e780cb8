// Headlands on a large wavy field: 2,000 vertices, radius 400 m +/- 8 m in 17 waves (about
// 50 ha), 6 m passes. The inset asked as a polygon (what the page does) against the closed-line
// form as the baseline of the same run; and one fix of the pass choice among ten passes.
#include "AfficheurNul.h"
#include "CanvasLignes.h"
#include "Centiles.h"
#include "PolygonesTournieres.h"
#include "Tournieres.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

namespace
{
constexpr double kLargeur = 6.0;
constexpr int kPasses = 10;

std::vector<Vector3d> ChampOndule()
{
    std::vector<Vector3d> p;
    for (int i = 0; i < 2000; ++i)
    {
        const double a = 2.0 * std::numbers::pi * i / 2000.0;
        const double r = 400.0 + 8.0 * std::sin(17.0 * a);
        p.emplace_back(r * std::sin(a), 0.3, r * std::cos(a));
    }
    p.push_back(p.front());
    return p;
}

void Passes(benchmark::State& etat, PolygonesTournieres::Forme forme)
{
    const auto chemin = PolygonesTournieres::CheminLimite(ChampOndule());
    std::size_t sommets = 0;
    for (auto _ : etat)
    {
        sommets = 0;
        for (int k = 0; k < kPasses; ++k)
        {
            auto anneau =
                PolygonesTournieres::AnneauInterieur(chemin, -(k + 0.5) * kLargeur * PolygonesTournieres::scale, forme);
            if (!anneau)
            {
                etat.SkipWithError("no ring");
                return;
            }
            sommets += anneau->size();
            benchmark::DoNotOptimize(anneau->data());
        }
    }
    // Time per pass (the budget is a frame at 120 fps, 8 ms).
    etat.counters["par_passe"] =
        benchmark::Counter(static_cast<double>(kPasses) * static_cast<double>(etat.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    etat.counters["sommets"] = static_cast<double>(sommets);
}
} // namespace

static void BM_TournieresLigneFermee_Reference(benchmark::State& etat)
{
    Passes(etat, PolygonesTournieres::Forme::ligneFermee);
}
BENCHMARK(BM_TournieresLigneFermee_Reference)->Unit(benchmark::kMillisecond);

static void BM_TournieresPolygone(benchmark::State& etat)
{
    Passes(etat, PolygonesTournieres::Forme::polygone);
}
BENCHMARK(BM_TournieresPolygone)->Unit(benchmark::kMillisecond);

// One fix: the nearest segment among the ten passes' segments, the state written as it changes.
static void BM_TrieListeTournieres(benchmark::State& etat)
{
    AfficheurNul afficheur;
    const auto chemin = PolygonesTournieres::CheminLimite(ChampOndule());
    Tournieres set(&afficheur);
    std::size_t segments = 0;
    for (int k = 0; k < kPasses; ++k)
    {
        auto anneau = *PolygonesTournieres::AnneauInterieur(chemin, -(k + 0.5) * kLargeur * PolygonesTournieres::scale);
        PolygonesTournieres::Fermer(anneau);
        segments += anneau.size() - 1;
        set.ListeLigne().emplace_back(PolygonesTournieres::VersPoints(anneau, 0.2), k);
    }
    set.InitialisationLignes();
    CanvasLignes::LigneValide = true;
    // The tractor driving round pass 3, a metre a fix.
    int i = 0;
    for (auto _ : etat)
    {
        const double a = i++ / 385.0;
        set.TrieListe({381.0 * std::sin(a), 0.0, 381.0 * std::cos(a)});
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<long>(segments));
    etat.counters["segments"] = static_cast<double>(segments);
    CanvasLignes::Reinitialiser();
}
BENCHMARK(BM_TrieListeTournieres)->Unit(benchmark::kMicrosecond);

// One headland pass as the page makes it, on fields of 10 to 10,000 vertices (a 400 m wavy
// ring), with and without 3 cm of receiver jitter across the boundary: each of the ten passes
// timed alone. The budget of a pass is a frame, 8 ms.
namespace
{
std::vector<Vector3d> ChampOnduleBruite(int sommets, double bruit)
{
    std::vector<Vector3d> p;
    // A fixed seed: every run measures the same field.
    std::uint64_t graine = 0x9E3779B97F4A7C15ull;
    auto hasard = [&graine]
    {
        graine = graine * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(graine >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    };
    for (int i = 0; i < sommets; ++i)
    {
        const double a = 2.0 * std::numbers::pi * i / sommets;
        const double r = 400.0 + 8.0 * std::sin(17.0 * a) + bruit * hasard();
        p.emplace_back(r * std::sin(a), 0.3, r * std::cos(a));
    }
    p.push_back(p.front());
    return p;
}

void PasseSeule(benchmark::State& etat)
{
    const int n = static_cast<int>(etat.range(0));
    const double bruit = static_cast<double>(etat.range(1)) / 100.0;
    const auto bord = ChampOnduleBruite(n, bruit);
    std::vector<double> durees;
    std::size_t sommets = 0, simplifies = 0;
    double simplification = 0.0;
    for (auto _ : etat)
    {
        // Once per run of passes, as the page does before its first pass.
        const auto debutSimplification = std::chrono::steady_clock::now();
        const auto chemin = PolygonesTournieres::Simplifier(PolygonesTournieres::CheminLimite(bord));
        simplification = std::max(
            simplification,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debutSimplification).count());
        simplifies = chemin.size();
        for (int k = 0; k < kPasses; ++k)
        {
            const auto debut = std::chrono::steady_clock::now();
            auto anneaux =
                PolygonesTournieres::AnneauxInterieurs(chemin, -(k + 0.5) * kLargeur * PolygonesTournieres::scale);
            durees.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
            if (anneaux.empty())
            {
                etat.SkipWithError("no ring");
                return;
            }
            sommets = anneaux.front().size();
            benchmark::DoNotOptimize(anneaux.data());
        }
    }
    CompteursCentiles(etat, durees, "ms");
    etat.counters["sommets_passe"] = static_cast<double>(sommets);
    etat.counters["sommets_simplifies"] = static_cast<double>(simplifies);
    etat.counters["max_simplification_ms"] = simplification;
}
} // namespace

// Arguments: boundary vertices, jitter in cm.
BENCHMARK(PasseSeule)
    ->Name("BM_PasseTourniere")
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 3}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

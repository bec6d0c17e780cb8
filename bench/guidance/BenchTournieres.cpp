// Headlands on a large wavy field: 2,000 vertices, radius 400 m +/- 8 m in 17 waves (about
// 50 ha), 6 m passes. The inset asked as a polygon (what the page does) against the closed-line
// form as the baseline of the same run; and one fix of the pass choice among ten passes.
#include "AfficheurNul.h"
#include "CanvasLignes.h"
#include "PolygonesTournieres.h"
#include "Tournieres.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

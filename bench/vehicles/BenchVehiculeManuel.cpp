// The manual-mode vehicle's physics step on its Bullet body, and the ground tiles' update.
#include "CorpsVehiculeBullet.h"
#include "TerrainInfini.h"
#include "VehiculesControlTactile.h"

#include <benchmark/benchmark.h>

namespace
{
// One fixed step: speed control, steering, then Bullet's raycast vehicle on its ground.
void BM_PasBullet(benchmark::State& etat)
{
    CorpsVehiculeBullet corps;
    VehiculesControlTactile controle(corps);
    controle.vehiculeActif = [] { return true; };
    controle.convertirValeurDecimalEnDegres = [](double v) { return v; };
    controle.angleVolant = [] { return 3.0; };
    controle.Actif(true);
    controle.sliderVitesse = 8;
    for (int i = 0; i < 500; ++i)
        controle.PasPhysique(0.02);
    for (auto _ : etat)
        controle.PasPhysique(0.02);
    etat.counters["km_h"] = controle.vitesseTracteur;
}

// A frame's tile update as the vehicle drives, 0.1 m per frame.
void BM_TuilesUneFrame(benchmark::State& etat)
{
    TerrainInfini terrain;
    double x = 0;
    for (auto _ : etat)
    {
        benchmark::DoNotOptimize(terrain.UpdateVisibleChunks(x, 1000.0));
        x += 0.1;
    }
    etat.counters["tuiles"] = static_cast<double>(terrain.Nombre());
}

// The same update once 1,000 tiles exist (a long day of driving).
void BM_Tuiles1000(benchmark::State& etat)
{
    TerrainInfini terrain;
    for (int cx = 0; cx < 334 && terrain.Nombre() < 1000; ++cx)
        terrain.UpdateVisibleChunks(cx * TerrainInfini::CoteTuile, 0.0);
    const double x = 100 * TerrainInfini::CoteTuile + 10.0;
    terrain.UpdateVisibleChunks(x, 0.0);
    for (auto _ : etat)
        benchmark::DoNotOptimize(terrain.UpdateVisibleChunks(x, 0.0));
    etat.counters["tuiles"] = static_cast<double>(terrain.Nombre());
}
} // namespace

BENCHMARK(BM_PasBullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TuilesUneFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Tuiles1000)->Unit(benchmark::kNanosecond);

#include "DecalagePolyligne.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace
{
// A 5,000-vertex meander a metre apart, swinging 30 m to each side every 120 m (bends of 12 m
// radius), offset by one 6 m pass on either side.
DecalagePolyligne::Polyligne Meandre()
{
    DecalagePolyligne::Polyligne l;
    for (int i = 0; i < 5000; ++i)
        l.push_back({30.0 * std::sin(2.0 * std::numbers::pi * i / 120.0), static_cast<double>(i)});
    return l;
}
} // namespace

static void BM_DecalageMeandre(benchmark::State& etat)
{
    const auto l = Meandre();
    const double d = static_cast<double>(etat.range(0));
    for (auto _ : etat)
        benchmark::DoNotOptimize(DecalagePolyligne::Decaler(l, d));
    etat.SetItemsProcessed(etat.iterations() * static_cast<long>(l.size()));
}
BENCHMARK(BM_DecalageMeandre)->Arg(6)->Arg(-6)->Arg(30)->Unit(benchmark::kMillisecond);

#include "BoucleFrame.h"
#include "Horloge.h"
#include "Routine.h"

#include <benchmark/benchmark.h>

// An empty frame: the fixed cost every page pays 120 times a second.
static void BM_FrameVide(benchmark::State& etat)
{
    BoucleFrame::Reinitialiser();
    Horloge::PiloterALaMain(true);
    for (auto _ : etat)
        BoucleFrame::Pas(1.0 / 120.0);
}
BENCHMARK(BM_FrameVide);

// A frame with 50 per-frame callbacks and 50 routines waiting on game time.
static void BM_FrameChargee(benchmark::State& etat)
{
    BoucleFrame::Reinitialiser();
    Horloge::PiloterALaMain(true);
    int compteur = 0;
    for (int i = 0; i < 50; ++i)
        BoucleFrame::AjouterParFrame([&compteur] { ++compteur; });
    GestionnaireRoutines routines;
    auto attente = []() -> Routine {
        while (true)
            co_await AttendreSecondes{0.5};
    };
    for (int i = 0; i < 50; ++i)
        routines.Demarrer(attente());
    for (auto _ : etat)
        BoucleFrame::Pas(1.0 / 120.0);
    benchmark::DoNotOptimize(compteur);
    BoucleFrame::Reinitialiser();
}
BENCHMARK(BM_FrameChargee);

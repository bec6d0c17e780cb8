#include "CanvasChamps.h"
#include "Calcul.h"
#include "Champ.h"
#include "ConvertisseurPosition.h"
#include "DeplacementVehicules.h"
#include "Info.h"
#include "Localisation.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// A field with its origin set, so that no fix writes to disk.
void ActiverChamp()
{
    auto champ = std::make_shared<Champ>();
    champ->nom = "Bench";
    champ->refLatitude = 48.5;
    champ->refLongitude = 2.25;
    CanvasChamps::ChampActif(champ);
    Info::GyroscopeValide(true);
    Localisation::Cap(37.0);
}

// A fix every 10 cm going north-east, wrapping within a few hundred metres.
double LatitudeFix(int i) { return 48.5 + (i % 4096) * 1e-6; }
double LongitudeFix(int i) { return 2.25 + (i % 4096) * 1.3e-6; }
} // namespace

// One GGA fix through the mover with the chain's callees empty: frame, zone, local metres,
// pose, forward vector and the five empty calls.
static void BM_DeplacementVehicule(benchmark::State& etat)
{
    ActiverChamp();
    DeplacementVehicules deplacement;
    // Five callees that do nothing, so the chain's calls themselves are measured.
    auto& c = deplacement.chaine;
    c.guidageAutonome = [](const Vector3d&) {};
    c.trieListe = [](const Vector3d&) {};
    c.calculDecalage = [](const Vector3d&) {};
    c.peintureSection = [](const Vector3d&, double) {};
    c.coupureAuto = [] {};
    deplacement.DeplacementVehicule(48.5, 2.25); // builds the frame once
    int i = 0;
    for (auto _ : etat)
    {
        deplacement.DeplacementVehicule(LatitudeFix(i), LongitudeFix(i));
        ++i;
    }
    benchmark::DoNotOptimize(Localisation::PositionLocale());
    CanvasChamps::Reinitialiser();
}
BENCHMARK(BM_DeplacementVehicule);

// Baseline: the two geodesic computations every accepted fix needs, without the mover.
static void BM_BaseConversionEtDistance(benchmark::State& etat)
{
    ConvertisseurPosition convertisseur(48.5, 2.25, 0.0);
    int i = 0;
    for (auto _ : etat)
    {
        benchmark::DoNotOptimize(Calcul::DistanceVincenty(48.5, 2.25, LatitudeFix(i), LongitudeFix(i)));
        benchmark::DoNotOptimize(convertisseur.ConvertToLocalPos(LatitudeFix(i), LongitudeFix(i), 0.0));
        ++i;
    }
}
BENCHMARK(BM_BaseConversionEtDistance);

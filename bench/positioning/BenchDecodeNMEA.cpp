#include "AssembleurLignes.h"
#include "DecodeNMEA.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{
// What a 10 Hz receiver sends for one fix: one GGA, one VTG and one attitude sentence.
const std::string morceau = "$GNGGA,123519.00,4807.0381234,N,01131.0001234,E,4,24,0.6,545.412,M,46.9,M,1.0,0004*5B\r\n"
                            "$GNVTG,054.7,T,034.4,M,005.5,N,010.2,K,D*3E\r\n"
                            "$GPTRA,123519.00,054.72,-1.25,0.87,4,24,1.0,0004*54\r\n";

struct VehiculeVide : IVehiculeDeplacable
{
    double somme = 0.0;
    void DeplacementVehicule(double lat, double lon) override { somme += lat + lon; }
};

void BM_TraiterNMEA(benchmark::State& etat)
{
    VehiculeVide vehicule;
    DecodeNMEA decodeur(&vehicule);
    for (auto _ : etat)
    {
        decodeur.TraiterNMEA(morceau);
        // The whole receiver object, not one member: a member alone was kept as a stale copy.
        benchmark::DoNotOptimize(vehicule);
    }
    if (vehicule.somme == 0.0)
        etat.SkipWithError("aucun fix n'a atteint le vehicule");
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * morceau.size()));
    etat.SetItemsProcessed(etat.iterations());
    // Time per chunk (the target is under 5 us); bytes_per_second gives the throughput.
    etat.counters["temps_par_morceau"] =
        benchmark::Counter(static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TraiterNMEA);

// The link's path: reads joined into whole lines, then decoded. Arg 0: each fix in one read;
// arg 1: the read cut inside the GGA, so a line is joined from two reads every fix.
void BM_LignesPuisDecodage(benchmark::State& etat)
{
    VehiculeVide vehicule;
    DecodeNMEA decodeur(&vehicule);
    AssembleurLignes lignes;
    const std::size_t coupure = etat.range(0) ? 40 : morceau.size();
    const std::string_view tete = std::string_view(morceau).substr(0, coupure);
    const std::string_view queue = std::string_view(morceau).substr(coupure);
    auto decoder = [&](std::string_view t) { decodeur.TraiterNMEA(t); };
    for (auto _ : etat)
    {
        lignes.Ajouter(tete, decoder);
        lignes.Ajouter(queue, decoder);
        benchmark::DoNotOptimize(vehicule);
    }
    if (vehicule.somme == 0.0)
        etat.SkipWithError("aucun fix n'a atteint le vehicule");
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * morceau.size()));
    etat.counters["temps_par_morceau"] =
        benchmark::Counter(static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LignesPuisDecodage)->Arg(0)->Arg(1);
} // namespace

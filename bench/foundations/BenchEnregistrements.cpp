// Record I/O: a list file of 10,000 records of 30 fields written, then read back.
#include "DossierApplication.h"
#include "SauvegardesBinaire.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace
{
// 30 public fields of the kinds the system's records use.
struct Enregistrement30 : IBinaireSerializable
{
    std::string nom = "Tracteur 42";
    std::string marque = "Marque";
    std::string modele = "Modèle 7250";
    std::string image = "Vehicules/Tracteurs/t1";
    std::string protocoleAutoguidage = "Pelion2";
    double d1 = 1.1, d2 = 2.2, d3 = 3.3, d4 = 4.4, d5 = 5.5, d6 = 6.6, d7 = 7.7, d8 = 8.8, d9 = 9.9, d10 = 10.1;
    float f1 = 0.5f, f2 = 1.5f, f3 = 2.5f;
    // indexVehicule is the one field given a different value in each record, so it can show that a
    // list came back whole and in order at its end.
    std::int32_t i1 = 1, i2 = 2, i3 = 3, i4 = 4, indexVehicule = 0;
    bool b1 = true, b2 = false, b3 = true;
    Vector3d antenne{0.5, 3.1, -1.2};
    Vector3d attelage{0, 0.8, -2.5};
    std::vector<Vector3d> points{{1, 0, 2}, {3, 0, 4}};
    // Must declare DescriptionChamps, since the definition below is written outside the struct.
    TARNIS_ENREGISTREMENT
};

const DescriptionType& Enregistrement30::DescriptionChamps()
{
    using E = Enregistrement30;
    // Built on the first call and shared by later ones, so a run pays for the table once. Each
    // entry pairs a stored name with a member pointer: 29 members, then b3 a second time under
    // "vide", which makes 30 entries.
    static const DescriptionType d = DescriptionType::De<E>("Enregistrement30", {
        ChampStocke("nom", &E::nom), ChampStocke("marque", &E::marque), ChampStocke("modele", &E::modele), ChampStocke("image", &E::image),
        ChampStocke("protocoleAutoguidage", &E::protocoleAutoguidage), ChampStocke("d1", &E::d1), ChampStocke("d2", &E::d2),
        ChampStocke("d3", &E::d3), ChampStocke("d4", &E::d4), ChampStocke("d5", &E::d5), ChampStocke("d6", &E::d6), ChampStocke("d7", &E::d7),
        ChampStocke("d8", &E::d8), ChampStocke("d9", &E::d9), ChampStocke("d10", &E::d10), ChampStocke("f1", &E::f1), ChampStocke("f2", &E::f2),
        ChampStocke("f3", &E::f3), ChampStocke("i1", &E::i1), ChampStocke("i2", &E::i2), ChampStocke("i3", &E::i3), ChampStocke("i4", &E::i4),
        ChampStocke("indexVehicule", &E::indexVehicule), ChampStocke("b1", &E::b1), ChampStocke("b2", &E::b2), ChampStocke("b3", &E::b3),
        ChampStocke("antenne", &E::antenne), ChampStocke("attelage", &E::attelage), ChampStocke("points", &E::points),
        ChampAutre("vide", &E::b3),
    });
    return d;
}

constexpr int NombreEnregistrements = 10000;

void BM_EcrireEtLireListe10000(benchmark::State& state)
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char modele[] = "/tmp/tarnis-bench-XXXXXX";
    std::filesystem::path dossier = mkdtemp(modele);
    DossierApplication::Definir(dossier.string());
    SauvegardesBinaire::Reinitialiser();
    std::vector<Enregistrement30> liste(NombreEnregistrements);
    // Numbers the records 0 to 9999; the check in the loop expects 9999 in the last one read.
    for (int i = 0; i < NombreEnregistrements; ++i)
        liste[static_cast<std::size_t>(i)].indexVehicule = i;
    for (auto _ : state)
    {
        SauvegardesBinaireGenerique::SauvegardeListe(liste, "Vehicules", "Vehicules");
        auto lus = SauvegardesBinaireGenerique::ChargerListe<Enregistrement30>("Vehicules", "Vehicules");
        benchmark::DoNotOptimize(lus.data());
        // The size is compared first: back() is reached only when 10,000 records were read, never
        // on an empty list.
        if (lus.size() != liste.size() || lus.back().indexVehicule != NombreEnregistrements - 1)
            state.SkipWithError("liste relue incomplète");
    }
    // One record per write plus one per read.
    state.counters["enregistrements/s"] =
        benchmark::Counter(2.0 * NombreEnregistrements, benchmark::Counter::kIsIterationInvariantRate);
    // Outside the loop, so untimed. The save state and the folder setting are reset too, because
    // the directory they were set up with is now gone.
    std::filesystem::remove_all(dossier);
    SauvegardesBinaire::Reinitialiser();
    DossierApplication::Reinitialiser();
}
BENCHMARK(BM_EcrireEtLireListe10000)->Unit(benchmark::kMillisecond);

// The same record type without the disk: the gap with the list benchmark shows what files and
// lists add.
void BM_SerialiserEnMemoire(benchmark::State& state)
{
    Enregistrement30 e;
    EcrivainBinaire w;
    for (auto _ : state)
    {
        // The writer is reused across iterations. Without emptying it, records would pile up and
        // the reader, starting at the first byte, would be handed an ever longer buffer.
        w.Vider();
        BinarySerializer::WriteObject(w, e);
        LecteurBinaire r(w.Octets().data(), w.Octets().size());
        // A new object each time, so building its default strings and points is part of the
        // measured time.
        Enregistrement30 lu;
        BinarySerializer::ReadObject(r, lu);
        benchmark::DoNotOptimize(lu.indexVehicule);
    }
    // Counts a write and its read as one, where the list benchmark counts two: at 10 µs per
    // iteration this shows 100,000 per second.
    state.counters["enregistrements/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SerialiserEnMemoire);
} // namespace

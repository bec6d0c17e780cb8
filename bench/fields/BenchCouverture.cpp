// One fix of the coverage chain (section geometry and painting, then the automatic cut-off)
// over a field already painted with 12 m passes, with the cut-off's top view drawn row by row
// (the per-fix path) or whole, and with less painted area to show the cost does not grow with
// what lies outside the view.
#include "BoucleFrame.h"
#include "CanvasChamps.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ComposantsCouverture.h"
#include "DemarrageCouverture.h"
#include "DossierApplication.h"
#include "DossierBanc.h"
#include "Horloge.h"
#include "Info.h"
#include "Localisation.h"
#include "Log.h"
#include "Outil.h"
#include "Outil12m.h"
#include "SauvegardesBinaire.h"
#include "Vehicule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{
constexpr double LargeurPassage = 12.0;
constexpr double LongueurPassage = 500.0;
constexpr double Pas = 0.2; // 7.2 km/h at 10 Hz

struct Champ50
{
    ComposantsCouverture c;
    std::shared_ptr<Outil> outil;
    double x = 0, z = 0;
    int passages = 0;

    explicit Champ50(double hectares, bool journal)
    {
        Horloge::PiloterALaMain(true);
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        Localisation::Vitesse(Pas * 10 * 3.6);
        outil = Outil12m();
        DemarrerCouverture(c, outil);
        // Paint the field pass by pass, sections forced on, strips closed at each end.
        passages = static_cast<int>(hectares * 10000 / (LargeurPassage * LongueurPassage) + 0.5);
        for (int p = 0; p < passages; ++p)
        {
            const double px = p * LargeurPassage;
            c.PeintureSection(Vector3d(px, 0, 0), 0);
            for (int i = 0; i < 6; ++i)
                c.controleDeSections.AllumerSection(i, 0);
            for (double pz = 0; pz <= LongueurPassage; pz += Pas)
                c.PeintureSection(Vector3d(px, 0, pz), 0);
            c.controleDeSections.DesactiverToutesLesSections();
        }
        if (journal)
        {
            auto champ = std::make_shared<Champ>();
            champ->nom = "Banc";
            CanvasChamps::champActif = champ;
        }
        c.peinture.PeintureActive(true);
        // The measured pass: half over the last painted pass, half over new ground.
        x = (passages - 1) * LargeurPassage + LargeurPassage / 2;
        z = 50;
    }
    ~Champ50()
    {
        CanvasChamps::champActif.reset();
        CanvasOutils::outilActif.reset();
        CanvasVehicule::vehiculeActif.reset();
    }

    void Fix()
    {
        c.PeintureSection(Vector3d(x, 0, z), 0);
        c.CoupureAuto();
        BoucleFrame::Pas(0.1);
        z += Pas;
        if (z > LongueurPassage - 50)
        {
            // Next stretch, again half over what this one painted.
            c.controleDeSections.DesactiverToutesLesSections();
            x += LargeurPassage / 2;
            z = 50;
        }
    }

    std::size_t Memoire() const
    {
        std::size_t octets = c.peinture.Couverture().Memoire();
        for (const auto& m : c.peinture.ListeMeshs())
            octets += m.sommets.capacity() * sizeof(Vector3) + m.indices.capacity() * sizeof(std::int32_t);
        return octets;
    }
};

void Preparer()
{
    static DossierBanc dossier("peinture");
}

void Fixes(benchmark::State& etat, double hectares, bool imageComplete, bool journal)
{
    Preparer();
    Champ50 champ(hectares, journal);
    champ.c.coupureAutomatique.ImageComplete(imageComplete);
    for (int k = 0; k < 50; ++k)
        champ.Fix();
    for (auto _ : etat)
        champ.Fix();
    etat.counters["us_par_fix"] = benchmark::Counter(static_cast<double>(etat.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                     benchmark::Counter::kIs1000);
    etat.counters["ha_peints"] = champ.passages * LargeurPassage * LongueurPassage / 10000.0;
    etat.counters["triangles"] = static_cast<double>(champ.c.peinture.Couverture().Nombre());
    etat.counters["memoire_Mo"] = static_cast<double>(champ.Memoire()) / 1e6;
}

void BM_FixLignesSeules_50ha(benchmark::State& e) { Fixes(e, 50, false, false); }
void BM_FixImageComplete_50ha(benchmark::State& e) { Fixes(e, 50, true, false); }
void BM_FixLignesSeules_5ha(benchmark::State& e) { Fixes(e, 5, false, false); }
void BM_FixLignesSeules_50ha_Journal(benchmark::State& e) { Fixes(e, 50, false, true); }
} // namespace

BENCHMARK(BM_FixLignesSeules_50ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_FixImageComplete_50ha)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_FixLignesSeules_5ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_FixLignesSeules_50ha_Journal)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// One whole fix of the terminal: a GGA+VTG chunk decoded, the mover, then the full chain
// (steering step, pass choice, lightbar, section painting, cut-off) and one frame, with an
// active field, vehicle, 12 m implement of 6 sections, A-B line and painting on; over a field
// already painted with 12 m passes, each measured stretch half over the last one painted. The
// journal of the coverage is written into a data folder on the machine's disk.
#include "AfficheurNul.h"
#include "AutoGuidage.h"
#include "BoucleFrame.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Centiles.h"
#include "ChaineTerminal.h"
#include "Champ.h"
#include "DecodeNMEA.h"
#include "DisqueSimule.h"
#include "DossierApplication.h"
#include "DossierBanc.h"
#include "EcrivainJournal.h"
#include "Horloge.h"
#include "Info.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "Log.h"
#include "Outil12m.h"
#include "PhrasesNmea.h"
#include "SauvegardesBinaire.h"
#include "Vehicule.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr double LargeurPassage = 12.0;
constexpr double LongueurPassage = 500.0;
constexpr double Pas = 0.2; // 7.2 km/h at 10 Hz
constexpr double VitesseKmh = Pas * 10 * 3.6;
constexpr int Troncons = 6;
constexpr double DebutTroncon = 50, FinTroncon = 450;
constexpr std::size_t FixesParTroncon = 2000; // (FinTroncon - DebutTroncon) / Pas

void Preparer()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    static DossierBanc dossier("chaine");
    Horloge::PiloterALaMain(true);
}

struct Terrain
{
    ChaineTerminal chaine;
    DecodeNMEA decodeur{&chaine.deplacement};
    AfficheurNul afficheur;
    std::shared_ptr<LignesDroite> lignes;
    std::vector<std::string> blocs; // the chunks of the measured stretches, in order
    std::size_t prochain = 0;
    int passages = 0;
    int fixes = 0;
    // Driving on fresh ground past the painted field, one new pass per stretch, without end:
    // everything lit, so the meshes fill and roll over.
    bool neuf = false;
    std::size_t numero = 0;
    std::unique_ptr<ConvertisseurPosition> repere;
    double x0 = 0.0;
    double xOuest = 0.0; // east of the first painted pass's west edge

    explicit Terrain(double hectares)
    {
        Preparer();
        chaine.Demarrer();
        BoucleFrame::Pas(0.1);
        chaine.deplacement.surPose = [this] { ++fixes; };

        auto vehicule = std::make_shared<Vehicule>();
        vehicule->empattement = 2.8;
        vehicule->decalageAntenne_Avant_Arriere = 1.2;
        vehicule->distEssieuArAttelage = 1.0;
        vehicule->distanceEssieuArBrasRelevage = 1.0;
        CanvasVehicule::VehiculeSelect(vehicule);
        auto outil = Outil12m();
        CanvasOutils::OutilSelect(outil);

        // Paint the field pass by pass, sections forced on, before the field is opened so the
        // set-up writes no journal.
        auto& c = chaine.couverture;
        Localisation::Vitesse(VitesseKmh);
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        passages = static_cast<int>(hectares * 10000 / (LargeurPassage * LongueurPassage) + 0.5);
        // Centred on the origin: 500 ha stays within the zone the mover accepts (10 km).
        xOuest = -(passages / 2) * LargeurPassage;
        for (int p = 0; p < passages; ++p)
        {
            const double px = xOuest + p * LargeurPassage;
            c.PeintureSection(Vector3d(px, 0, 0), 0);
            for (int i = 0; i < 6; ++i)
                c.controleDeSections.AllumerSection(i, 0);
            for (double pz = 0; pz <= LongueurPassage; pz += Pas)
                c.PeintureSection(Vector3d(px, 0, pz), 0);
            c.controleDeSections.DesactiverToutesLesSections();
        }

        auto champ = std::make_shared<Champ>();
        champ->nom = "Banc";
        champ->refLatitude = 48.5;
        champ->refLongitude = 2.25;
        CanvasAjChamp::SauvegardeModifChamp(champ, "", false);
        // Opened without reloading its (empty) tasks, which would drop the painting above.
        CanvasChamps::champActif = champ;

        // Passes between the painted ones' centres: each stretch runs half over the last
        // painted ground.
        lignes = std::make_shared<LignesDroite>(&afficheur);
        lignes->PointA(Vector3d(xOuest + LargeurPassage / 2, 0, 0));
        lignes->PointB(Vector3d(xOuest + LargeurPassage / 2, 0, 100));
        lignes->InitialisationLignes();
        CanvasLignes::lignesDroite = lignes;
        CanvasLignes::LigneValide = true;
        AutoGuidage::Autoguidage = true;
        c.peinture.ModeAutoManuel();

        repere = std::make_unique<ConvertisseurPosition>(champ->refLatitude, champ->refLongitude, 0.0);
        x0 = xOuest + (passages - 1) * LargeurPassage + LargeurPassage / 2;
        for (int t = 0; t < Troncons; ++t)
            for (std::size_t k = 0; k < FixesParTroncon; ++k)
            {
                const double z = DebutTroncon + static_cast<double>(k) * Pas;
                const auto [lat, lon] = PhrasesNmea::VersGeo(*repere, x0 + t * LargeurPassage / 2, z);
                blocs.push_back(PhrasesNmea::Vtg(0.0, VitesseKmh) + PhrasesNmea::Gga(lat, lon));
            }
    }
    ~Terrain()
    {
        CanvasLignes::Reinitialiser();
        CanvasChamps::Reinitialiser();
        CanvasOutils::Reinitialiser();
        CanvasVehicule::Reinitialiser();
        AutoGuidage::Reinitialiser();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
    }

    // Paints, sections forced on, a strip of its own beside the field until the current mesh is
    // `reste` vertices short of full: the next rollover comes within a few hundred fixes
    // instead of hours. Not timed.
    void Remplir(std::size_t reste)
    {
        auto& c = chaine.couverture;
        const auto& meshes = c.peinture.ListeMeshs();
        const double px = xOuest - LargeurPassage * static_cast<double>(++remplissages);
        c.PeintureSection(Vector3d(px, 0, 0), 0);
        for (int i = 0; i < Troncons; ++i)
            c.controleDeSections.AllumerSection(i, 0);
        for (double pz = 0; meshes.back().sommets.size() + reste < static_cast<std::size_t>(Peinture::MAX_VERTEX_COUNT);
             pz += Pas)
            c.PeintureSection(Vector3d(px, 0, pz), 0);
        c.controleDeSections.DesactiverToutesLesSections();
    }
    int remplissages = 0;

    // The chunk of the next fix on fresh ground, made before the fix is timed.
    void PreparerNeuf()
    {
        const std::size_t troncon = numero / FixesParTroncon, k = numero % FixesParTroncon;
        const double z = DebutTroncon + static_cast<double>(k) * Pas;
        const auto [lat, lon] = PhrasesNmea::VersGeo(*repere, x0 + static_cast<double>(troncon + 1) * LargeurPassage, z);
        blocs.assign(1, PhrasesNmea::Vtg(0.0, VitesseKmh) + PhrasesNmea::Gga(lat, lon));
        prochain = 0;
    }

    void Fix()
    {
        if (neuf)
        {
            decodeur.TraiterNMEA(blocs[0]);
            BoucleFrame::Pas(0.1);
            if (++numero % FixesParTroncon == 0)
                chaine.couverture.controleDeSections.DesactiverToutesLesSections();
            return;
        }
        decodeur.TraiterNMEA(blocs[prochain]);
        BoucleFrame::Pas(0.1);
        if (++prochain == blocs.size())
            prochain = 0;
        // Next stretch: the sections close the band here, so the jump paints nothing.
        if (prochain % FixesParTroncon == 0)
            chaine.couverture.controleDeSections.DesactiverToutesLesSections();
    }
};

void Fixes(benchmark::State& etat, double hectares)
{
    Terrain terrain(hectares);
    for (int k = 0; k < 50; ++k)
        terrain.Fix();
    const int avant = terrain.fixes;
    long allumees = 0;
    const auto& sections = CanvasOutils::outilActif->sections;
    for (auto _ : etat)
    {
        terrain.Fix();
        for (const auto& s : sections)
            allumees += s.sectionAllume;
    }
    if (terrain.fixes - avant != static_cast<int>(etat.iterations()))
        etat.SkipWithError("un fix n'a pas atteint la chaîne");
    etat.counters["us_par_fix"] = benchmark::Counter(static_cast<double>(etat.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                     benchmark::Counter::kIs1000);
    etat.counters["ha_peints"] = terrain.passages * LargeurPassage * LongueurPassage / 10000.0;
    etat.counters["triangles"] = static_cast<double>(terrain.chaine.couverture.peinture.Couverture().Nombre());
    // Mean number of lit sections per fix: about half of them over the stretches.
    etat.counters["sections_allumees"] = static_cast<double>(allumees) / static_cast<double>(etat.iterations());
}

// One frame of manual mode on the same field: the simulated tractor drives the stretch, its
// frame running the lightbar, pass choice, painting and cut-off, its physics step (every 0.02 s)
// the speed control and the steering step. Compare with the whole fix above, same run.
void FramesManuelles(benchmark::State& etat, double hectares)
{
    Terrain terrain(hectares);
    const double x0 = terrain.x0;
    terrain.chaine.deplacement.DefinirPose({static_cast<float>(x0), 0.0f, static_cast<float>(DebutTroncon), 0.0f});
    terrain.chaine.simule.ModeManuel(true);
    terrain.chaine.simule.controle.sliderVitesse = VitesseKmh;
    for (int k = 0; k < 2400; ++k) // 20 s: up to speed
        BoucleFrame::Pas(1.0 / 120.0);
    const float zAvant = terrain.chaine.deplacement.Pose().z;
    for (auto _ : etat)
        BoucleFrame::Pas(1.0 / 120.0);
    if (!(terrain.chaine.deplacement.Pose().z > zAvant + 10.0f))
        etat.SkipWithError("le tracteur simulé n'a pas avancé");
    etat.counters["us_par_frame"] = benchmark::Counter(static_cast<double>(etat.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
    etat.counters["km_h"] = Localisation::Vitesse();
    terrain.chaine.simule.ModeManuel(false);
}

// Wall time of each fix, journal included, with the data folder on the machine's disk; with
// `synchroLente` every sync of the file layer takes 50 ms more, as on a tablet's flash. The
// chain only queues journal chunks, so its tail must not follow the disk. A fix that starts a
// new mesh (every 60,000 vertices) hands the fold to the writer too; with `bascules` the run is
// long enough to cross several of them, and fails if it crosses none.
//
// With `cadence` each fix starts that long after the previous one began (after a top-up, the
// pace starts again), so that the writer's syncs and folds run between fixes as they do in the
// cab, and what a rollover leaves to the next fixes shows.
// CPU time of the calling thread: beside the wall time, it tells the chain's own work from the
// waits the machine imposes (another thread or process on the core).
double CpuFilUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void Distribution(benchmark::State& etat, double hectares, bool synchroLente, bool bascules = false,
                  std::chrono::microseconds cadence = std::chrono::microseconds(0))
{
    // The run goes far faster than 10 Hz: syncs every 5 ms instead of every second keep the
    // writer syncing all through it, as it would against a slow disk.
    EcrivainJournal::IntervalleParDefaut = std::chrono::milliseconds(synchroLente ? 5 : 1000);
    Terrain terrain(hectares);
    terrain.neuf = bascules;
    for (int k = 0; k < 50; ++k)
    {
        if (terrain.neuf)
            terrain.PreparerNeuf();
        terrain.Fix();
    }
    constexpr std::size_t Reste = 200; // 50 quads: a rollover every couple of thousand fixes
    if (bascules)
        terrain.Remplir(Reste);
    DisqueSimule disque;
    if (synchroLente)
        disque.DelaiSynchronisation(std::chrono::milliseconds(50));
    std::vector<double> durees, cpus;
    durees.reserve(static_cast<std::size_t>(etat.max_iterations));
    cpus.reserve(static_cast<std::size_t>(etat.max_iterations));
    // The slowest fixes by wall time, with what they did: which fix after the last rollover, and
    // whether the sections closed a stretch on it.
    struct Lent
    {
        double mur, cpu;
        long depuisBascule;
        bool finTroncon;
    };
    std::vector<Lent> lents;
    long depuisBascule = -1;
    const auto& meshes = terrain.chaine.couverture.peinture.ListeMeshs();
    std::size_t nombreMeshes = meshes.size();
    int nombreBascules = 0;
    double maxBascule = 0.0;
    bool remplir = false;
    const int fixesAvant = terrain.fixes;
    auto prochainDepart = std::chrono::steady_clock::now();
    for (auto _ : etat)
    {
        if (terrain.neuf)
        {
            etat.PauseTiming();
            if (remplir)
            {
                terrain.Remplir(Reste);
                prochainDepart = std::chrono::steady_clock::now();
            }
            remplir = false;
            terrain.PreparerNeuf();
            etat.ResumeTiming();
        }
        if (cadence.count() > 0)
        {
            std::this_thread::sleep_until(prochainDepart);
            prochainDepart += cadence;
        }
        const bool finTroncon = terrain.neuf && (terrain.numero + 1) % FixesParTroncon == 0;
        const double cpuDebut = CpuFilUs();
        const auto debut = std::chrono::steady_clock::now();
        terrain.Fix();
        const double duree = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count();
        const double cpu = CpuFilUs() - cpuDebut;
        durees.push_back(duree);
        cpus.push_back(cpu);
        if (depuisBascule >= 0)
            ++depuisBascule;
        const bool bascule = meshes.size() != nombreMeshes;
        if (bascule)
            depuisBascule = 0;
        lents.push_back({duree, cpu, depuisBascule, finTroncon});
        std::partial_sort(lents.begin(), lents.begin() + std::min<std::size_t>(lents.size(), 8), lents.end(),
                          [](const Lent& a, const Lent& b) { return a.mur > b.mur; });
        if (lents.size() > 8)
            lents.resize(8);
        if (bascule)
        {
            nombreMeshes = meshes.size();
            ++nombreBascules;
            maxBascule = std::max(maxBascule, duree);
            remplir = bascules;
        }
    }
    CompteursCentiles(etat, durees);
    std::sort(cpus.begin(), cpus.end());
    auto centile = [&](double p) { return Centile(durees, p); };
    // Also printed when the run is failed below, which hides the counters.
    std::fprintf(stderr, "p50 %.1f us, p99 %.1f us, p99.9 %.1f us, max %.1f us, %d bascules\n",
                 centile(0.5), centile(0.99), centile(0.999), durees.back(), nombreBascules);
    std::fprintf(stderr, "CPU du fil : p50 %.1f us, p99 %.1f us, p99.9 %.1f us, max %.1f us\n", Centile(cpus, 0.5),
                 Centile(cpus, 0.99), Centile(cpus, 0.999), cpus.back());
    for (const Lent& l : lents)
        std::fprintf(stderr, "  fix lent : %.1f us (CPU %.1f us), %s%s\n", l.mur, l.cpu,
                     l.depuisBascule < 0 ? "avant la première bascule"
                                         : (std::to_string(l.depuisBascule) + " fixes après une bascule").c_str(),
                     l.finTroncon ? ", fin de passage" : "");
    etat.counters["cpu_p99.9_us"] = Centile(cpus, 0.999);
    etat.counters["cpu_max_us"] = cpus.back();
    etat.counters["ha_peints"] = terrain.passages * LargeurPassage * LongueurPassage / 10000.0;
    etat.counters["bascules"] = nombreBascules;
    etat.counters["max_bascule_us"] = maxBascule;
    etat.counters["ecritures_disque"] = disque.Nombre(EtapeFichier::Ecriture);
    terrain.chaine.couverture.peinture.ViderJournal();
    etat.counters["synchros_disque"] = disque.Nombre(EtapeFichier::Synchronisation);
    EcrivainJournal::IntervalleParDefaut = std::chrono::milliseconds(1000);
    if (terrain.fixes - fixesAvant != static_cast<int>(etat.iterations()))
        etat.SkipWithError("un fix n'a pas atteint la chaîne");
    else if (centile(0.999) > 1000.0)
        etat.SkipWithError("p99.9 d'un fix au-delà de 1 ms");
    else if (bascules && nombreBascules == 0)
        etat.SkipWithError("aucune bascule de maillage pendant la mesure");
}

void BM_FixComplet_50ha(benchmark::State& e) { Fixes(e, 50); }
void BM_FrameManuelle_50ha(benchmark::State& e) { FramesManuelles(e, 50); }
void BM_FixComplet_ChampVide(benchmark::State& e) { Fixes(e, 0); }
void BM_FixComplet_500ha(benchmark::State& e) { Fixes(e, 500); }
void BM_DureeFix_Disque_500ha(benchmark::State& e) { Distribution(e, 500, false); }
// One fix every millisecond: ten times the receiver's pace, long enough for twenty rollovers.
void BM_DureeFix_Cadence_Synchro50ms_Bascules_50ha(benchmark::State& e)
{
    Distribution(e, 50, true, true, std::chrono::microseconds(1000));
}
void BM_DureeFix_Disque_5ha(benchmark::State& e) { Distribution(e, 5, false); }
void BM_DureeFix_Disque_50ha(benchmark::State& e) { Distribution(e, 50, false); }
void BM_DureeFix_Disque_200ha(benchmark::State& e) { Distribution(e, 200, false); }
void BM_DureeFix_Synchro50ms_5ha(benchmark::State& e) { Distribution(e, 5, true); }
void BM_DureeFix_Synchro50ms_50ha(benchmark::State& e) { Distribution(e, 50, true); }
void BM_DureeFix_Synchro50ms_200ha(benchmark::State& e) { Distribution(e, 200, true); }
void BM_DureeFix_Synchro50ms_Bascules_50ha(benchmark::State& e) { Distribution(e, 50, true, true); }
void BM_DureeFix_Synchro50ms_Bascules_200ha(benchmark::State& e) { Distribution(e, 200, true, true); }
} // namespace

BENCHMARK(BM_FixComplet_50ha)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(BM_FrameManuelle_50ha)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(BM_FixComplet_ChampVide)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(BM_FixComplet_500ha)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(BM_DureeFix_Disque_500ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
// 20,000 fixes: over half an hour of driving at 10 Hz, so p99.9 rests on 20 fixes.
BENCHMARK(BM_DureeFix_Disque_5ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_DureeFix_Disque_50ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_DureeFix_Disque_200ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_DureeFix_Synchro50ms_5ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_DureeFix_Synchro50ms_50ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_DureeFix_Synchro50ms_200ha)->Unit(benchmark::kMicrosecond)->Iterations(20000);
// 50,000 fixes on fresh ground, each mesh topped up between the timed fixes: some twenty
// rollovers, so the rollover fixes weigh in p99.9.
BENCHMARK(BM_DureeFix_Synchro50ms_Bascules_50ha)->Unit(benchmark::kMicrosecond)->Iterations(50000);
BENCHMARK(BM_DureeFix_Synchro50ms_Bascules_200ha)->Unit(benchmark::kMicrosecond)->Iterations(50000);
BENCHMARK(BM_DureeFix_Cadence_Synchro50ms_Bascules_50ha)->Unit(benchmark::kMicrosecond)->Iterations(30000);

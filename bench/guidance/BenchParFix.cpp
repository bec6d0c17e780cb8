#include "AfficheurNul.h"
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "Centiles.h"
#include "Info.h"
#include "LignesCourbe.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "VehiculeAutoguidage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

namespace
{
// One fix of the guidance chain as the terminal runs it: steering step, pass choice, lightbar.
void Fix(const Vector3d& position)
{
    Localisation::PositionLocale(position);
    benchmark::DoNotOptimize(AutoGuidage::PurePursuit(position));
    CanvasLignes::TrieListe(position);
    BarreDecalage::CalculDecalage(position);
}

// The guidance state around one benchmark: a 6 m implement, a vehicle, a valid line.
struct Banc
{
    Vehicule vehicule;
    Outil outil;
    AfficheurNul afficheur;

    Banc()
    {
        outil.largeurTravail = 6.0;
        vehicule.empattement = 2.8;
        VehiculeAutoguidage::actif = [this] { return &vehicule; };
        OutilGuidage::outilActif = [this] { return &outil; };
        Info::FrequenceNmeaHzDeplacementVehicule(10.0);
        CanvasLignes::LigneValide = true;
        AutoGuidage::Autoguidage = true;
        Localisation::Forward(Vector3d(0, 0, 1));
        Localisation::MarcheAvant(true);
        Localisation::Vitesse(10.0);
    }
    ~Banc()
    {
        CanvasLignes::Reinitialiser();
        AutoGuidage::Reinitialiser();
        OutilGuidage::Reinitialiser();
        VehiculeAutoguidage::actif = nullptr;
    }
};

// Straight A-B line heading north; the vehicle laps along it, drifting slowly across passes
// so the pool is kept up to date as in the field.
struct ParcoursDroit
{
    Banc banc;
    double parcouru = 0.0;
    ParcoursDroit()
    {
        auto lignes = std::make_shared<LignesDroite>(&banc.afficheur);
        lignes->PointA(Vector3d(0, 0, 0));
        lignes->PointB(Vector3d(0, 0, 300));
        lignes->InitialisationLignes();
        CanvasLignes::lignesDroite = lignes;
    }
    void Pas()
    {
        parcouru += 0.28;
        Fix(Vector3d(20.0 * std::sin(parcouru * 0.001), 0, 10.0 + std::fmod(parcouru, 280.0)));
    }
};

// A recorded meander of 6,000 points a metre apart (30 m to each side every 120 m): five
// passes of about 6,000 segments each, the ≈30,000 segments the curve set scans per fix.
constexpr int kPointsMeandre = 6000;
Vector3d PointMeandre(double s) { return {30.0 * std::sin(2.0 * std::numbers::pi * s / 120.0), 0.2, s}; }

struct ParcoursCourbe
{
    Banc banc;
    double parcouru = 0.0;
    std::shared_ptr<LignesCourbe> lignes;
    ParcoursCourbe()
    {
        lignes = std::make_shared<LignesCourbe>(&banc.afficheur);
        std::vector<Vector3d> points;
        for (int i = 0; i < kPointsMeandre; ++i)
            points.push_back(PointMeandre(i));
        lignes->ListePoints(std::move(points));
        lignes->InitLigneEnCourbe();
        lignes->InitialisationLignes();
        CanvasLignes::lignesCourbe = lignes;
        Pas(); // builds the pool of five passes
    }
    void Pas()
    {
        parcouru += 0.28;
        const double s = 10.0 + std::fmod(parcouru, 5900.0);
        const Vector3d p = PointMeandre(s);
        Fix(Vector3d(p.x + 8.0 * std::sin(parcouru * 0.001), 0, p.z));
    }
};

template <class Parcours>
double MicrosecondesParFix(int n)
{
    Parcours p;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        p.Pas();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count() / n;
}
} // namespace

static void BM_FixLigneDroite(benchmark::State& etat)
{
    ParcoursDroit p;
    for (auto _ : etat)
        p.Pas();
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_FixLigneDroite);

// One fix on a curve set of five ≈6,000-segment passes; `rapport_ligne_droite` is its time
// over a straight-line fix measured in the same run.
static void BM_FixLigneCourbe(benchmark::State& etat)
{
    const double droite = MicrosecondesParFix<ParcoursDroit>(200000);
    ParcoursCourbe p;
    const auto debut = std::chrono::steady_clock::now();
    for (auto _ : etat)
        p.Pas();
    const double courbe = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count() /
                          static_cast<double>(etat.iterations());
    etat.SetItemsProcessed(etat.iterations());
    etat.counters["segments"] = [&] {
        double n = 0;
        for (const auto& l : p.lignes->ListeLigne())
            n += static_cast<double>(l.Points.size() - 1);
        return n;
    }();
    etat.counters["rapport_ligne_droite"] = courbe / droite;
}
BENCHMARK(BM_FixLigneCourbe)->Unit(benchmark::kMicrosecond);

namespace
{
// A recorded meander of `n` points a metre apart; the vehicle drives it up and back (a field's
// runs) while drifting slowly across the passes, 0.28 m per fix (10 km/h at 10 Hz).
struct ParcoursCourbeN
{
    Banc banc;
    std::shared_ptr<LignesCourbe> lignes;
    double longueur;
    double parcouru = 0.0;
    double decalage = 0.0; // metres to the right of the meander, added to the drift

    explicit ParcoursCourbeN(int n) : longueur(n - 1.0)
    {
        lignes = std::make_shared<LignesCourbe>(&banc.afficheur);
        std::vector<Vector3d> points;
        for (int i = 0; i < n; ++i)
            points.push_back(PointMeandre(i));
        lignes->ListePoints(std::move(points));
        lignes->InitLigneEnCourbe();
        lignes->InitialisationLignes();
        CanvasLignes::lignesCourbe = lignes;
    }
    Vector3d Position() const
    {
        // Up and back along the curve, a few metres short of its ends.
        const double course = std::max(1.0, longueur - 10.0);
        const double t = std::fmod(parcouru, 2.0 * course);
        const double s = 5.0 + (t < course ? t : 2.0 * course - t);
        const Vector3d p = PointMeandre(s);
        return {p.x + decalage + 8.0 * std::sin(parcouru * 0.001), 0, p.z};
    }
    void Pas()
    {
        parcouru += 0.28;
        Fix(Position());
    }
    // Untimed start: the pool is built and whatever is computed ahead has time to arrive.
    void Preparer()
    {
        for (int i = 0; i < 20; ++i)
        {
            Pas();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
};

double Microsecondes(std::chrono::steady_clock::time_point debut)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count();
}
} // namespace

// Every fix of a curve guidance run (steering step, pass choice, lightbar), crossings into new
// passes included as they come with the drift.
static void BM_CourbeParFix(benchmark::State& etat)
{
    ParcoursCourbeN p(static_cast<int>(etat.range(0)));
    p.Preparer();
    std::vector<double> durees;
    durees.reserve(static_cast<std::size_t>(etat.max_iterations));
    for (auto _ : etat)
    {
        const auto debut = std::chrono::steady_clock::now();
        p.Pas();
        durees.push_back(Microsecondes(debut));
    }
    CompteursCentiles(etat, durees);
}
// 20,000 fixes: over half an hour of driving at 10 Hz, so p99.9 rests on 20 fixes.
BENCHMARK(BM_CourbeParFix)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The fix at which the vehicle crosses into the next pass: each iteration drives ten fixes along
// its pass, paced 30 ms apart (work done ahead of need gets real time, as it does over the
// minutes of a run), then steps one working width across and times that one fix.
static void BM_CourbeChangementDePasse(benchmark::State& etat)
{
    ParcoursCourbeN p(static_cast<int>(etat.range(0)));
    p.Preparer();
    std::vector<double> durees;
    int sens = 1;
    for (auto _ : etat)
    {
        etat.PauseTiming();
        for (int i = 0; i < 10; ++i)
        {
            p.Pas();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        // Back and forth over ten passes, so that new ones keep coming.
        if (std::fabs(p.decalage + sens * p.banc.outil.largeurTravail) > 30.0)
            sens = -sens;
        p.decalage += sens * p.banc.outil.largeurTravail;
        etat.ResumeTiming();
        const auto debut = std::chrono::steady_clock::now();
        p.Pas();
        durees.push_back(Microsecondes(debut));
    }
    CompteursCentiles(etat, durees);
}
BENCHMARK(BM_CourbeChangementDePasse)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30);

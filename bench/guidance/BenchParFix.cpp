#include "AfficheurNul.h"
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "Info.h"
#include "LignesCourbe.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "VehiculeAutoguidage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>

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

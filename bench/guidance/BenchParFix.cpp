#include "AfficheurNul.h"
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "Info.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "VehiculeAutoguidage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

// One fix of the guidance chain on a straight A-B line: steering step, pass choice, lightbar.
// The vehicle drifts slowly across passes so the pool is kept up to date as in the field.
static void BM_FixLigneDroite(benchmark::State& etat)
{
    static Vehicule vehicule;
    static Outil outil;
    outil.largeurTravail = 6.0;
    vehicule.empattement = 2.8;
    VehiculeAutoguidage::actif = [] { return &vehicule; };
    OutilGuidage::outilActif = [] { return &outil; };
    Info::FrequenceNmeaHzDeplacementVehicule(10.0);
    AfficheurNul afficheur;
    auto lignes = std::make_shared<LignesDroite>(&afficheur);
    lignes->PointA(Vector3d(0, 0, 0));
    lignes->PointB(Vector3d(0, 0, 300));
    lignes->InitialisationLignes();
    CanvasLignes::lignesDroite = lignes;
    CanvasLignes::LigneValide = true;
    AutoGuidage::Autoguidage = true;
    Localisation::Forward(Vector3d(0, 0, 1));
    Localisation::MarcheAvant(true);
    Localisation::Vitesse(10.0);

    // Laps along A-B, so every fix stays on the pass whatever the iteration count.
    double parcouru = 0.0;
    for (auto _ : etat)
    {
        parcouru += 0.28;
        const double z = 10.0 + std::fmod(parcouru, 280.0);
        const double x = 20.0 * std::sin(parcouru * 0.001);
        const Vector3d position(x, 0, z);
        Localisation::PositionLocale(position);
        benchmark::DoNotOptimize(AutoGuidage::PurePursuit(position));
        CanvasLignes::TrieListe(position);
        BarreDecalage::CalculDecalage(position);
    }
    etat.SetItemsProcessed(etat.iterations());
    CanvasLignes::Reinitialiser();
    AutoGuidage::Reinitialiser();
    OutilGuidage::Reinitialiser();
    VehiculeAutoguidage::actif = nullptr;
}
BENCHMARK(BM_FixLigneDroite);

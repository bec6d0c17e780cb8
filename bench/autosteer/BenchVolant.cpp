/*
 * Times steering work at three depths: the bare pursuit law, a whole engaged step from host page
 * to plug-in bridge, and the handling of one status line by the motor and CAN pages. The law and
 * the pages work on static state (active vehicle, A-B line, location, guidance flag), so the two
 * step benchmarks fill it with Preparer, feed a new position each iteration and clear it with
 * Nettoyer. The status-line benchmarks skip that set-up and push one fixed text through a page.
 */
#include "AppelsVolant.h"
#include "AutoGuidage.h"
#include "CanvasLignes.h"
#include "CanvasVolant.h"
#include "CanvasVolantPelion2.h"
#include "CanvasVolantVelmor.h"
#include "Horloge.h"
#include "Info.h"
#include "Localisation.h"
#include "Plugin.h"
#include "VehiculeAutoguidage.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
// A plug-in class that accepts every call and does nothing: the bridge's own cost only.
class PontMuet : public ClassePlugin
{
public:
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return nullptr; }
    ValeurPlugin AppelerStatique(const std::string&, const ArgumentsPlugin&) override { return true; }
};

Vehicule& Preparer()
{
    // Static because the lambda below hands out its address, which must stay valid after this
    // function returns.
    static Vehicule vehicule;
    vehicule.empattement = 2.8;
    vehicule.protocoleAutoguidage = "VolantVelmor";
    VehiculeAutoguidage::actif = [] { return &vehicule; };
    Info::FrequenceNmeaHzDeplacementVehicule(10.0);
    CanvasLignes::LigneValide = true;
    CanvasLignes::PointA = Vector3d(0, 0, 0);
    CanvasLignes::PointB = Vector3d(0, 0, 300);
    CanvasLignes::LigneEnCours = LigneVector3d({Vector3d(0, 0, 0), Vector3d(0, 0, 300)}, 0);
    Localisation::Forward(Vector3d(0, 0, 1));
    Localisation::MarcheAvant(true);
    Localisation::Vitesse(10.0);
    return vehicule;
}

void Nettoyer()
{
    CanvasLignes::Reinitialiser();
    AutoGuidage::Reinitialiser();
    Plugin::Reinitialiser();
    VehiculeAutoguidage::actif = nullptr;
}

// Advances the caller's distance by one fix and turns it into a point weaving 0.3 m either side of
// the line x = 0. The step matches the speed and rate set in Preparer: 10 km/h at 10 Hz is about
// 0.28 m. Only z wraps, staying from 10 to just under 290, inside the 300 m line: a distance of
// 281 gives z = 11.
Vector3d Position(double& parcouru)
{
    parcouru += 0.28;
    return Vector3d(0.3 * std::sin(parcouru * 0.05), 0, 10.0 + std::fmod(parcouru, 280.0));
}
} // namespace

// The baseline: the bare steering law at one fix.
static void BM_PurePursuitSeul(benchmark::State& etat)
{
    Preparer();
    AutoGuidage::Autoguidage = true;
    double parcouru = 0.0;
    for (auto _ : etat)
    {
        const Vector3d p = Position(parcouru);
        Localisation::PositionLocale(p);
        benchmark::DoNotOptimize(AutoGuidage::PurePursuit(p));
    }
    Nettoyer();
}
BENCHMARK(BM_PurePursuitSeul);

// One engaged step through the host, the motor page (wheel estimate, law, PID, conversion),
// the driver and the plug-in bridge to a do-nothing class.
static void BM_PasHoteMoteurPilote(benchmark::State& etat)
{
    Preparer();
    Plugin::Enregistrer(AppelsVolant::ClasseVolant, std::make_shared<PontMuet>());
    CanvasVolantVelmor moteur;
    CanvasVolant hote;
    hote.AjouterPage(CanvasVolantVelmor::Nom, &moteur);
    hote.InitialisationProtocoleVolant();
    AutoGuidage::Autoguidage = true;
    double parcouru = 0.0;
    for (auto _ : etat)
    {
        const Vector3d p = Position(parcouru);
        Localisation::PositionLocale(p);
        hote.GuidageAutonome(p);
        benchmark::DoNotOptimize(AutoGuidage::AngleVolant);
    }
    Nettoyer();
}
BENCHMARK(BM_PasHoteMoteurPilote);

static void BM_LigneEtatMoteur(benchmark::State& etat)
{
    CanvasVolantVelmor moteur;
    for (auto _ : etat)
    {
        moteur.OnVolantUpdate("-125|0|12|1.75|41|3|18");
        benchmark::DoNotOptimize(moteur.DegresVolant());
    }
}
BENCHMARK(BM_LigneEtatMoteur);

static void BM_LigneEtatCan(benchmark::State& etat)
{
    CanvasVolantPelion2 can;
    for (auto _ : etat)
    {
        can.OnVolantUpdate("32128|16|false|18FF0A00#0000");
        benchmark::DoNotOptimize(AutoGuidage::AngleVolant);
    }
    // Clears the static guidance state so that nothing set here carries into a later benchmark.
    AutoGuidage::Reinitialiser();
}
BENCHMARK(BM_LigneEtatCan);

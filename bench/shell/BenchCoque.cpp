// The shell's per-frame cost: a frame step with the whole shell alive (start menu, side menus,
// settings hosts and their pages, frame-rate meter) against the empty step, in the same run.
// Reported as a share of the 8.3 ms frame budget at 120 fps.
#include "BoucleFrame.h"
#include "FilPrincipal.h"
#include "Horloge.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

// Statically linked QML modules must be imported by name, or the import lines in the QML text
// below would not find their types.
Q_IMPORT_QML_PLUGIN(Tarnis_FondationsPlugin)
Q_IMPORT_QML_PLUGIN(Tarnis_CoquePlugin)
// PageParametres imports the tablet-service pages.
Q_IMPORT_QML_PLUGIN(Tarnis_ServicesPlugin)

namespace
{
// In seconds, about 0.00833: both the time step given to the loop and the divisor for the budget
// share.
constexpr double BudgetFrame = 1.0 / 120.0;

const char* const Qml = R"(
import QtQuick
import Tarnis.Fondations
import Tarnis.Coque
Item {
    width: 1280; height: 800
    Item {
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}
        Text { id: fps }
        MenusLateraux { canvas: [p, p, p, p, param]; canvasLatGauche: [menu, p, p, p] }
        Item { id: p; visible: false }
        EcranDemarrage { id: menu; transformCanvasMenus: menus }
        Item { id: menus; anchors.fill: parent
            Item { objectName: "CanvasGestionChamps"; visible: false }
            PageParametres { id: param; transformMenuPrincipal: menu; textFpsPrincipal: fps } }
        SelecteurCouleur {}
        CanvasMessageAlerte {}
        CanvasMessageAlerteQuestion {}
    }
}
)";

// Mean wall time of one step, in seconds. It measures whatever the loop holds at the time, so it
// gives the empty baseline only if called before the shell is created.
double SecondesParPasVide(int n)
{
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        BoucleFrame::Pas(BudgetFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / n;
}
} // namespace

static void BM_PasVide(benchmark::State& etat)
{
    BoucleFrame::Reinitialiser();
    Horloge::PiloterALaMain(true);
    for (auto _ : etat)
        BoucleFrame::Pas(BudgetFrame);
}
BENCHMARK(BM_PasVide);

static void BM_PasCoqueVivante(benchmark::State& etat)
{
    BoucleFrame::Reinitialiser();
    Horloge::PiloterALaMain(true);
    const double vide = SecondesParPasVide(20000);

    QQmlEngine moteur;
    moteur.addImportPath(QStringLiteral(":/"));
    QQmlComponent composant(&moteur);
    composant.setData(Qml, QUrl(QStringLiteral("qrc:/bench/Coque.qml")));
    // Declared after the engine, so the shell is destroyed first on the early return too. A null
    // result means the QML failed to load or build, and its error text becomes the benchmark's
    // error.
    std::unique_ptr<QObject> coque(composant.create());
    if (!coque)
    {
        etat.SkipWithError(composant.errorString().toStdString().c_str());
        return;
    }
    // Past start-up: the first-frame routines have run.
    for (int i = 0; i < 10; ++i)
        BoucleFrame::Pas(BudgetFrame);

    // Timed by hand because the counters need the mean inside this function, to set it against the
    // baseline.
    const auto debut = std::chrono::steady_clock::now();
    std::int64_t n = 0;
    for (auto _ : etat)
    {
        BoucleFrame::Pas(BudgetFrame);
        ++n;
    }
    const double coqueParPas = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / n;
    etat.counters["pas_vide_us"] = vide * 1e6;
    etat.counters["surcout_us"] = (coqueParPas - vide) * 1e6;
    // With an empty step of 1 us and a shell step of 51 us, the extra cost is 50 us, or 0.6 % of
    // the 8,333 us budget.
    etat.counters["part_budget_pct"] = 100.0 * (coqueParPas - vide) / BudgetFrame;
    // The shell is destroyed while its engine is still alive and before the loop is reset, so its
    // destructors do not run against a loop already reset.
    coque.reset();
    BoucleFrame::Reinitialiser();
}
BENCHMARK(BM_PasCoqueVivante);

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is built, so this has to come first.
    // Without a display, offscreen replaces any platform already set in the environment.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt removes the options it recognises from argc and argv, leaving the rest for the benchmark
    // library to parse.
    QGuiApplication app(argc, argv);
    FilPrincipal::Initialiser();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The list pages with a thousand records: the lines page (1,000 saved straight lines of the
// active field) and the fields page (1,000 fields), each in a real 1280 x 800 window. Open:
// from the call that opens the page to its first drawn frame. Frame: one frame loop step and
// one drawn frame while the list scrolls. Goal: no frame over 8 ms.
#include "ArbreScene.h"
#include "BoucleFrame.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "Champ.h"
#include "DossierApplication.h"
#include "FilPrincipal.h"
#include "Horloge.h"
#include "LigneDroite.h"
#include "Log.h"
#include "ModeleLignes.h"
#include "OutilGuidage.h"
#include "RelanceAffichage.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <ctime>

#include <algorithm>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tarnis_FondationsPlugin)
Q_IMPORT_QML_PLUGIN(Tarnis_GuidagePlugin)
Q_IMPORT_QML_PLUGIN(Tarnis_ChampsPlugin)

namespace
{
constexpr int NombreEnregistrements = 1000;

const char* const Qml = R"(
import QtQuick
import QtQuick.Window
import Tarnis.Fondations
import Tarnis.Guidage
import Tarnis.Champs
Window {
    width: 1280; height: 800; visible: true; color: "black"
    Item {
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}
        Item {
            objectName: "CanvasLignesABetChamps"
            anchors.fill: parent
            visible: false
            Item { objectName: "Canvas"; anchors.fill: parent; PageLignes {} }
            CanvasLignesABetChamps {}
        }
        Item {
            id: champs
            objectName: "CanvasGestionChamps"
            anchors.fill: parent
            visible: false
            CanvasChamps { emplacement: champs }
        }
        CanvasMessageAlerte {}
        CanvasMessageAlerteQuestion {}
    }
}
)";

struct Centiles
{
    double p50, p99, p999, max;
};
Centiles Calculer(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    auto rang = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    return {rang(0.50), rang(0.99), rang(0.999), ms.back()};
}
// Wall time is what the driver waits for, software rendering of the whole window included;
// the main thread's CPU time is the page's own work.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
void Publier(benchmark::State& etat, const std::vector<double>& ms, const std::vector<double>& cpu)
{
    const Centiles c = Calculer(ms);
    etat.counters["p50_ms"] = c.p50;
    etat.counters["p99_ms"] = c.p99;
    etat.counters["p99.9_ms"] = c.p999;
    etat.counters["max_ms"] = c.max;
    const Centiles f = Calculer(cpu);
    etat.counters["cpu_p50_ms"] = f.p50;
    etat.counters["cpu_p99_ms"] = f.p99;
    etat.counters["cpu_p99.9_ms"] = f.p999;
    etat.counters["cpu_max_ms"] = f.max;
}

// A save tree with 1,000 fields, the active one holding 1,000 straight lines, and the window.
class Banc
{
public:
    static Banc& Instance()
    {
        if (!instance_)
            instance_.reset(new Banc);
        return *instance_;
    }
    // Before the application object goes: the window and its engine need it.
    static void Liberer() { instance_.reset(); }

    QQuickWindow* fenetre = nullptr;

    // One drawn frame, after one step of the frame loop.
    void Frame()
    {
        BoucleFrame::Pas(1.0 / 120.0);
        QEventLoop boucle;
        auto c = QObject::connect(fenetre, &QQuickWindow::frameSwapped, &boucle, &QEventLoop::quit);
        QTimer::singleShot(2000, &boucle, &QEventLoop::quit);
        fenetre->update();
        boucle.exec();
        QObject::disconnect(c);
    }
    QQuickItem* Item(const char* nom) const
    {
        return qobject_cast<QQuickItem*>(ArbreScene::Controle(fenetre->contentItem(), QString::fromLatin1(nom)));
    }
    QQuickItem* Liste(const char* page) const
    {
        QQuickItem* p = Item(page);
        return p ? qobject_cast<QQuickItem*>(ArbreScene::Controle(p, QStringLiteral("transformScrollViewContent"))) : nullptr;
    }

private:
    Banc()
    {
        Log::Silencieux(true);
        DossierApplication::Definir(dossier_.path().toStdString());
        SauvegardesBinaire::Reinitialiser();
        for (int i = 0; i < NombreEnregistrements; ++i)
        {
            auto c = std::make_shared<Champ>();
            c->nom = "Champ " + std::to_string(i);
            c->surface = 1.25 + i;
            CanvasAjChamp::SauvegardeModifChamp(c, "", false);
        }
        auto actif = std::make_shared<Champ>();
        actif->nom = "Champ 0";
        CanvasChamps::ChampActif(actif);
        std::vector<LigneDroite> lignes;
        for (int i = 0; i < NombreEnregistrements; ++i)
        {
            LigneDroite l("Ligne " + std::to_string(i), {i * 6.0, 0, 0}, {i * 6.0, 0, 400}, 6.0, "droite", 0);
            l.save = true;
            lignes.push_back(l);
        }
        SauvegardesBinaireGenerique::SauvegardeListe(lignes, "Champs/Champ 0/Lignes/LignesDroite", "LignesDroite");
        outil_.largeurTravail = 6.0;
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil_; };

        moteur_.addImportPath(QStringLiteral(":/"));
        QQmlComponent composant(&moteur_);
        composant.setData(Qml, QUrl(QStringLiteral("qrc:/bench/Listes.qml")));
        objet_.reset(composant.create());
        fenetre = qobject_cast<QQuickWindow*>(objet_.get());
        if (!fenetre)
            qFatal("%s", qPrintable(composant.errorString()));
        QElapsedTimer attente;
        attente.start();
        while (!fenetre->isExposed() && attente.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int i = 0; i < 10; ++i)
            Frame();
    }

    static inline std::unique_ptr<Banc> instance_;
    QTemporaryDir dossier_;
    Outil outil_;
    QQmlEngine moteur_;
    std::unique_ptr<QObject> objet_;
};

// Opens a page, waits for its first frame; closes it again between samples.
template <typename Ouvrir, typename Fermer>
void MesurerOuverture(benchmark::State& etat, Ouvrir ouvrir, Fermer fermer)
{
    Banc& b = Banc::Instance();
    std::vector<double> ms, cpu, appel;
    for (auto _ : etat)
    {
        QElapsedTimer t;
        t.start();
        const double c0 = CpuMs();
        ouvrir();
        appel.push_back(t.nsecsElapsed() / 1e6);
        b.Frame();
        cpu.push_back(CpuMs() - c0);
        ms.push_back(t.nsecsElapsed() / 1e6);
        etat.PauseTiming();
        fermer();
        b.Frame();
        etat.ResumeTiming();
    }
    Publier(etat, ms, cpu);
    // The opening call alone (records read, rows listed), before the first frame draws them.
    etat.counters["appel_p50_ms"] = Calculer(appel).p50;
}

// Frames while the open list scrolls down and back, a finger's slow drag.
template <typename Ouvrir, typename Fermer>
void MesurerFrames(benchmark::State& etat, const char* page, Ouvrir ouvrir, Fermer fermer)
{
    Banc& b = Banc::Instance();
    ouvrir();
    b.Frame();
    QQuickItem* liste = b.Liste(page);
    if (!liste)
    {
        etat.SkipWithError("no list");
        return;
    }
    std::vector<double> ms, cpu;
    double pas = 12.0;
    for (auto _ : etat)
    {
        const double y = liste->property("contentY").toDouble();
        const double fin = liste->property("contentHeight").toDouble() - liste->height();
        if ((pas > 0 && y + pas > fin) || (pas < 0 && y + pas < 0))
            pas = -pas;
        QElapsedTimer t;
        t.start();
        const double c0 = CpuMs();
        liste->setProperty("contentY", y + pas);
        b.Frame();
        cpu.push_back(CpuMs() - c0);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    fermer();
    b.Frame();
    Publier(etat, ms, cpu);
}

void OuvrirLignes() { ModeleLignes::Instance()->ongletLignes(true); }
// Through the empty curve list, so that the next opening builds its rows again.
void FermerLignes()
{
    ModeleLignes::Instance()->ongletLignes(false);
    Banc::Instance().Frame();
    ModeleLignes::Instance()->fermerOnglets();
}
void OuvrirChamps()
{
    auto* page = Banc::Instance().Item("CanvasChamps");
    QMetaObject::invokeMethod(qvariant_cast<QObject*>(page->property("page")), "Initialisation");
}
void FermerChamps()
{
    auto* page = Banc::Instance().Item("CanvasChamps");
    QMetaObject::invokeMethod(qvariant_cast<QObject*>(page->property("page")), "OnClickRetour", Q_ARG(bool, true));
}
} // namespace

// The same window with no page open: what a frame costs on this machine without a list.
static void BM_SansPage_Frame(benchmark::State& etat)
{
    Banc& b = Banc::Instance();
    std::vector<double> ms, cpu;
    for (auto _ : etat)
    {
        QElapsedTimer t;
        t.start();
        const double c0 = CpuMs();
        b.Frame();
        cpu.push_back(CpuMs() - c0);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    Publier(etat, ms, cpu);
}
BENCHMARK(BM_SansPage_Frame)->Iterations(1000)->Unit(benchmark::kMillisecond);

static void BM_PageLignes1000_Ouverture(benchmark::State& etat) { MesurerOuverture(etat, OuvrirLignes, FermerLignes); }
BENCHMARK(BM_PageLignes1000_Ouverture)->Iterations(20)->Unit(benchmark::kMillisecond);

static void BM_PageLignes1000_Frame(benchmark::State& etat)
{
    MesurerFrames(etat, "CanvasLignesAB", OuvrirLignes, FermerLignes);
}
BENCHMARK(BM_PageLignes1000_Frame)->Iterations(1000)->Unit(benchmark::kMillisecond);

static void BM_PageChamps1000_Ouverture(benchmark::State& etat) { MesurerOuverture(etat, OuvrirChamps, FermerChamps); }
BENCHMARK(BM_PageChamps1000_Ouverture)->Iterations(20)->Unit(benchmark::kMillisecond);

static void BM_PageChamps1000_Frame(benchmark::State& etat) { MesurerFrames(etat, "CanvasChamps", OuvrirChamps, FermerChamps); }
BENCHMARK(BM_PageChamps1000_Frame)->Iterations(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    RelancerSiAffichageRefuse();
    // Frames drawn on the main thread, unpaced, so each one is timed whole.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication::setApplicationName(QStringLiteral("Tarnis"));
    QGuiApplication app(argc, argv);
    FilPrincipal::Initialiser();
    Horloge::PiloterALaMain(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Banc::Liberer();
    return 0;
}

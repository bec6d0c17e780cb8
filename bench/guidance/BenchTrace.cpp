// One recording frame with a long trail: the trail gains the vehicle's position and goes whole
// to the pass display, which rebuilds only its growing end (ribbon geometry included).
#include "AffichageDesLignes.h"
#include "CanvasLignes.h"
#include "LignesCourbe.h"
#include "OutilGuidage.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(Tarnis_GuidagePlugin)

namespace
{
QGuiApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_trace";
    static char* argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// Hands the calls on to the display only once the trail is long: filling it frame by frame
// through the display would only slow the set-up.
class Relais : public IAfficheurDeLignes
{
public:
    IAfficheurDeLignes* cible = nullptr;
    void AfficherNouvelleLignes(const LigneVector3d& l) override { if (cible) cible->AfficherNouvelleLignes(l); }
    void AfficherLigneEnCour(int n) override { if (cible) cible->AfficherLigneEnCour(n); }
    void AfficherLigneTemporaire(const LigneVector3d& l) override { if (cible) cible->AfficherLigneTemporaire(l); }
    void AfficherLigneSimulation(const LigneVector3d& l) override { if (cible) cible->AfficherLigneSimulation(l); }
    void SupprimerLigneEloigner(int n) override { if (cible) cible->SupprimerLigneEloigner(n); }
    void AfficherLigneTourniere(int n) override { if (cible) cible->AfficherLigneTourniere(n); }
    void AfficherLigneLimite(const std::vector<Vector3d>& p) override { if (cible) cible->AfficherLigneLimite(p); }
};

// 8 km/h at 120 frames a second along a gentle meander.
Vector3d Position(long frame)
{
    const double s = 0.0185 * static_cast<double>(frame);
    return {25.0 * std::sin(s / 40.0), 0, s};
}
} // namespace

static void BM_FrameEnregistrementTrace100000(benchmark::State& etat)
{
    Application();
    QQmlEngine moteur;
    moteur.addImportPath(QStringLiteral(":/"));
    QQmlComponent modele(&moteur);
    modele.setData("import QtQuick3D\nimport Tarnis.Guidage\nLigneRuban {}\n", QUrl(QStringLiteral("file:///modele.qml")));
    if (!modele.isReady())
    {
        etat.SkipWithError(modele.errorString().toUtf8().constData());
        return;
    }
    AffichageDesLignes affichage;
    QQmlEngine::setContextForObject(&affichage, moteur.rootContext());
    affichage.setModeleLigne(&modele);
    QObject parent;
    affichage.setTransformParent(&parent);

    Outil outil;
    outil.largeurTravail = 6.0;
    outil.VitesseGauche(2.2);
    outil.VitesseDroite(2.2);
    OutilGuidage::outilActif = [&outil] { return &outil; };
    Relais relais;
    LignesCourbe set(&relais);
    long frame = 0;
    for (; frame < 100000; ++frame)
        set.PasRecupPoints(Position(frame), true);
    relais.cible = &affichage;
    set.PasRecupPoints(Position(frame++), true); // the display takes the whole trail once

    for (auto _ : etat)
        set.PasRecupPoints(Position(frame++), true);
    etat.counters["points_trace"] = static_cast<double>(set.ListePointsTemp().Points.size());
    etat.counters["morceaux"] = static_cast<double>(affichage.morceaux(LigneVector3d::numeroTemporaire).size());
    affichage.ClearAllLines();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CanvasLignes::Reinitialiser();
    OutilGuidage::Reinitialiser();
}
BENCHMARK(BM_FrameEnregistrementTrace100000)->Unit(benchmark::kMicrosecond);

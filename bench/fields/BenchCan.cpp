// The CAN manager's hot paths: one frame from the bus device to the presence check, and one frame
// of the CAN manager's and the PWM output's own work. 2,000 frames a second on the bus must stay
// below 2 % of a core (10 µs a frame); a frame of both pages' work below 5 µs.
#include "CanvasCan.h"
#include "CanvasPwm.h"
#include "FilPrincipal.h"
#include "Horloge.h"
#include "Localisation.h"
#include "Log.h"
#include "Plugin.h"
#include "PluginCanLinux.h"
#include "RappelsNommes.h"

#include <QCanBus>
#include <QCanBusDevice>
#include <QCanBusFrame>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
QCoreApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_can";
    static char* argv[] = {nom, nullptr};
    static QCoreApplication app(argc, argv);
    static bool pret = false;
    if (!pret)
    {
        FilPrincipal::Initialiser();
        Horloge::PiloterALaMain(true);
        Log::Silencieux(true);
        pret = true;
    }
    return app;
}

// A PWM class that takes every call and answers nothing: only the terminal's side is timed.
class PwmMuet : public ClassePlugin
{
public:
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return nullptr; }
    ValeurPlugin AppelerStatique(const std::string&, const ArgumentsPlugin& a) override
    {
        benchmark::DoNotOptimize(a.data());
        return {};
    }
};
} // namespace

// A frame read from the device: its text, the queue to the main thread, the handler's check.
static void BM_TrameJusquALaPresence(benchmark::State& state)
{
    Application();
    CanvasCan can(nullptr);
    QCanBusFrame trame(0x18EFC0B4, QByteArray::fromHex("0102030405060708"));
    trame.setExtendedFrameFormat(true);
    for (auto _ : state)
    {
        RappelsNommes::Envoyer(CanvasCan::NomObjet, "OnLectureCanCallback", PluginCanLinux::TexteTrame(trame));
        FilPrincipal::ExecuterEnAttente();
    }
    benchmark::DoNotOptimize(can.NextUpdateTimeSDM());
}
BENCHMARK(BM_TrameJusquALaPresence);

// The same through the virtual bus: a peer device writes a batch, the plug-in's device reads it
// (loopback socket and Qt's own decoding included). The bus is set up once: the virtual bus's
// server stays on its first port for the whole process.
namespace
{
struct BusVirtuel
{
    std::unique_ptr<QCanBusDevice> pair;
    int recues = 0;
    int resultat = 1;
    bool pret = false;

    static bool Attendre(const std::function<bool()>& condition)
    {
        QDeadlineTimer limite(10000);
        while (!condition() && !limite.hasExpired())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            FilPrincipal::ExecuterEnAttente();
        }
        return condition();
    }

    BusVirtuel()
    {
        QTcpServer libre;
        libre.listen(QHostAddress::LocalHost, 0);
        const QString nom = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(libre.serverPort());
        libre.close();
        qputenv("TARNIS_CAN_PLUGIN", "virtualcan");
        qputenv("TARNIS_CAN_INTERFACE", nom.toUtf8());
        PluginCanLinux::Enregistrer();
        RappelsNommes::Enregistrer("BancCan", "lecture", [this](const std::string&) { ++recues; });
        RappelsNommes::Enregistrer("BancCan", "init", [this](const std::string& t) { resultat = std::stoi(t); });
        Plugin::AppelerStatique(PluginCanLinux::Classe, "initCanPlugin",
                                {std::int64_t{0}, std::int64_t{115200}, std::int64_t{250000}, std::string("BancCan"),
                                 std::string("lecture"), std::string("init")});
        pair.reset(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), nom));
        pret = Attendre([this] { return resultat == 0; }) && pair && pair->connectDevice() &&
               Attendre([this] { return pair->state() == QCanBusDevice::ConnectedState; });
        if (!pret)
            return;
        // The peer's first frames may precede its joining: write until one is heard.
        pret = Attendre(
            [this]
            {
                pair->writeFrame(Trame());
                QCoreApplication::processEvents();
                FilPrincipal::ExecuterEnAttente();
                return recues > 0;
            });
    }
    static QCanBusFrame Trame()
    {
        QCanBusFrame trame(0x18EFC0B4, QByteArray::fromHex("0102030405060708"));
        trame.setExtendedFrameFormat(true);
        return trame;
    }
};
} // namespace

static void BM_TrameParLeBusVirtuel(benchmark::State& state)
{
    Application();
    static BusVirtuel bus;
    if (!bus.pret)
    {
        state.SkipWithError("virtual bus unavailable");
        return;
    }
    constexpr int Lot = 200;
    const QCanBusFrame trame = BusVirtuel::Trame();
    for (auto _ : state)
    {
        const int cible = bus.recues + Lot;
        for (int i = 0; i < Lot; ++i)
            bus.pair->writeFrame(trame);
        if (!BusVirtuel::Attendre([&] { return bus.recues >= cible; }))
        {
            state.SkipWithError("frames lost");
            break;
        }
    }
    state.counters["trames"] = benchmark::Counter(static_cast<double>(state.iterations() * Lot), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrameParLeBusVirtuel)->Unit(benchmark::kMicrosecond);

// One frame of the CAN manager (a new text shown, both presence windows) and of the PWM output
// (a changed speed sent).
static void BM_FrameCanEtPwm(benchmark::State& state)
{
    Application();
    Plugin::Enregistrer("com.lumetra.canplugin.vitesses.pwmtablette.PwmBridge", std::make_shared<PwmMuet>());
    CanvasPwm pwm;
    CanvasCan can(&pwm);
    can.Demarrer();
    pwm.PwmActiver();
    double vitesse = 5.0;
    for (auto _ : state)
    {
        can.OnLectureCanCallback("$7000001,8,00,00,00,00,00,00,00,00");
        vitesse += 0.01;
        Localisation::Vitesse(vitesse);
        can.ParFrame();
        pwm.ParFrame();
    }
    Plugin::Retirer("com.lumetra.canplugin.vitesses.pwmtablette.PwmBridge");
}
BENCHMARK(BM_FrameCanEtPwm);

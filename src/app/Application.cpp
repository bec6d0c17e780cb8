/*
 * Runs the program from the command line to its exit code. The identity is set before the Qt
 * application object exists, the surface format and the options after it; then the terminal is
 * built, the window loaded, and the frame loop started just before the Qt event loop and stopped
 * after it. The terminal is declared before the QML engine, so the engine is destroyed first,
 * while the terminal's objects that the scene refers to still exist.
 */
#include "Application.h"

#include "BoucleFrame.h"
#include "DossierApplication.h"
#include "FilPrincipal.h"
#include "Log.h"
#include "Terminal.h"

#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuick3D>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include "ModulesQml.h"

void Application::Identite()
{
    QGuiApplication::setApplicationName(QStringLiteral("Tarnis"));
    QGuiApplication::setOrganizationName(QString());
    QGuiApplication::setApplicationVersion(QStringLiteral(TARNIS_VERSION));
}

void Application::FormatSurface()
{
    // Start-up step 1: no vertical sync, 120 fps target (the screen-sleep lock is a tablet service).
    QSurfaceFormat format = QQuick3D::idealSurfaceFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
}

QQuickWindow* Application::ConstruireFenetre(QQmlApplicationEngine& moteur, Terminal& terminal)
{
    moteur.addImportPath(QStringLiteral(":/"));
    ModulesQml::Importer();
    // Controls and texts that set no size of their own read 16 px at least, the cab's smallest.
    QFont police = QGuiApplication::font();
    // A font sized in points reports a pixel size of -1, so it is also brought to 16 px.
    if (police.pixelSize() < 16)
    {
        police.setPixelSize(16);
        QGuiApplication::setFont(police);
    }
    // Has to come before the load, because Main.qml's bindings need the context properties and
    // hooks set here.
    terminal.Preparer(moteur);
    moteur.load(QUrl(QStringLiteral("qrc:/Tarnis/qml/Main.qml")));
    if (moteur.rootObjects().isEmpty())
    {
        Log::Erreur("[Tarnis] La fenêtre principale n'a pas pu être chargée");
        return nullptr;
    }
    terminal.ProgrammerDemarrage();
    BoucleFrame::DefinirFpsCible(120);
    // The cast also gives null when the first root object is not a window; Executer then returns 1
    // as for a failed load.
    return qobject_cast<QQuickWindow*>(moteur.rootObjects().value(0));
}

int Application::Executer(int argc, char** argv)
{
    Identite();
    QGuiApplication app(argc, argv);
    FormatSurface();

    QCommandLineParser options;
    options.addHelpOption();
    QCommandLineOption capture(QStringLiteral("capture"), QStringLiteral("Enregistre la fenêtre en PNG avant de quitter."),
                               QStringLiteral("fichier"));
    QCommandLineOption quitterApres(QStringLiteral("quitter-apres"), QStringLiteral("Quitte après ce nombre de secondes."),
                                    QStringLiteral("secondes"));
    options.addOption(capture);
    options.addOption(quitterApres);
    options.process(app);

    FilPrincipal::Initialiser();
    Terminal terminal;
    Log::Info("[Tarnis] Démarrage, données dans " + DossierApplication::Chemin());

    QQmlApplicationEngine moteur;
    if (!ConstruireFenetre(moteur, terminal))
        return 1;
    BoucleFrame::Demarrer();

    if (options.isSet(quitterApres))
    {
        // Seconds may be fractional: 2.5 gives 2500 ms. Text that is not a number converts to 0,
        // so the program quits as soon as the event loop runs.
        const int ms = static_cast<int>(options.value(quitterApres).toDouble() * 1000.0);
        const QString fichier = options.value(capture);
        QTimer::singleShot(ms, &app, [&moteur, fichier] {
            auto* fenetre = qobject_cast<QQuickWindow*>(moteur.rootObjects().value(0));
            if (fenetre && !fichier.isEmpty())
            {
                QImage image = fenetre->grabWindow();
                if (!image.save(fichier))
                    Log::Erreur("[Tarnis] Capture impossible : " + fichier.toStdString());
            }
            QCoreApplication::quit();
        });
    }

    int code = app.exec();
    BoucleFrame::Arreter();
    return code;
}

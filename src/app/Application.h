#pragma once

class QQmlApplicationEngine;
class QQuickWindow;
class Terminal;

// Start-up of the terminal: application identity, frame loop, window and scene.
class Application
{
public:
    static int Executer(int argc, char** argv);

    // Before the application object: names and version (the save tree follows the name).
    static void Identite();
    // After it: no vertical sync, the 3D view's surface.
    static void FormatSurface();
    // The window as the terminal builds it: plug-ins, scene objects, Main.qml, the first-frame
    // steps scheduled. Null when the window could not be loaded. The frame loop is not started.
    static QQuickWindow* ConstruireFenetre(QQmlApplicationEngine& moteur, Terminal& terminal);
};

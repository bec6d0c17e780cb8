#pragma once
#include <memory>

class QQmlApplicationEngine;

// The scene: which long-lived objects exist from launch to exit and how the per-fix chain is
// wired between the subsystems.
class Terminal
{
public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Before the window is loaded: plug-ins, long-lived pages and the objects QML binds to.
    void Preparer(QQmlApplicationEngine& moteur);
    // Start-up step 2 and 3, run by the frame loop in the first frame.
    void ProgrammerDemarrage();

private:
    struct Objets;
    std::unique_ptr<Objets> objets_;
};

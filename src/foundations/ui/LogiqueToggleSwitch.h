#pragma once
#include "Routine.h"

#include <functional>

class LogiqueToggleSwitchGroupManager;

// On/off switch: its state, its on and off events and the 0.5 s slide of its handle, one step
// per frame on the game clock.
class LogiqueToggleSwitch
{
public:
    LogiqueToggleSwitch() = default;
    ~LogiqueToggleSwitch();
    LogiqueToggleSwitch(const LogiqueToggleSwitch&) = delete;
    LogiqueToggleSwitch& operator=(const LogiqueToggleSwitch&) = delete;

    // Ease in and out with flat ends: 3t² − 2t³.
    static double Lissage(double t) { return t * t * (3.0 - 2.0 * t); }

    double animationDuration = 0.5; // s
    std::function<double(double)> slideEase = Lissage;
    std::function<void()> onToggleOn, onToggleOff;
    std::function<void()> transitionEffect; // after each animation step
    std::function<void(double)> afficherCurseur; // the slider shows a position 0..1

    bool CurrentValue() const { return currentValue_; }
    bool PreviousValue() const { return previousValue_; }
    double SliderValue() const { return sliderValue_; }
    // Where the handle is drawn now (0 off … 1 on).
    double PositionCurseur() const { return curseur_; }
    bool EnAnimation() const { return animation_ != 0 && routines_.EnCours(animation_); }
    LogiqueToggleSwitchGroupManager* Manager() const { return manager_; }

    void OnPointerClick() { Toggle(); }
    void Toggle();
    void SetStateAndStartAnimation(bool state);
    void SetupForManager(LogiqueToggleSwitchGroupManager* manager) { manager_ = manager; }

private:
    Routine Animation();
    void Afficher(double v);

    bool currentValue_ = false;
    bool previousValue_ = false;
    double sliderValue_ = 0.0;
    double curseur_ = 0.0;
    LogiqueToggleSwitchGroupManager* manager_ = nullptr;
    GestionnaireRoutines::Id animation_ = 0;
    GestionnaireRoutines routines_;
};

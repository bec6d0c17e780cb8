/*
 * A click goes to the group manager if there is one, which then sets the state of its switches; a
 * lone switch flips itself. The state changes and its event fires at once, and a routine slides
 * the handle to the new end over the following frames.
 */
#include "LogiqueToggleSwitch.h"

#include "Horloge.h"
#include "LogiqueToggleSwitchGroupManager.h"

#include <algorithm>

LogiqueToggleSwitch::~LogiqueToggleSwitch()
{
    if (manager_)
        manager_->Retirer(this);
}

void LogiqueToggleSwitch::Toggle()
{
    if (manager_)
        manager_->ToggleGroup(this);
    else
        SetStateAndStartAnimation(!currentValue_);
}

void LogiqueToggleSwitch::SetStateAndStartAnimation(bool state)
{
    previousValue_ = currentValue_;
    currentValue_ = state;
    if (state != previousValue_)
    {
        // Calling a copy lets a handler reassign onToggleOn or onToggleOff while it runs.
        auto evenement = state ? onToggleOn : onToggleOff;
        if (evenement)
            evenement();
    }
    if (animation_)
        routines_.Arreter(animation_);
    animation_ = 0;
    animation_ = routines_.Demarrer(Animation());
}

void LogiqueToggleSwitch::Afficher(double v)
{
    curseur_ = v;
    if (afficherCurseur)
        afficherCurseur(v);
}

Routine LogiqueToggleSwitch::Animation()
{
    // Starting from the drawn position avoids a jump when a slide is reversed: from 0.4 back to
    // off, e = 0.5 gives 0.2.
    const double debut = curseur_;
    const double fin = currentValue_ ? 1.0 : 0.0;
    if (animationDuration <= 0.0)
    {
        Afficher(fin);
        co_return;
    }
    double t = 0.0;
    while (t < animationDuration)
    {
        t += Horloge::DeltaTemps();
        double e = std::clamp(slideEase ? slideEase(t / animationDuration) : t / animationDuration, 0.0, 1.0);
        sliderValue_ = debut + e * (fin - debut);
        Afficher(sliderValue_);
        if (transitionEffect)
            transitionEffect();
        co_await AttendreFrame{};
    }
    // The last step can overshoot the duration, and Lissage falls again past 1 (1.1 gives 0.968),
    // so the handle is put exactly on its end.
    Afficher(fin);
}

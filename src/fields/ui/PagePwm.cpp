/*
 * Keeps a copy of the PWM state for QML, refreshed by Actualiser() after each frame's drawing. A
 * command goes to the principal CanvasPwm, then refreshes at once without waiting for the next
 * frame.
 */
#include "PagePwm.h"

#include "BoucleFrame.h"
#include "CanvasPwm.h"

PagePwm::PagePwm(QObject* parent) : QObject(parent)
{
    rappel_ = BoucleFrame::AjouterApresDessin([this] { Actualiser(); });
    Actualiser();
}

PagePwm::~PagePwm() { BoucleFrame::Retirer(rappel_); }

void PagePwm::toggleOnOff(bool on)
{
    // With no principal canvas the command is dropped, and the refresh still runs.
    if (auto* p = CanvasPwm::Principal())
        p->ToggleOnOff(on);
    Actualiser();
}

void PagePwm::valider(const QString& rapportCyclique, const QString& frequence)
{
    if (auto* p = CanvasPwm::Principal())
        p->Valider(rapportCyclique.toStdString(), frequence.toStdString());
    Actualiser();
}

void PagePwm::validerImpulsion(const QString& impultion)
{
    if (auto* p = CanvasPwm::Principal())
        p->ValiderImpulsion(impultion.toStdString());
    Actualiser();
}

void PagePwm::Actualiser()
{
    const CanvasPwm* p = CanvasPwm::Principal();
    // A missing canvas reads as off and inactive. The three texts come from static methods, so
    // they need no instance.
    const bool interrupteur = p && p->Interrupteur();
    const bool actif = p && p->Actif();
    const QString rapport = QString::fromStdString(CanvasPwm::TexteRapportCyclique());
    const QString frequence = QString::fromStdString(CanvasPwm::TexteFrequence());
    const QString impultion = QString::fromStdString(CanvasPwm::TexteImpultion());
    // Without this comparison every frame would emit the signal and make QML reread unchanged
    // values.
    if (interrupteur == interrupteur_ && actif == actif_ && rapport == rapportCyclique_ && frequence == frequence_ &&
        impultion == impultion_)
        return;
    interrupteur_ = interrupteur;
    actif_ = actif;
    rapportCyclique_ = rapport;
    frequence_ = frequence;
    impultion_ = impultion;
    emit etatChanged();
}

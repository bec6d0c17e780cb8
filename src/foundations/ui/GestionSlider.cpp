/*
 * Mirrors the "pressed" property of a slider into sliderCliquer. DefinirSlider connects the
 * property's change signal to Suivre, which reads the value and passes it to Definir. PointeurBas
 * and PointeurHaut reach Definir directly.
 */
#include "GestionSlider.h"

#include <QMetaMethod>

GestionSlider::GestionSlider(QObject* parent) : QObject(parent)
{
    if (auto* item = qobject_cast<QQuickItem*>(parent))
        DefinirSlider(item);
}

void GestionSlider::componentComplete()
{
    // Without a slider named in the scene, the one it sits in.
    if (!slider_)
        if (auto* item = qobject_cast<QQuickItem*>(parent()))
            DefinirSlider(item);
}

void GestionSlider::DefinirSlider(QQuickItem* slider)
{
    if (slider_ == slider)
        return;
    QObject::disconnect(connexion_);
    slider_ = slider;
    if (slider_)
    {
        const QMetaObject* mo = slider_->metaObject();
        // The slider's type is known only at run time, so the signal is found by name. Without a
        // "pressed" property nothing is connected and Suivre reads false.
        int i = mo->indexOfProperty("pressed");
        if (i >= 0 && mo->property(i).hasNotifySignal())
            connexion_ = connect(slider_, mo->property(i).notifySignal(), this,
                                 metaObject()->method(metaObject()->indexOfSlot("Suivre()")));
    }
    emit sliderChange();
    // Picks up a slider that is already held, and clears the state when the slider becomes null.
    Suivre();
}

void GestionSlider::Suivre() { Definir(slider_ && slider_->property("pressed").toBool()); }

void GestionSlider::Definir(bool v)
{
    if (v == sliderCliquer_)
        return;
    sliderCliquer_ = v;
    emit sliderCliquerChange();
}

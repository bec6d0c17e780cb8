/*
 * Registers a per-frame callback once the element is complete, turns the parent item from it, and
 * withdraws it on destruction.
 */
#include "RotateLoader.h"

#include "BoucleFrame.h"
#include "Horloge.h"

#include <QPointer>
#include <QQuickItem>

RotateLoader::~RotateLoader() { BoucleFrame::Retirer(rappelFrame_); }

void RotateLoader::componentComplete()
{
    // The guarded pointer is null when the parent is not a visual item or has been destroyed;
    // frames then do nothing.
    QPointer<QQuickItem> item = qobject_cast<QQuickItem*>(parent());
    rappelFrame_ = BoucleFrame::AjouterParFrame([this, item] {
        // Screen rotation grows clockwise, hence the minus sign.
        if (item)
            item->setRotation(std::fmod(item->rotation() - rotationSpeed * Horloge::DeltaTemps(), 360.0));
    });
}

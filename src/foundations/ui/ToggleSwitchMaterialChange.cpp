/*
 * Makes a private copy of each material at completion, then writes the slider value into the
 * copies at every animation step. The copies are created before copiesChange is emitted, so
 * bindings that react to it read the new objects.
 */
#include "ToggleSwitchMaterialChange.h"

#include "Log.h"

#include <QQmlContext>

void ToggleSwitchMaterialChange::componentComplete()
{
    ToggleSwitch::componentComplete();
    backgroundExiste_ = backgroundImage != nullptr;
    handleExiste_ = handleImage != nullptr;
    // A copy needs both the image and its material at this moment; assigning either one later
    // creates nothing.
    backgroundAvaitMateriau_ = backgroundExiste_ && backgroundMaterial;
    handleAvaitMateriau_ = handleExiste_ && handleMaterial;
    if (backgroundAvaitMateriau_)
        copieBackground_ = Copier(backgroundMaterial, backgroundImage);
    if (handleAvaitMateriau_)
        copieHandle_ = Copier(handleMaterial, handleImage);
    emit copiesChange();
    AppliquerMelange();
}

QObject* ToggleSwitchMaterialChange::Copier(QQmlComponent* materiau, QQuickItem* image)
{
    // The material's own context keeps the names it refers to resolvable; the switch's context
    // serves when it has none.
    QQmlContext* contexte = materiau->creationContext() ? materiau->creationContext() : qmlContext(this);
    QObject* copie = materiau->beginCreate(contexte);
    if (!copie)
    {
        Log::Avertissement("[ToggleSwitchMaterialChange] Matériau non créé : " + materiau->errorString().toStdString());
        return nullptr;
    }
    // Owned by the switch, drawn on its image (set before completion so that "parent" means the image).
    copie->setParent(this);
    if (auto* item = qobject_cast<QQuickItem*>(copie))
        item->setParentItem(image);
    materiau->completeCreate();
    return copie;
}

void ToggleSwitchMaterialChange::AppliquerMelange()
{
    // The copy can still be null here when its creation failed.
    if (backgroundAvaitMateriau_ && copieBackground_)
        copieBackground_->setProperty(ParametreMelange, SliderValue());
    if (handleAvaitMateriau_ && copieHandle_)
        copieHandle_->setProperty(ParametreMelange, SliderValue());
}

#pragma once
#include "ToggleSwitch.h"

// A switch whose background and handle materials (shader effects with a "_MixValue" property)
// follow the handle's position.
class ToggleSwitchMaterialChange : public ToggleSwitch
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleSwitchMaterialChangeBase)
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage)
    Q_PROPERTY(QQuickItem* handleImage MEMBER handleImage)
    Q_PROPERTY(QObject* backgroundMaterial MEMBER backgroundMaterial)
    Q_PROPERTY(QObject* handleMaterial MEMBER handleMaterial)

public:
    explicit ToggleSwitchMaterialChange(QQuickItem* parent = nullptr) : ToggleSwitch(parent) {}

    static constexpr const char* ParametreMelange = "_MixValue";

    QPointer<QQuickItem> backgroundImage, handleImage;
    QPointer<QObject> backgroundMaterial, handleMaterial;

    Q_INVOKABLE void AppliquerMelange();

protected:
    void componentComplete() override;
    void EffetTransition() override { AppliquerMelange(); }

private:
    bool backgroundAvecMateriau_ = false, handleAvecMateriau_ = false;
};

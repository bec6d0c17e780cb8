#pragma once
#include "ToggleSwitch.h"

#include <QQmlComponent>

// A switch whose background and handle follow the handle's position through a material: a
// component making an effect with a "_MixValue" property (0 off … 1 on). Each image gets its own
// copy of the material, made at start and drawn as a child of the image, so switches that share
// a material never move each other's look.
class ToggleSwitchMaterialChange : public ToggleSwitch
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleSwitchMaterialChangeBase)
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage)
    Q_PROPERTY(QQuickItem* handleImage MEMBER handleImage)
    Q_PROPERTY(QQmlComponent* backgroundMaterial MEMBER backgroundMaterial)
    Q_PROPERTY(QQmlComponent* handleMaterial MEMBER handleMaterial)
    Q_PROPERTY(QObject* copieBackgroundMaterial READ CopieBackgroundMaterial NOTIFY copiesChange)
    Q_PROPERTY(QObject* copieHandleMaterial READ CopieHandleMaterial NOTIFY copiesChange)

public:
    explicit ToggleSwitchMaterialChange(QQuickItem* parent = nullptr) : ToggleSwitch(parent) {}

    static constexpr const char* ParametreMelange = "_MixValue";

    QPointer<QQuickItem> backgroundImage, handleImage;
    QPointer<QQmlComponent> backgroundMaterial, handleMaterial;

    QObject* CopieBackgroundMaterial() const { return copieBackground_; }
    QObject* CopieHandleMaterial() const { return copieHandle_; }

    Q_INVOKABLE void AppliquerMelange();

signals:
    void copiesChange();

protected:
    void componentComplete() override;
    void EffetTransition() override { AppliquerMelange(); }

private:
    QObject* Copier(QQmlComponent* materiau, QQuickItem* image);

    bool backgroundExiste_ = false, handleExiste_ = false;
    bool backgroundAvaitMateriau_ = false, handleAvaitMateriau_ = false;
    QPointer<QObject> copieBackground_, copieHandle_;
};

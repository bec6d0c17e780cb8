#pragma once
#include "ToggleSwitch.h"

#include <QColor>

// A switch whose background and handle blend from their off colour to their on colour as the
// handle slides.
class ToggleSwitchColorChange : public ToggleSwitch
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleSwitchColorChangeBase)
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage)
    Q_PROPERTY(QQuickItem* handleImage MEMBER handleImage)
    Q_PROPERTY(bool recolorBackground MEMBER recolorBackground)
    Q_PROPERTY(bool recolorHandle MEMBER recolorHandle)
    Q_PROPERTY(QColor backgroundColorOff MEMBER backgroundColorOff)
    Q_PROPERTY(QColor backgroundColorOn MEMBER backgroundColorOn)
    Q_PROPERTY(QColor handleColorOff MEMBER handleColorOff)
    Q_PROPERTY(QColor handleColorOn MEMBER handleColorOn)

public:
    explicit ToggleSwitchColorChange(QQuickItem* parent = nullptr) : ToggleSwitch(parent) {}

    QPointer<QQuickItem> backgroundImage, handleImage;
    bool recolorBackground = false, recolorHandle = false;
    QColor backgroundColorOff = Qt::white, backgroundColorOn = Qt::white;
    QColor handleColorOff = Qt::white, handleColorOn = Qt::white;

    // Applies the blend for the current slider value.
    Q_INVOKABLE void AppliquerCouleurs();

protected:
    void componentComplete() override;
    void EffetTransition() override { AppliquerCouleurs(); }

private:
    bool backgroundExiste_ = false, handleExiste_ = false;
};

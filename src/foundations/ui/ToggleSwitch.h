#pragma once
// moc cannot parse the coroutine headers this brings in.
#ifndef Q_MOC_RUN
#include "LogiqueToggleSwitch.h"
#endif

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ToggleSwitchGroupManager;

// The on/off switch, drawn by a slider among its children that only the switch moves. A tap
// on it, or OnPointerClick() from code, toggles it (through its group when it has one).
class ToggleSwitch : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleSwitchBase)
    Q_PROPERTY(bool currentValue READ CurrentValue NOTIFY currentValueChange)
    Q_PROPERTY(double sliderValue READ SliderValue NOTIFY sliderValueChange)
    Q_PROPERTY(double animationDuration READ AnimationDuration WRITE DefinirAnimationDuration)
    Q_PROPERTY(QQuickItem* slider READ Slider WRITE DefinirSlider NOTIFY sliderChange)

public:
    explicit ToggleSwitch(QQuickItem* parent = nullptr);

    bool CurrentValue() const { return logique_.CurrentValue(); }
    double SliderValue() const { return logique_.SliderValue(); }
    double AnimationDuration() const { return logique_.animationDuration; }
    void DefinirAnimationDuration(double d) { logique_.animationDuration = d; }
    QQuickItem* Slider() const { return slider_; }
    void DefinirSlider(QQuickItem* slider);
    LogiqueToggleSwitch& Logique() { return logique_; }

    Q_INVOKABLE void OnPointerClick() { logique_.OnPointerClick(); }
    Q_INVOKABLE void Toggle() { logique_.Toggle(); }
    Q_INVOKABLE void SetStateAndStartAnimation(bool state) { logique_.SetStateAndStartAnimation(state); }

signals:
    void toggleOn();
    void toggleOff();
    void currentValueChange();
    void sliderValueChange();
    void sliderChange();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Variants blend their look here after each animation step.
    virtual void EffetTransition() {}

private:
    void PreparerSlider();

    LogiqueToggleSwitch logique_;
    QPointer<QQuickItem> slider_;
};

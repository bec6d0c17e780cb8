/*
 * Exposes the group logic to QML as an item. Properties and calls are passed on to logique_, while
 * initial_ keeps the visual switch so that the property can be read back.
 */
#pragma once
#include "LogiqueToggleSwitchGroupManager.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ToggleSwitch;

// Groups the switches placed under it as radio buttons.
class ToggleSwitchGroupManager : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleSwitch* initialToggleSwitch READ InitialToggleSwitch WRITE DefinirInitialToggleSwitch)
    Q_PROPERTY(bool allCanBeToggledOff READ AllCanBeToggledOff WRITE DefinirAllCanBeToggledOff)

public:
    explicit ToggleSwitchGroupManager(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // Null when none was set, or once that switch has been destroyed.
    ToggleSwitch* InitialToggleSwitch() const { return initial_; }
    void DefinirInitialToggleSwitch(ToggleSwitch* s);
    bool AllCanBeToggledOff() const { return logique_.allCanBeToggledOff; }
    void DefinirAllCanBeToggledOff(bool v) { logique_.allCanBeToggledOff = v; }

    // A null switch is ignored. Switches created after completion, or placed outside this item,
    // join the group only through this call.
    Q_INVOKABLE void RegisterToggleButtonToGroup(ToggleSwitch* toggleSwitch);
    Q_INVOKABLE int nombreSwitches() const { return int(logique_.Switches().size()); }
    LogiqueToggleSwitchGroupManager& Logique() { return logique_; }

protected:
    void componentComplete() override;

private:
    LogiqueToggleSwitchGroupManager logique_;
    QPointer<ToggleSwitch> initial_;
};

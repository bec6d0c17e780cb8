#pragma once
#include <vector>

class LogiqueToggleSwitch;

// Makes its switches behave as radio buttons; at the first frame it turns one on unless one is
// already on or all may be off.
class LogiqueToggleSwitchGroupManager
{
public:
    LogiqueToggleSwitchGroupManager();
    ~LogiqueToggleSwitchGroupManager();
    LogiqueToggleSwitchGroupManager(const LogiqueToggleSwitchGroupManager&) = delete;
    LogiqueToggleSwitchGroupManager& operator=(const LogiqueToggleSwitchGroupManager&) = delete;

    LogiqueToggleSwitch* initialToggleSwitch = nullptr;
    bool allCanBeToggledOff = false;

    void RegisterToggleButtonToGroup(LogiqueToggleSwitch* toggleSwitch);
    // A switch that goes away leaves the group.
    void Retirer(LogiqueToggleSwitch* toggleSwitch);
    void ToggleGroup(LogiqueToggleSwitch* toggleSwitch);
    const std::vector<LogiqueToggleSwitch*>& Switches() const { return toggleSwitches_; }

private:
    void PremiereFrame();

    std::vector<LogiqueToggleSwitch*> toggleSwitches_;
    int rappelFrame_ = 0;
};

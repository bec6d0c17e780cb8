/*
 * Manager and switches hold plain pointers to each other, so each side unlinks itself when
 * destroyed. A click on a grouped switch arrives in ToggleGroup, which sets the state of the whole
 * group. A frame callback that runs once picks the starting switch, after the registrations made
 * before that frame.
 */
#include "LogiqueToggleSwitchGroupManager.h"

#include "BoucleFrame.h"
#include "LogiqueToggleSwitch.h"

#include <algorithm>

LogiqueToggleSwitchGroupManager::LogiqueToggleSwitchGroupManager()
{
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { PremiereFrame(); });
}

LogiqueToggleSwitchGroupManager::~LogiqueToggleSwitchGroupManager()
{
    // The id is back to 0 once the first frame has run, so this applies only to a manager
    // destroyed before then.
    if (rappelFrame_)
        BoucleFrame::Retirer(rappelFrame_);
    // A switch may outlive the manager. With a null link it toggles alone, and its destructor does
    // not call Retirer on a dead object.
    for (auto* s : toggleSwitches_)
        s->SetupForManager(nullptr);
}

void LogiqueToggleSwitchGroupManager::RegisterToggleButtonToGroup(LogiqueToggleSwitch* toggleSwitch)
{
    if (!toggleSwitch || std::find(toggleSwitches_.begin(), toggleSwitches_.end(), toggleSwitch) != toggleSwitches_.end())
        return;
    toggleSwitches_.push_back(toggleSwitch);
    toggleSwitch->SetupForManager(this);
}

void LogiqueToggleSwitchGroupManager::Retirer(LogiqueToggleSwitch* toggleSwitch)
{
    toggleSwitches_.erase(std::remove(toggleSwitches_.begin(), toggleSwitches_.end(), toggleSwitch),
                          toggleSwitches_.end());
    if (initialToggleSwitch == toggleSwitch)
        initialToggleSwitch = nullptr;
}

void LogiqueToggleSwitchGroupManager::PremiereFrame()
{
    BoucleFrame::Retirer(rappelFrame_);
    rappelFrame_ = 0;
    bool unAllume = std::any_of(toggleSwitches_.begin(), toggleSwitches_.end(),
                                [](auto* s) { return s->CurrentValue(); });
    if (unAllume || allCanBeToggledOff)
        return;
    // The explicit choice wins; without one, the switch registered first is turned on.
    LogiqueToggleSwitch* initial = initialToggleSwitch;
    if (!initial && !toggleSwitches_.empty())
        initial = toggleSwitches_.front();
    if (initial)
        initial->SetStateAndStartAnimation(true);
}

void LogiqueToggleSwitchGroupManager::ToggleGroup(LogiqueToggleSwitch* toggleSwitch)
{
    // With a single switch a click changes nothing, even when all may be off.
    if (toggleSwitches_.size() < 2)
        return;
    // Pressing the lit switch clears the group only when that is allowed; otherwise the loop below
    // sets it on again. With A lit and B pressed, A receives false and B true, in registration
    // order.
    if (allCanBeToggledOff && toggleSwitch->CurrentValue())
    {
        for (auto* s : std::vector<LogiqueToggleSwitch*>(toggleSwitches_))
            s->SetStateAndStartAnimation(false);
        return;
    }
    // Events may change the group: work on a copy.
    for (auto* s : std::vector<LogiqueToggleSwitch*>(toggleSwitches_))
        s->SetStateAndStartAnimation(s == toggleSwitch);
}

/*
 * Finds the switches under the item at completion and hands their inner logic objects to the group
 * logic, which never sees the visual items.
 */
#include "ToggleSwitchGroupManager.h"

#include "ToggleSwitch.h"

namespace
{
void Enregistrer(QQuickItem* item, ToggleSwitchGroupManager* manager)
{
    for (QQuickItem* enfant : item->childItems())
    {
        if (auto* s = qobject_cast<ToggleSwitch*>(enfant))
            manager->RegisterToggleButtonToGroup(s);
        // Descends into switches too, so one nested at any depth is registered, parents before
        // their children.
        Enregistrer(enfant, manager);
    }
}
} // namespace

void ToggleSwitchGroupManager::DefinirInitialToggleSwitch(ToggleSwitch* s)
{
    initial_ = s;
    logique_.initialToggleSwitch = s ? &s->Logique() : nullptr;
}

void ToggleSwitchGroupManager::RegisterToggleButtonToGroup(ToggleSwitch* toggleSwitch)
{
    if (toggleSwitch)
        logique_.RegisterToggleButtonToGroup(&toggleSwitch->Logique());
}

void ToggleSwitchGroupManager::componentComplete()
{
    QQuickItem::componentComplete();
    Enregistrer(this, this);
}

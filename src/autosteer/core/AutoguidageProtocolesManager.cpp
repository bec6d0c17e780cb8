/*
 * Holds the active steering protocol and creates it by name from a table of names and factories.
 * The name check and the selection search the same table, so an entry added there is known to
 * both. A protocol is built when it is selected, not when the table is.
 */
#include "AutoguidageProtocolesManager.h"

#include "ListeDeProtocolesAutoGuidage.h"
#include "Pelion2.h"
#include "VolantVelmor.h"

AutoguidageProtocolesManager& AutoguidageProtocolesManager::Instance()
{
    static AutoguidageProtocolesManager instance;
    return instance;
}

const std::vector<std::pair<std::string, AutoguidageProtocolesManager::Fabrique>>&
AutoguidageProtocolesManager::Protocoles()
{
    using L = ListeDeProtocolesAutoGuidage;
    // The factory for Aucun returns an empty pointer, so selecting it leaves no active protocol.
    static const std::vector<std::pair<std::string, Fabrique>> table = {
        {ProtocolesAutoGuidage::Nom(L::Aucun), [] { return std::shared_ptr<InterfaceAutoguidageProtocoles>(); }},
        {ProtocolesAutoGuidage::Nom(L::VolantVelmor),
         [] { return std::shared_ptr<InterfaceAutoguidageProtocoles>(VolantVelmorManager::CreateVolantVelmor()); }},
        {ProtocolesAutoGuidage::Nom(L::Pelion2),
         [] { return std::shared_ptr<InterfaceAutoguidageProtocoles>(Pelion2Manager::CreatePelion2()); }},
    };
    return table;
}

bool AutoguidageProtocolesManager::EstProtocole(const std::string& nom)
{
    for (const auto& [n, f] : Protocoles())
        if (n == nom)
            return true;
    return false;
}

void AutoguidageProtocolesManager::SelectionnerProtocole(const std::string& nomProtocole)
{
    for (const auto& [n, fabrique] : Protocoles())
        if (n == nomProtocole)
        {
            // An unknown name never gets here and keeps the current protocol. The new one is
            // created before the old pointer is released.
            _protocoleActif = fabrique();
            return;
        }
}

void AutoguidageProtocolesManager::Reinitialiser()
{
    Instance()._protocoleActif.reset();
}

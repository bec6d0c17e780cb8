#pragma once
#include "InterfaceAutoguidageProtocoles.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The steering protocols by name, each with the function that creates its driver ("Aucun"
// creates none), and the driver of the selected protocol.
class AutoguidageProtocolesManager
{
public:
    using Fabrique = std::function<std::shared_ptr<InterfaceAutoguidageProtocoles>()>;

    static AutoguidageProtocolesManager& Instance();

    // In the order of the steering-protocol names, built once.
    static const std::vector<std::pair<std::string, Fabrique>>& Protocoles();
    static bool EstProtocole(const std::string& nom);

    // An unknown name changes nothing; a known one makes a new driver (none for "Aucun").
    void SelectionnerProtocole(const std::string& nomProtocole);
    const std::shared_ptr<InterfaceAutoguidageProtocoles>& GetProtocole() const { return _protocoleActif; }

    static void Reinitialiser();

private:
    AutoguidageProtocolesManager() = default;
    std::shared_ptr<InterfaceAutoguidageProtocoles> _protocoleActif;
};

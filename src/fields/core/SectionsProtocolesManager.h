#pragma once
#include "InterfaceSectionsProtocoles.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Creates the controller object of a protocol name and keeps the connected one (at most one).
class SectionsProtocolesManager
{
public:
    using Fabrique = std::function<std::shared_ptr<InterfaceSectionsProtocoles>()>;

    static SectionsProtocolesManager& Instance();

    // Nothing for an empty name; otherwise the connected controller is disconnected (errors
    // ignored) and replaced by the one of that name, or none.
    void SelectionnerProtocole(const std::string& nomProtocole);
    static std::shared_ptr<InterfaceSectionsProtocoles> CreerInstance(const std::string& nom);
    const std::shared_ptr<InterfaceSectionsProtocoles>& GetProtocole() const { return _protocoleActif; }
    const std::string& NomActif() const { return _nomActif; }
    // Forgets the controller without a call: one whose link failed to start is not connected.
    void Oublier() { _protocoleActif.reset(); }

    // Name → creating function, for "Aucun" (creates nothing) and the own-brand controllers.
    static const std::vector<std::pair<std::string, Fabrique>>& Factories();
    // Name → plug-in class of the generic bridge, in table order.
    static const std::vector<std::pair<std::string, std::string>>& FmcJava();
    // The plug-in classes of every controller, own-brand first.
    static std::vector<std::string> ClassesPlugin();

    // Tests: no controller, no name.
    static void Reinitialiser();

private:
    SectionsProtocolesManager() = default;

    std::shared_ptr<InterfaceSectionsProtocoles> _protocoleActif;
    std::string _nomActif;
};

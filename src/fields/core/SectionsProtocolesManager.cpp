/*
 * Turns a protocol name into a controller object and holds the selected one for the whole program.
 * CreerInstance looks in two tables: one of creating functions, and one of plug-in class names
 * that are all served by SectionsProtocolesGenerique. SelectionnerProtocole disconnects the old
 * controller before building the next, but does not call Init on it; that is left to the caller.
 */
#include "SectionsProtocolesManager.h"

#include "RouteurVelmorManager.h"
#include "SdmVelmorManager.h"
#include "SectionsProtocolesGenerique.h"

#include <exception>

namespace
{
// Built during static initialisation, so FmcJava must not be called from another source file's
// static initialiser, which could run earlier.
const std::string ClasseFmc = "com.lumetra.canplugin.protocoles.sectionprotocole.";
}

SectionsProtocolesManager& SectionsProtocolesManager::Instance()
{
    static SectionsProtocolesManager instance;
    return instance;
}

const std::vector<std::pair<std::string, SectionsProtocolesManager::Fabrique>>& SectionsProtocolesManager::Factories()
{
    // "Aucun" is a known name whose function returns a null pointer, so selecting it disconnects
    // without a replacement.
    static const std::vector<std::pair<std::string, Fabrique>> table = {
        {"Aucun", [] { return std::shared_ptr<InterfaceSectionsProtocoles>(); }},
        {"SdmVelmor",
         [] { return std::shared_ptr<InterfaceSectionsProtocoles>(SdmVelmorManager::CreateCanSection()); }},
        {"RouteurVelmor",
         [] { return std::shared_ptr<InterfaceSectionsProtocoles>(RouteurVelmorManager::CreateRouteurVelmor()); }},
    };
    return table;
}

const std::vector<std::pair<std::string, std::string>>& SectionsProtocolesManager::FmcJava()
{
    // The name in the first column is also the tag under which the bridge logs its errors.
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"Fmc9t", ClasseFmc + "fmc.fmc9t.Fmc9tBridge"},
        {"Fmc5t", ClasseFmc + "fmc.fmc5t.Fmc5tBridge"},
        {"Fmc7t", ClasseFmc + "fmc.fmc7t.Fmc7tBridge"},
        {"Fmc7t_old", ClasseFmc + "fmc.fmc7t_old.Fmc7tOldBridge"},
        {"Fmc7t_oldFma", ClasseFmc + "fmc.fmc7t_oldfma.Fmc7tOldFmaBridge"},
        {"Fmc9t2", ClasseFmc + "fmc.fmc9t2.Fmc9t2Bridge"},
        {"FmcViconV2", ClasseFmc + "fmc.fmcviconv2.FmcViconV2Bridge"},
        {"SulkyEconov", ClasseFmc + "sulkyeconov.SulkyEconovBridge"},
        {"Radion", ClasseFmc + "radion.RadionBridge"},
        {"KuhnQuantronE", ClasseFmc + "kuhnquantrone.KuhnQuantronEBridge"},
        {"Artec", ClasseFmc + "artec.ArtecBridge"},
    };
    return table;
}

std::vector<std::string> SectionsProtocolesManager::ClassesPlugin()
{
    std::vector<std::string> classes = {SdmVelmor::Java, RouteurVelmor::Java};
    for (const auto& [nom, classe] : FmcJava())
        classes.push_back(classe);
    return classes;
}

std::shared_ptr<InterfaceSectionsProtocoles> SectionsProtocolesManager::CreerInstance(const std::string& nom)
{
    // This table is searched first, so it would win if a name stood in both. The result is null
    // for "Aucun" and for an unknown name alike, so callers must test it.
    for (const auto& [n, fabrique] : Factories())
        if (n == nom)
            return fabrique();
    for (const auto& [n, classe] : FmcJava())
        if (n == nom)
            return std::make_shared<SectionsProtocolesGenerique>(classe, nom);
    return nullptr;
}

void SectionsProtocolesManager::SelectionnerProtocole(const std::string& nomProtocole)
{
    if (nomProtocole.empty())
        return;
    // Selecting the current name again also goes through here: the controller is disconnected and
    // a new one is built.
    if (_protocoleActif)
    {
        // A failed disconnection must not block the change of protocol.
        try
        {
            _protocoleActif->Deconnexion();
        }
        catch (const std::exception&)
        {
        }
        _protocoleActif.reset();
    }
    // The name is stored even when no controller results, so NomActif can be set while
    // GetProtocole is null.
    _nomActif = nomProtocole;
    _protocoleActif = CreerInstance(nomProtocole);
}

void SectionsProtocolesManager::Reinitialiser()
{
    // Drops the controller without calling Deconnexion on it.
    Instance()._protocoleActif.reset();
    Instance()._nomActif.clear();
}

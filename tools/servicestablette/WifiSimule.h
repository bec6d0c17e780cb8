#pragma once
#include "JournalAppels.h"
#include "Plugin.h"
#include "ReponsesDifferees.h"

#include <memory>
#include <set>
#include <string>

// A simulated WiFi plug-in ("com.lumetra.wifiplugin.WifiBridge"): networks in range with their
// levels, saved networks, the connected one. A saved network connects without a password, any
// other with a non-empty one (which it forgets at once). Answers after `delai` seconds.
class WifiSimule : public ClassePlugin
{
public:
    static std::shared_ptr<WifiSimule> Enregistrer();

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) override;
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& arguments) override;

    double delai = 0.1;
    bool actif = true;
    std::string disponibles = "Maison;3,Atelier;2,Voisin;1";
    std::set<std::string> enregistres = {"Maison"};
    std::string connecte = "Maison";
    JournalAppels journal;

private:
    ReponsesDifferees reponses_;
};

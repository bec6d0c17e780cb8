#pragma once
#include "JournalAppels.h"
#include "ListeApn.h"
#include "Plugin.h"
#include "ReponsesDifferees.h"

#include <memory>
#include <string>
#include <vector>

// A simulated mobile-network plug-in ("com.lumetra.gsmplugin.GsmPluginBridge"): operator, SIM,
// network type, signal, mobile data and an APN list it keeps. Answers after `delai` seconds.
class GsmSimule : public ClassePlugin
{
public:
    static std::shared_ptr<GsmSimule> Enregistrer();

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) override;
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& arguments) override;

    double delai = 0.1;
    bool donnees = true;
    int signal = 3;
    std::string operateur = "Opérateur simulé", sim = "PRÊTE", type = "4G";
    std::vector<EntreeApn> apns = {{"1", "Internet", "internet", "", "", "208", "01"},
                                   {"2", "Pro", "pro.apn", "client", "", "208", "01"}};
    std::string actifId = "1";
    JournalAppels journal;
    static std::string Texte(const std::vector<EntreeApn>& liste);

private:
    ReponsesDifferees reponses_;
    int prochainId_ = 3;
};

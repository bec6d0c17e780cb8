#pragma once
#include "JournalAppels.h"
#include "Plugin.h"
#include "ReponsesDifferees.h"

#include <memory>
#include <string>

// A simulated date-and-time plug-in ("com.lumetra.dateheureplugin.DateHeureBridge"). It changes
// no clock: it keeps the automatic modes and the zone it was given. Answers after `delai` seconds.
class DateHeureSimule : public ClassePlugin
{
public:
    static std::shared_ptr<DateHeureSimule> Enregistrer();

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) override;
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& arguments) override;

    double delai = 0.1;
    bool heureAuto = true, fuseauAuto = false;
    std::string fuseau = "Europe/Paris";
    JournalAppels journal;

private:
    ReponsesDifferees reponses_;
};

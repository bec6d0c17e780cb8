/*
 * Logs each static call, then changes the automatic flags or the zone, or queues the current value
 * as text for the handler named in the arguments. The setters answer nothing, and no instance can
 * be created.
 */
#include "DateHeureSimule.h"

std::shared_ptr<DateHeureSimule> DateHeureSimule::Enregistrer()
{
    auto s = std::make_shared<DateHeureSimule>();
    Plugin::Enregistrer("com.lumetra.dateheureplugin.DateHeureBridge", s);
    return s;
}

std::shared_ptr<ObjetPlugin> DateHeureSimule::Creer(const ArgumentsPlugin&)
{
    throw ErreurPlugin("DateHeureBridge : classe statique");
}

ValeurPlugin DateHeureSimule::AppelerStatique(const std::string& methode, const ArgumentsPlugin& a)
{
    using namespace ValeursPlugin;
    journal.Noter(methode, a);
    // The handler's object and callback are the first two arguments here. With fewer than two both
    // stay empty, as for a setter given only a zone.
    const std::string go = a.size() >= 2 ? EnTexte(a[0]) : "", cb = a.size() >= 2 ? EnTexte(a[1]) : "";
    if (methode == "init" || methode == "setDateHeureManuel")
        return {};
    if (methode == "getDateHeureAutomatiqueActive")
        reponses_.Envoyer(delai, go, cb, heureAuto ? "true" : "false");
    else if (methode == "getFuseauAutomatiqueActive")
        reponses_.Envoyer(delai, go, cb, fuseauAuto ? "true" : "false");
    else if (methode == "getFuseauHoraireActuel")
        reponses_.Envoyer(delai, go, cb, fuseau);
    else if (methode == "setDateHeureAutomatique")
        heureAuto = true;
    else if (methode == "setFuseauHoraireAutomatique")
        fuseauAuto = true;
    else if (methode == "setFuseauHoraireManuel")
    {
        fuseau = EnTexte(a.at(0));
        // Choosing a zone by hand ends the automatic zone, so the next query answers "false".
        fuseauAuto = false;
    }
    else
        throw ErreurPlugin("DateHeureBridge : méthode inconnue " + methode);
    return {};
}

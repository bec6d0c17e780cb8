/*
 * Plays a mobile network whose state is held in public fields that a test can set. AppelerStatique
 * logs the call, reads or changes those fields, and queues one text answer through reponses_ at
 * its end. A call that throws therefore queues nothing, and "init" returns before that point.
 */
#include "GsmSimule.h"

#include <algorithm>

std::shared_ptr<GsmSimule> GsmSimule::Enregistrer()
{
    auto s = std::make_shared<GsmSimule>();
    Plugin::Enregistrer("com.lumetra.gsmplugin.GsmPluginBridge", s);
    return s;
}

std::shared_ptr<ObjetPlugin> GsmSimule::Creer(const ArgumentsPlugin&) { throw ErreurPlugin("GsmPluginBridge : classe statique"); }

// One line per entry, each ended by a newline; an empty list gives an empty text.
std::string GsmSimule::Texte(const std::vector<EntreeApn>& liste)
{
    std::string t;
    for (const auto& e : liste)
        t += "_id=" + e.Id + " | name=" + e.Nom + " | apn=" + e.ApnBrut + " | user=" + e.User + " | pwd=" + e.Password +
             " | mcc=" + e.Mcc + " | mnc=" + e.Mnc + " | type=default\n";
    return t;
}

ValeurPlugin GsmSimule::AppelerStatique(const std::string& methode, const ArgumentsPlugin& a)
{
    using namespace ValeursPlugin;
    journal.Noter(methode, a);
    if (methode == "init")
        return {};
    const std::size_t n = a.size();
    // The handler comes last because the arguments before it vary in number with the method.
    const std::string go = n >= 2 ? EnTexte(a[n - 2]) : "", cb = n >= 1 ? EnTexte(a[n - 1]) : "";
    auto arg = [&](std::size_t i) { return EnTexte(a.at(i)); };
    // Finds the first entry with that APN; duplicates are not refused, so later ones stay out of
    // reach until it is gone.
    auto parApn = [this](const std::string& apn) {
        return std::find_if(apns.begin(), apns.end(), [&](const EntreeApn& e) { return e.ApnBrut == apn; });
    };
    std::string reponse = "True";
    if (methode == "setDonneesMobile")
        donnees = EnBool(a.at(0));
    else if (methode == "isDonneesMobileActive")
        reponse = donnees ? "True" : "False";
    else if (methode == "getNomOperateur")
        reponse = operateur;
    else if (methode == "getEtatSim")
        reponse = sim;
    else if (methode == "getTypeReseau")
        reponse = type;
    else if (methode == "getQualiteSignalMobile")
        reponse = std::to_string(signal);
    else if (methode == "getListeApn")
        reponse = Texte(apns);
    else if (methode == "getApnActuel")
    {
        // Stays empty when the active entry has been deleted, and the answer is then an empty
        // text.
        std::vector<EntreeApn> actuel;
        for (const auto& e : apns)
            if (e.Id == actifId)
                actuel.push_back(e);
        reponse = Texte(actuel);
    }
    else if (methode == "selectionnerApn")
    {
        const auto it = parApn(arg(0));
        reponse = it != apns.end() ? "True" : "False";
        if (it != apns.end())
            actifId = it->Id;
    }
    else if (methode == "ajouterApn")
    {
        const bool ok = !arg(1).empty();
        // Only an empty APN is refused. Arguments 4 and 5 go before 2 and 3 because the entry's
        // fields are in another order than the call's. Ids start at 3, after the two default
        // entries, and are not reused.
        if (ok)
            apns.push_back({std::to_string(prochainId_++), arg(0), arg(1), arg(4), arg(5), arg(2), arg(3)});
        reponse = ok ? "True" : "False";
    }
    else if (methode == "modifierApn")
    {
        const auto it = parApn(arg(0));
        // The id is kept, so an active entry stays active even when its APN changes.
        if (it != apns.end())
            *it = {it->Id, arg(1), arg(2), arg(5), arg(6), arg(3), arg(4)};
        reponse = it != apns.end() ? "True" : "False";
    }
    else if (methode == "supprimerApn")
    {
        const auto it = parApn(arg(0));
        // Answered before the erase, which invalidates the iterator.
        reponse = it != apns.end() ? "True" : "False";
        if (it != apns.end())
            apns.erase(it);
    }
    else
        throw ErreurPlugin("GsmPluginBridge : méthode inconnue " + methode);
    reponses_.Envoyer(delai, go, cb, reponse);
    return {};
}

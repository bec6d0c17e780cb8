/*
 * Simulates a WiFi adapter through a few public fields: on or off, networks in range, saved names
 * and the current connection. AppelerStatique logs each call, applies it at once and queues only
 * the answer, so the state has already changed before the handler hears of it.
 */
#include "WifiSimule.h"

std::shared_ptr<WifiSimule> WifiSimule::Enregistrer()
{
    auto s = std::make_shared<WifiSimule>();
    Plugin::Enregistrer("com.lumetra.wifiplugin.WifiBridge", s);
    return s;
}

std::shared_ptr<ObjetPlugin> WifiSimule::Creer(const ArgumentsPlugin&) { throw ErreurPlugin("WifiBridge : classe statique"); }

ValeurPlugin WifiSimule::AppelerStatique(const std::string& methode, const ArgumentsPlugin& a)
{
    using namespace ValeursPlugin;
    // The password is not kept in the journal: it has no business outliving the call.
    ArgumentsPlugin trace = a;
    // Only the logged copy is masked; the connection below still reads the real argument. An
    // absent password stays absent, so a test can tell the two cases apart.
    if (methode == "connexionWifi" && trace.size() > 1 && !std::holds_alternative<std::monostate>(trace[1]))
        trace[1] = std::string("<mot de passe>");
    journal.Noter(methode, trace);
    if (methode == "init")
        return {};
    const std::size_t n = a.size();
    const std::string go = n >= 2 ? EnTexte(a[n - 2]) : "", cb = n >= 1 ? EnTexte(a[n - 1]) : "";
    if (methode == "getWifiDisponible")
        reponses_.Envoyer(delai, go, cb, actif ? disponibles : "");
    else if (methode == "getWifiDejaEnregistrer")
    {
        // Each name is quoted and separated by a comma, in the set's sorted order: Atelier and
        // Maison give "Atelier","Maison".
        std::string t;
        for (const auto& e : enregistres)
            t += (t.empty() ? "\"" : ",\"") + e + "\"";
        reponses_.Envoyer(delai, go, cb, t);
    }
    else if (methode == "oublierReseau")
    {
        enregistres.erase(EnTexte(a.at(0)));
        // Forgetting the current network also disconnects from it.
        if (connecte == EnTexte(a.at(0)))
            connecte.clear();
        reponses_.Envoyer(delai, go, cb, "0");
    }
    else if (methode == "setWifi")
    {
        actif = EnBool(a.at(0));
        // Switching off drops the connection, and switching on again does not restore it.
        if (!actif)
            connecte.clear();
        reponses_.Envoyer(delai, go, cb, "0");
    }
    else if (methode == "connexionWifi")
    {
        const std::string ssid = EnTexte(a.at(0));
        const bool sansMdp = std::holds_alternative<std::monostate>(a.at(1));
        // A saved network connects whatever the password; a new one needs a password that is
        // present and not empty. While WiFi is off both fail with "1", and a failure leaves the
        // current connection as it was.
        const bool ok = actif && (enregistres.count(ssid) || (!sansMdp && !EnTexte(a.at(1)).empty()));
        if (ok)
        {
            connecte = ssid;
            enregistres.insert(ssid);
        }
        reponses_.Envoyer(delai, go, cb, ok ? "0" : "1");
    }
    else if (methode == "getWifiSsidActuel")
        reponses_.Envoyer(delai, go, cb, actif ? connecte : "");
    else if (methode == "getEtatWifi")
        reponses_.Envoyer(delai, go, cb, actif ? "True" : "False");
    else
        throw ErreurPlugin("WifiBridge : méthode inconnue " + methode);
    return {};
}

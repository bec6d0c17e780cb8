/*
 * Passes each WiFi request to a static method of the plug-in class, with go and cb naming who
 * receives the answer. The object keeps no state of its own; constructing it initialises the
 * plug-in with the host activity's name before any request can go through it.
 */
#include "WifiAndroid.h"

#include "Log.h"
#include "Plugin.h"

#include <exception>

WifiAndroid::WifiAndroid()
{
    try
    {
        Plugin::AppelerStatique(Classe, "init", {std::string(ActiviteHote)});
    }
    catch (const std::exception& e)
    {
        // Later requests are still attempted after this failure, and their own exceptions are not
        // caught here.
        Log::Erreur(std::string("[WifiAndroid] Erreur init WifiBridge : ") + e.what());
    }
}

// The answer is the "name;level" list that ReponsesWifi::LireDisponibles reads.
void WifiAndroid::GetWifiDisponible(const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "getWifiDisponible", {go, cb});
}
// The answer lists names that may be quoted; ReponsesWifi::LireEnregistres strips the quotes.
void WifiAndroid::GetWifiDejaEnregistrer(const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "getWifiDejaEnregistrer", {go, cb});
}
void WifiAndroid::OublierReseau(const std::string& ssid, const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "oublierReseau", {ssid, go, cb});
}
void WifiAndroid::SetWifi(bool active, const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "setWifi", {active, go, cb});
}
void WifiAndroid::ConnexionWifi(const std::string& ssid, const std::optional<std::string>& mdp, const std::string& go,
                                const std::string& cb)
{
    // An absent password travels as no value, not as an empty text.
    Plugin::AppelerStatique(Classe, "connexionWifi",
                            {ssid, mdp ? ValeurPlugin{*mdp} : ValeurPlugin{std::monostate{}}, go, cb});
}
void WifiAndroid::GetWifiSsidActuel(const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "getWifiSsidActuel", {go, cb});
}
void WifiAndroid::GetEtatWifi(const std::string& go, const std::string& cb)
{
    Plugin::AppelerStatique(Classe, "getEtatWifi", {go, cb});
}

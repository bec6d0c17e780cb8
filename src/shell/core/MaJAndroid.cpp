/*
 * Drives updates through two separate plug-in parts: an object for USB installs and a static class
 * for downloads. The constructor records which part is usable, and each method checks its own part
 * first. USB failures come back as return values, or as exceptions once the object exists;
 * download failures go to the result handler as "-2".
 */
#include "MaJAndroid.h"

#include "Log.h"
#include "Plugin.h"
#include "RappelsNommes.h"

#include <exception>

MaJAndroid::MaJAndroid()
{
    try
    {
        // Order matters: if the bridge class is missing, plugin_ is already set and USB still
        // works; if creation throws, bridge_ stays false and downloads are refused too.
        plugin_ = Plugin::Creer(ClassePlugin, {std::string(ActiviteHote)});
        if (!Plugin::Existe(ClasseBridge))
            throw ErreurPlugin(std::string("classe introuvable : ") + ClasseBridge);
        bridge_ = true;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("Erreur MajAndroid / majautoplugin = ") + e.what());
    }
}

// "a.apk\nb.apk\n" gives two names: the last "\n" ends a name and does not start an empty one. A
// final name without "\n" is kept as well.
std::vector<std::string> MaJAndroid::LireNoms(const std::string& texte)
{
    std::vector<std::string> noms;
    std::size_t debut = 0;
    while (debut < texte.size())
    {
        const std::size_t fin = texte.find('\n', debut);
        noms.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    return noms;
}

// Ends each name with "\n" rather than putting it between names, so LireNoms can tell an empty
// list from one empty name.
std::string MaJAndroid::EcrireNoms(const std::vector<std::string>& noms)
{
    std::string t;
    for (const auto& n : noms)
        t += n + "\n";
    return t;
}

std::vector<std::string> MaJAndroid::CleUsbConnectee()
{
    if (!plugin_)
        return {};
    return LireNoms(ValeursPlugin::EnTexte(plugin_->Appeler("cleUsbConnectee", {})));
}

int MaJAndroid::MettreAJourDepuisUsb(const std::string& nom)
{
    if (!plugin_)
        return -2;
    return static_cast<int>(ValeursPlugin::EnEntier(plugin_->Appeler("mettreAJourDepuisUsb", {nom}), -2));
}

// Both failure paths send the result only, never a progress text, and nothing is thrown for a
// standard exception from the bridge.
void MaJAndroid::TelechargementApplication(const std::string& nom, const std::string& code, const std::string& go,
                                           const std::string& progress, const std::string& result)
{
    if (!bridge_)
    {
        // Without the plug-in the download fails at once, so the page's dialog closes.
        RappelsNommes::Envoyer(go, result, "-2");
        return;
    }
    try
    {
        Plugin::AppelerStatique(ClasseBridge, "telechargementApplication", {nom, code, go, progress, result});
    }
    catch (const std::exception& e)
    {
        // Refused at once: no answer will follow, so the result says so and the page lets go.
        Log::Erreur(std::string("Erreur MajAndroid / telechargementApplication = ") + e.what());
        RappelsNommes::Envoyer(go, result, "-2");
    }
}

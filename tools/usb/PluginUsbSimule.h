#pragma once
#include "Plugin.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Stand-in of the USB-serial plug-in class "com.lumetra.pluginusbserieandroid.UsbSerieAndroid"
// that answers the texts a test chooses, records what it is asked, and sends received text to
// its listener from a thread of its own, as the real one does.
class PluginUsbSimule : public ClassePlugin
{
public:
    static constexpr const char* NomClasse = "com.lumetra.pluginusbserieandroid.UsbSerieAndroid";

    // The script, read at each call.
    std::optional<TextesPlugin> peripheriques = TextesPlugin{"Récepteur USB simulé"};
    std::string erreurListe;                          // non-empty: getListeUsb fails with it
    std::map<std::int64_t, EntiersPlugin> interfaces; // by device index; missing gives {1}
    std::string erreurInterfaces;                     // non-empty: getInterfaceName fails with it
    std::string texteConnexion = "Connexion réussie";
    std::string texteDeconnexion = "Déconnexion réussie";
    bool creationRefusee = false;

    // Calls made, "method" or "method:argument", in order, on every object.
    std::vector<std::string> Appels() const;
    std::size_t Nombre(const std::string& appel) const;
    // Texts written by ecrireDonneesString and ecrireDonnees.
    std::vector<std::string> Ecrits() const;
    int ObjetsCrees() const;

    // Sends the text to the listener of the last object, from another thread; waits for it.
    void Emettre(const std::string& texte);

    // Puts this stand-in into the Plugin registry (and returns it).
    static std::shared_ptr<PluginUsbSimule> Enregistrer();

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& arguments) override;

private:
    friend class ObjetUsbSimule;
    void Noter(const std::string& appel);
    mutable std::mutex verrou_;
    std::vector<std::string> appels_, ecrits_;
    std::weak_ptr<ObjetPlugin> dernier_;
    int crees_ = 0;
};

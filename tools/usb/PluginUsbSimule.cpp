/*
 * Simulates a USB plug-in whose objects answer from values scripted on the shared PluginUsbSimule,
 * which also gathers the calls and written data of all its objects. Incoming data takes the other
 * way: Emettre on the class finds the last object created and has it call its listener from
 * another thread. The class and each object have their own lock, so the log and the listeners are
 * guarded separately.
 */
#include "PluginUsbSimule.h"

#include <algorithm>
#include <thread>

class ObjetUsbSimule : public ObjetPlugin
{
public:
    explicit ObjetUsbSimule(PluginUsbSimule& classe) : classe_(classe) {}

    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& a) override
    {
        // The first argument becomes part of the log entry: "getInterfaceName" called with 5 is
        // noted as "getInterfaceName:5". An absent or empty argument leaves the bare method name.
        const std::string argument = a.empty() ? std::string{}
                                     : std::holds_alternative<std::int64_t>(a[0])
                                         ? std::to_string(std::get<std::int64_t>(a[0]))
                                         : ValeursPlugin::EnTexte(a[0]);
        classe_.Noter(argument.empty() ? methode : methode + ":" + argument);
        if (methode == "getListeUsb")
        {
            if (!classe_.erreurListe.empty())
                throw ErreurPlugin(classe_.erreurListe);
            // No list at all gives an empty value, which differs from a list with no device in it.
            if (!classe_.peripheriques)
                return {};
            return *classe_.peripheriques;
        }
        if (methode == "getInterfaceName")
        {
            if (!classe_.erreurInterfaces.empty())
                throw ErreurPlugin(classe_.erreurInterfaces);
            const auto i = ValeursPlugin::EnEntier(a.at(0));
            auto it = classe_.interfaces.find(i);
            // A device without a scripted entry is given the single interface 1.
            return it == classe_.interfaces.end() ? EntiersPlugin{1} : it->second;
        }
        if (methode == "connexion")
            return classe_.texteConnexion;
        if (methode == "deconnexion")
            return classe_.texteDeconnexion;
        if (methode == "ecrireDonnees" || methode == "ecrireDonneesString")
        {
            // Noter takes this same lock, so it has to be taken after that call has returned.
            std::lock_guard<std::mutex> g(classe_.verrou_);
            classe_.ecrits_.push_back(ValeursPlugin::EnTexte(a.at(0)));
            return std::int64_t{0};
        }
        throw ErreurPlugin("méthode inconnue : " + methode);
    }

    void DefinirEcouteur(const std::string& interfaceEcouteur,
                         std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur) override
    {
        std::lock_guard<std::mutex> g(verrou_);
        ecouteurs_[interfaceEcouteur] = std::move(ecouteur);
    }

    void Emettre(const std::string& texte)
    {
        std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur;
        {
            // The listener is copied under the lock and called outside it, so it may itself set a
            // listener without blocking. Only the first one registered in the container's order is
            // called.
            std::lock_guard<std::mutex> g(verrou_);
            if (!ecouteurs_.empty())
                ecouteur = ecouteurs_.begin()->second;
        }
        if (ecouteur)
            ecouteur("onDataReceived", {texte});
    }

private:
    PluginUsbSimule& classe_;
    std::mutex verrou_;
};

std::shared_ptr<ObjetPlugin> PluginUsbSimule::Creer(const ArgumentsPlugin&)
{
    // A refused creation is not counted in ObjetsCrees and leaves the previous object as the last
    // one.
    if (creationRefusee)
        throw ErreurPlugin("plug-in USB indisponible");
    auto objet = std::make_shared<ObjetUsbSimule>(*this);
    std::lock_guard<std::mutex> g(verrou_);
    dernier_ = objet;
    ++crees_;
    return objet;
}

void PluginUsbSimule::Noter(const std::string& appel)
{
    std::lock_guard<std::mutex> g(verrou_);
    appels_.push_back(appel);
}

std::vector<std::string> PluginUsbSimule::Appels() const
{
    std::lock_guard<std::mutex> g(verrou_);
    return appels_;
}

std::size_t PluginUsbSimule::Nombre(const std::string& appel) const
{
    std::lock_guard<std::mutex> g(verrou_);
    // Compares the whole entry, argument included: "getInterfaceName" alone does not match
    // "getInterfaceName:5".
    return static_cast<std::size_t>(std::count(appels_.begin(), appels_.end(), appel));
}

std::vector<std::string> PluginUsbSimule::Ecrits() const
{
    std::lock_guard<std::mutex> g(verrou_);
    return ecrits_;
}

int PluginUsbSimule::ObjetsCrees() const
{
    std::lock_guard<std::mutex> g(verrou_);
    return crees_;
}

void PluginUsbSimule::Emettre(const std::string& texte)
{
    std::shared_ptr<ObjetPlugin> objet;
    {
        std::lock_guard<std::mutex> g(verrou_);
        // Only a weak reference is kept, so nothing is sent once the object has been released. The
        // lock ends here because the listener may make calls that are logged.
        objet = dernier_.lock();
    }
    if (!objet)
        return;
    // The listener runs off the calling thread but has finished when this returns, so a test can
    // check the result at once. It must not wait for the calling thread, which is blocked in the
    // join.
    std::thread fil([objet, texte] { static_cast<ObjetUsbSimule&>(*objet).Emettre(texte); });
    fil.join();
}

std::shared_ptr<PluginUsbSimule> PluginUsbSimule::Enregistrer()
{
    auto plugin = std::make_shared<PluginUsbSimule>();
    Plugin::Enregistrer(NomClasse, plugin);
    return plugin;
}

/*
 * Registers a plug-in class backed by one GpioSimule, which the class and each object it creates
 * share. Calls from the application go through the object into that shared instance, which logs
 * them and keeps the monitoring flag and the listener. Appuyer works the other way, calling the
 * stored listener from a second thread. One mutex guards this state, and the listener is called
 * without holding it.
 */
#include "GpioSimule.h"

#include "Plugin.h"

namespace
{
constexpr const char* Classe = "com.lumetra.canplugin.gpio.GpioPlugin";
constexpr const char* Interface = "com.lumetra.canplugin.gpio.OnGpioPressedListener";

// Integers and booleans are written here, so 5 gives "5" and true gives "true"; other kinds go
// through ValeursPlugin::EnTexte.
std::string Texte(const ValeurPlugin& v)
{
    if (std::holds_alternative<std::int64_t>(v))
        return std::to_string(std::get<std::int64_t>(v));
    if (std::holds_alternative<bool>(v))
        return std::get<bool>(v) ? "true" : "false";
    return ValeursPlugin::EnTexte(v);
}

class ObjetGpio : public ObjetPlugin
{
public:
    explicit ObjetGpio(std::shared_ptr<GpioSimule> s) : s_(std::move(s)) {}
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& a) override
    {
        std::string appel = methode;
        for (const auto& v : a)
        {
            appel += ' ';
            appel += Texte(v);
        }
        if (methode == "startButtonMonitor")
            s_->Surveiller(true);
        else if (methode == "stopButtonMonitor")
            s_->Surveiller(false);
        else
            throw ErreurPlugin("méthode inconnue : " + methode);
        // Noted only once the method is accepted, so an unknown one throws and leaves no trace. A
        // start with arguments 3 and true is logged as "startButtonMonitor 3 true".
        s_->Noter(appel);
        return {};
    }
    void DefinirEcouteur(const std::string& interface,
                         std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur) override
    {
        if (interface != Interface)
            throw ErreurPlugin("interface inconnue : " + interface);
        s_->Noter("setListener");
        // Adapts the plug-in listener to the simulator's signature; the string arguments are
        // dropped and the listener gets an empty list.
        s_->Ecouteur([ecouteur](const std::string& m, const std::vector<std::string>&) { ecouteur(m, {}); });
    }

private:
    std::shared_ptr<GpioSimule> s_;
};

class ClasseGpio : public ClassePlugin
{
public:
    explicit ClasseGpio(std::shared_ptr<GpioSimule> s) : s_(std::move(s)) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override
    {
        auto& s = s_;
        // Tested before noting, so a refused creation does not appear as "creation" in the log.
        if (s->EchecCreationDemande())
            throw ErreurPlugin("GpioPlugin introuvable");
        s->Noter("creation");
        return std::make_shared<ObjetGpio>(s);
    }

private:
    std::shared_ptr<GpioSimule> s_;
};
} // namespace

std::shared_ptr<GpioSimule> GpioSimule::Enregistrer()
{
    auto s = std::make_shared<GpioSimule>();
    Plugin::Enregistrer(Classe, std::make_shared<ClasseGpio>(s));
    return s;
}

void GpioSimule::Retirer() { Plugin::Retirer(Classe); }

GpioSimule::~GpioSimule() = default;

void GpioSimule::EchecCreation(bool echec)
{
    std::lock_guard l(verrou_);
    echecCreation_ = echec;
}

bool GpioSimule::EchecCreationDemande()
{
    std::lock_guard l(verrou_);
    return echecCreation_;
}

void GpioSimule::Appuyer(int n)
{
    std::function<void()> ecouteur;
    {
        std::lock_guard l(verrou_);
        // One copy serves all n presses: a listener set meanwhile takes effect at the next
        // Appuyer. Calling it unlocked lets it call the plug-in back, which takes this mutex
        // again.
        ecouteur = ecouteur_;
    }
    std::thread travailleur(
        [ecouteur, n]
        {
            // Without a listener the presses are dropped silently, and n of 0 or less gives none.
            // The monitoring flag is not consulted.
            for (int i = 0; i < n; ++i)
                if (ecouteur)
                    ecouteur();
        });
    travailleur.join();
}

std::vector<std::string> GpioSimule::Appels()
{
    std::lock_guard l(verrou_);
    return appels_;
}

bool GpioSimule::Surveillance()
{
    std::lock_guard l(verrou_);
    return surveillance_;
}

void GpioSimule::Noter(const std::string& appel)
{
    std::lock_guard l(verrou_);
    appels_.push_back(appel);
}

void GpioSimule::Ecouteur(std::function<void(const std::string&, const std::vector<std::string>&)> ecouteur)
{
    std::lock_guard l(verrou_);
    ecouteur_ = [ecouteur] { ecouteur("onPressed", {}); };
}

void GpioSimule::Surveiller(bool actif)
{
    std::lock_guard l(verrou_);
    surveillance_ = actif;
}

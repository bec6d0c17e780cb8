/*
 * Registers a plug-in class whose objects share one state with the handle that Enregistrer
 * returns. Calls made on an object start or stop the task and store the listener in that state;
 * Emettre then reads it to decide whether to deliver a text, and the counters are read back from
 * it. Enregistrer has to come first, because it is what fills etat_.
 */
#include "CoroutineSimulee.h"

#include "Plugin.h"

#include <mutex>
#include <thread>

// Owned jointly by the handle, the registered class and its objects, so it lasts as long as one of
// them does. verrou guards the other fields.
struct CoroutineSimulee::Etat
{
    std::mutex verrou;
    std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur;
    bool enCours = false;
    int demarrages = 0, arrets = 0;
};

namespace
{
const char* const Classe = "com.lumetra.coroutineplugin.CoroutinePlugin";
const char* const Interface = "com.lumetra.coroutineplugin.JavaCallback";

class Objet : public ObjetPlugin
{
public:
    explicit Objet(std::shared_ptr<CoroutineSimulee::Etat> e) : e_(std::move(e)) {}
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin&) override
    {
        std::lock_guard l(e_->verrou);
        if (methode == "startCoroutine")
        {
            // A repeated start is counted again though the task already runs: two starts then one
            // stop leave 2 and 1 in the counters, and no task running.
            e_->enCours = true;
            ++e_->demarrages;
        }
        else if (methode == "stopCoroutine")
        {
            e_->enCours = false;
            ++e_->arrets;
        }
        else
            throw ErreurPlugin("méthode inconnue : " + methode);
        return {};
    }
    void DefinirEcouteur(const std::string& interface,
                         std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur) override
    {
        if (interface != Interface)
            throw ErreurPlugin("interface inconnue : " + interface);
        std::lock_guard l(e_->verrou);
        // There is one listener slot for all objects, so a later call replaces the earlier
        // listener.
        e_->ecouteur = std::move(ecouteur);
    }

private:
    std::shared_ptr<CoroutineSimulee::Etat> e_;
};

class ClasseCoroutine : public ClassePlugin
{
public:
    explicit ClasseCoroutine(std::shared_ptr<CoroutineSimulee::Etat> e) : e_(std::move(e)) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return std::make_shared<Objet>(e_); }

private:
    std::shared_ptr<CoroutineSimulee::Etat> e_;
};
} // namespace

std::shared_ptr<CoroutineSimulee> CoroutineSimulee::Enregistrer()
{
    auto s = std::make_shared<CoroutineSimulee>();
    s->etat_ = std::make_shared<Etat>();
    Plugin::Enregistrer(Classe, std::make_shared<ClasseCoroutine>(s->etat_));
    return s;
}

void CoroutineSimulee::Retirer()
{
    Plugin::Retirer(Classe);
}

bool CoroutineSimulee::Emettre(const std::string& texte)
{
    std::function<void(const std::string&, const ArgumentsPlugin&)> ecouteur;
    {
        std::lock_guard l(etat_->verrou);
        if (!etat_->enCours || !etat_->ecouteur)
            return false;
        // Copied under the lock and called after its release: a listener that calls stopCoroutine
        // takes the same non-recursive mutex, and would deadlock if it were still held.
        ecouteur = etat_->ecouteur;
    }
    std::thread fil([ecouteur, texte] { ecouteur("onJavaCallback", {texte}); });
    fil.join();
    return true;
}

int CoroutineSimulee::Demarrages() const
{
    std::lock_guard l(etat_->verrou);
    return etat_->demarrages;
}

int CoroutineSimulee::Arrets() const
{
    std::lock_guard l(etat_->verrou);
    return etat_->arrets;
}

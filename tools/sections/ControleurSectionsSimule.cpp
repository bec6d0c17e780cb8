/*
 * Calls made to the registered plug-in classes end up in Appeler, which logs them and queues the
 * answer text through Programmer. On the frame loop, ParFrame moves the answers that are due to a
 * second queue and waits while the thread running Fil posts them to the named callback. verrou_
 * guards both queues, the log and the callback names; it is not recursive, so it must be released
 * before Programmer is called. One condition variable serves both directions between ParFrame and
 * Fil.
 */
#include "ControleurSectionsSimule.h"

#include "AppelsSections.h"
#include "BoucleFrame.h"
#include "Horloge.h"
#include "RappelsNommes.h"
#include "SectionsProtocolesManager.h"

#include <algorithm>

// Serves static calls only, and passes its own name along so that one controller can answer under
// several class names. It holds a plain pointer, so the controller has to unregister it before
// going away.
class ControleurSectionsSimule::Classe : public ClassePlugin
{
public:
    Classe(ControleurSectionsSimule* controleur, std::string nom) : controleur_(controleur), nom_(std::move(nom)) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return nullptr; }
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& arguments) override
    {
        return controleur_->Appeler(nom_, methode, arguments);
    }

private:
    ControleurSectionsSimule* controleur_;
    std::string nom_;
};

ControleurSectionsSimule::ControleurSectionsSimule()
{
    fil_ = std::thread([this] { Fil(); });
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(); });
}

ControleurSectionsSimule::~ControleurSectionsSimule()
{
    // The frame callback goes first so that ParFrame cannot start again, then the thread is
    // stopped and joined, and last the classes that point to this object are removed.
    BoucleFrame::Retirer(rappelFrame_);
    {
        std::lock_guard<std::mutex> l(verrou_);
        arret_ = true;
    }
    signal_.notify_all();
    fil_.join();
    for (const std::string& c : classes_)
        Plugin::Retirer(c);
}

void ControleurSectionsSimule::EnregistrerSous(const std::string& classe)
{
    Plugin::Enregistrer(classe, std::make_shared<Classe>(this, classe));
    classes_.push_back(classe);
}

void ControleurSectionsSimule::EnregistrerTous()
{
    for (const std::string& c : SectionsProtocolesManager::ClassesPlugin())
        EnregistrerSous(c);
}

// Texte(1, {1, 0, 1}) gives "1|1 0 1"; with no states the bar stays, as in "1|".
std::string ControleurSectionsSimule::Texte(int general, const std::vector<int>& etats)
{
    std::string t = std::to_string(general) + "|";
    for (std::size_t i = 0; i < etats.size(); ++i)
    {
        if (i > 0)
            t += ' ';
        t += std::to_string(etats[i]);
    }
    return t;
}

ValeurPlugin ControleurSectionsSimule::Appeler(const std::string& classe, const std::string& methode,
                                               const ArgumentsPlugin& arguments)
{
    std::unique_lock<std::mutex> l(verrou_);
    // Logged before the scripted error is looked up, so a call that fails still counts in Nombre
    // and Envois.
    appels_.push_back({classe, methode, arguments});
    if (auto it = erreurs.find(methode); it != erreurs.end())
        throw ErreurPlugin(it->second);
    if (methode == AppelsSections::Init)
    {
        // Missing arguments leave the names empty. Requests from before this "init" are forgotten,
        // so automatic mode reports nothing until a new one arrives.
        go_ = arguments.size() > 0 ? ValeursPlugin::EnTexte(arguments[0]) : "";
        cb_ = arguments.size() > 1 ? ValeursPlugin::EnTexte(arguments[1]) : "";
        demandes_.clear();
        demandesRecues_ = false;
        const std::string texte = Texte(general, etats);
        l.unlock();
        Programmer(texte, delaiInit);
        return true;
    }
    if (methode == AppelsSections::Envoi)
    {
        // Without echo the request is accepted but not remembered, so a later return to automatic
        // mode does not report it.
        if (!echo)
            return std::int64_t{0};
        demandes_.clear();
        for (const auto& a : arguments)
            demandes_.push_back(static_cast<int>(ValeursPlugin::EnEntier(a)));
        // Kept apart from demandes_ because a request may carry no state at all and still count as
        // received.
        demandesRecues_ = true;
        const std::string texte = Texte(general, demandes_);
        l.unlock();
        Programmer(texte, delaiEcho);
        return std::int64_t{0};
    }
    // Back in automatic mode it drives the sections from the last requests; in manual mode
    // from its own switches. Either way it reports what it now does.
    if (methode == AppelsSections::ModeAuto && echo && demandesRecues_)
    {
        const std::string texte = Texte(general, demandes_);
        l.unlock();
        Programmer(texte, delaiEcho);
        return {};
    }
    if (methode == AppelsSections::ModeManuel && !etats.empty())
    {
        const std::string texte = Texte(general, etats);
        l.unlock();
        Programmer(texte, delaiEcho);
        return {};
    }
    // Also reached by the two mode changes when there is nothing to report: they succeed without
    // an answer.
    if (methode == AppelsSections::Deconnexion || methode == AppelsSections::ModeAuto ||
        methode == AppelsSections::ModeManuel)
        return {};
    throw ErreurPlugin("méthode statique inconnue : " + methode);
}

void ControleurSectionsSimule::Interrupteurs(int g, std::vector<int> e, double delai)
{
    {
        // The new switches are stored as well as reported, so a later "init" or manual mode
        // reports them again.
        std::lock_guard<std::mutex> l(verrou_);
        general = g;
        etats = e;
    }
    Programmer(Texte(g, e), delai);
}

void ControleurSectionsSimule::Repondre(std::string texte, double delai)
{
    Programmer(std::move(texte), delai);
}

void ControleurSectionsSimule::Programmer(std::string texte, double delai)
{
    std::lock_guard<std::mutex> l(verrou_);
    // Silence is checked when an answer is scheduled; those already queued still go out.
    if (silence)
        return;
    programmees_.push_back({std::move(texte), Horloge::Temps() + delai, Horloge::NombreFrames()});
}

void ControleurSectionsSimule::ParFrame()
{
    std::unique_lock<std::mutex> l(verrou_);
    // The small tolerance below absorbs rounding: a delay of 0.1 set at 0.2 falls due at
    // 0.30000000000000004, which a clock reading 0.3 would otherwise miss.
    const double t = Horloge::Temps();
    // An answer scheduled during frame 10 with no delay fails the strict test until frame 11.
    const std::uint64_t frame = Horloge::NombreFrames();
    // In order of scheduling: an answer never overtakes an earlier one.
    while (!programmees_.empty() && programmees_.front().echeance <= t + 1e-9 && programmees_.front().frame < frame)
    {
        // The callback names are read now, not at scheduling, so an answer still waiting when
        // "init" is called again goes to the new callback.
        aPoster_.push_back({{go_, cb_}, std::move(programmees_.front().texte)});
        programmees_.erase(programmees_.begin());
        ++remis_;
    }
    if (aPoster_.empty())
        return;
    signal_.notify_all();
    // Posted before this frame ends, so each answer reaches the page at the next frame.
    signal_.wait(l, [this] { return postes_ == remis_ || arret_; });
}

void ControleurSectionsSimule::Fil()
{
    std::unique_lock<std::mutex> l(verrou_);
    while (true)
    {
        signal_.wait(l, [this] { return arret_ || !aPoster_.empty(); });
        // Answers not yet posted are dropped on stop.
        if (arret_)
            return;
        while (!aPoster_.empty())
        {
            auto [destinataire, texte] = std::move(aPoster_.front());
            aPoster_.pop_front();
            // Released while posting, so calls and queries from other threads are not held up.
            // postes_ rises only afterwards, since ParFrame takes it as proof that the answer has
            // been posted.
            l.unlock();
            RappelsNommes::Envoyer(destinataire.first, destinataire.second, texte);
            l.lock();
            ++postes_;
        }
        signal_.notify_all();
    }
}

std::vector<ControleurSectionsSimule::Appel> ControleurSectionsSimule::Appels() const
{
    std::lock_guard<std::mutex> l(verrou_);
    return appels_;
}

int ControleurSectionsSimule::Nombre(const std::string& methode) const
{
    std::lock_guard<std::mutex> l(verrou_);
    return static_cast<int>(
        std::count_if(appels_.begin(), appels_.end(), [&](const Appel& a) { return a.methode == methode; }));
}

// Rebuilt from the log, so it includes requests that were not echoed, and ViderAppels empties it
// too.
std::vector<std::vector<int>> ControleurSectionsSimule::Envois() const
{
    std::lock_guard<std::mutex> l(verrou_);
    std::vector<std::vector<int>> envois;
    for (const Appel& a : appels_)
        if (a.methode == AppelsSections::Envoi)
        {
            std::vector<int> e;
            for (const auto& v : a.arguments)
                e.push_back(static_cast<int>(ValeursPlugin::EnEntier(v)));
            envois.push_back(std::move(e));
        }
    return envois;
}

void ControleurSectionsSimule::ViderAppels()
{
    std::lock_guard<std::mutex> l(verrou_);
    appels_.clear();
}

std::size_t ControleurSectionsSimule::EnAttente() const
{
    std::lock_guard<std::mutex> l(verrou_);
    return programmees_.size() + aPoster_.size();
}

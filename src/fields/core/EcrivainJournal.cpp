#include "EcrivainJournal.h"

#include "AccesFichier.h"
#include "SauvegardesBinaire.h"

#include <algorithm>
#include <set>

namespace
{
std::mutex verrouVivants;
std::set<EcrivainJournal*> vivants;
} // namespace

EcrivainJournal::EcrivainJournal(std::chrono::milliseconds intervalle)
    : intervalle_(intervalle), fil_([this] { Boucle(); })
{
    std::lock_guard<std::mutex> g(verrouVivants);
    vivants.insert(this);
}

void EcrivainJournal::ViderTous()
{
    std::lock_guard<std::mutex> g(verrouVivants);
    for (EcrivainJournal* e : vivants)
        e->Vider();
}

EcrivainJournal::~EcrivainJournal()
{
    {
        std::lock_guard<std::mutex> g(verrouVivants);
        vivants.erase(this);
    }
    {
        std::lock_guard<std::mutex> g(verrou_);
        arret_ = true;
    }
    travail_.notify_one();
    fil_.join();
}

void EcrivainJournal::Ajouter(std::filesystem::path fichier, std::vector<Vector3> sommets,
                              std::vector<std::int32_t> indices, std::optional<std::size_t> premierSommet)
{
    {
        std::lock_guard<std::mutex> g(verrou_);
        file_.push_back({std::move(fichier), std::move(sommets), std::move(indices), premierSommet});
    }
    travail_.notify_one();
}

void EcrivainJournal::Vider()
{
    std::unique_lock<std::mutex> l(verrou_);
    const std::uint64_t demande = ++demandes_;
    travail_.notify_one();
    fini_.wait(l, [&] { return servies_ >= demande; });
}

std::vector<std::string> EcrivainJournal::Erreurs()
{
    std::lock_guard<std::mutex> g(verrou_);
    erreursEnAttente_.store(false, std::memory_order_relaxed);
    return std::exchange(erreurs_, {});
}

void EcrivainJournal::Noter(const std::string& erreur)
{
    std::lock_guard<std::mutex> g(verrou_);
    erreurs_.push_back(erreur);
    erreursEnAttente_.store(true, std::memory_order_relaxed);
}

void EcrivainJournal::Synchroniser(std::vector<std::filesystem::path>& fichiers)
{
    for (const auto& f : fichiers)
    {
        try
        {
            AccesFichier::Synchroniser(f);
        }
        catch (const std::exception& e)
        {
            Noter(e.what());
        }
    }
    if (!fichiers.empty())
        ++synchronisations_;
    fichiers.clear();
}

void EcrivainJournal::Boucle()
{
    using Horloge = std::chrono::steady_clock;
    std::vector<std::filesystem::path> aSynchroniser;
    Horloge::time_point derniere = Horloge::now();
    std::unique_lock<std::mutex> l(verrou_);
    for (;;)
    {
        if (!file_.empty())
        {
            std::deque<Morceau> lot;
            lot.swap(file_);
            l.unlock();
            for (Morceau& m : lot)
            {
                try
                {
                    SauvegardesBinaire::AjouterAuJournal(m.fichier, m.sommets, m.indices, false, m.premierSommet);
                    if (std::find(aSynchroniser.begin(), aSynchroniser.end(), m.fichier) == aSynchroniser.end())
                        aSynchroniser.push_back(m.fichier);
                }
                catch (const std::exception& e)
                {
                    Noter(e.what());
                }
                ++ecrits_;
            }
            l.lock();
            continue;
        }
        const bool demande = demandes_ > servies_;
        const bool echeance = !aSynchroniser.empty() && Horloge::now() >= derniere + intervalle_;
        if (demande || arret_ || echeance)
        {
            const std::uint64_t servir = demandes_;
            const bool fin = arret_;
            l.unlock();
            Synchroniser(aSynchroniser);
            derniere = Horloge::now();
            l.lock();
            if (demande)
            {
                servies_ = std::max(servies_, servir);
                fini_.notify_all();
            }
            if (fin && file_.empty())
                return;
            continue;
        }
        if (aSynchroniser.empty())
            travail_.wait(l);
        else
            travail_.wait_until(l, derniere + intervalle_);
    }
}

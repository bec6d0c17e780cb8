/*
 * Runs a queue between the callers and one writer thread, Boucle. Callers push chunks and folds to
 * file_ under verrou_ and wake the thread; it swaps the queue into its own batch, works through it
 * with the lock released and, folds aside, syncs only when the queue is empty. Vider and
 * AttendreCopies wait on fini_ for counters that the writer raises. Failures are kept as messages
 * in two lists for the caller to collect.
 */
#include "EcrivainJournal.h"

#include "AccesFichier.h"
#include "PliageJournal.h"
#include "SauvegardesBinaire.h"

#include <algorithm>
#include <set>

namespace
{
// Guards vivants and is taken before a writer's verrou_, not after. The writer threads do not take
// it, so ViderTous can hold it while it waits for them.
std::mutex verrouVivants;
std::set<EcrivainJournal*> vivants;
} // namespace

// fil_ is declared last in the class, so the members Boucle uses are built before the thread
// starts; keep it last.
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

// Leaving vivants first waits out a ViderTous in progress and keeps a later one from reaching this
// object. arret_ is set under the lock so that the writer cannot miss it between its check and its
// wait.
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
    Ajouter(std::make_shared<const std::filesystem::path>(std::move(fichier)),
            Tampons{std::move(sommets), std::move(indices)}, premierSommet);
}

void EcrivainJournal::Ajouter(std::shared_ptr<const std::filesystem::path> fichier, Tampons tampons,
                              std::optional<std::size_t> premierSommet)
{
    {
        std::lock_guard<std::mutex> g(verrou_);
        file_.push_back({std::move(fichier), std::move(tampons), premierSommet, std::nullopt});
    }
    travail_.notify_one();
}

EcrivainJournal::Tampons EcrivainJournal::PrendreTampons()
{
    std::lock_guard<std::mutex> g(verrou_);
    if (rendus_.empty())
        return {};
    Tampons t = std::move(rendus_.back());
    rendus_.pop_back();
    return t;
}

void EcrivainJournal::Plier(std::string dossier, std::string nomListe, std::string nomJournal, std::size_t debut,
                            std::vector<VueMaillage> meshes)
{
    {
        std::lock_guard<std::mutex> g(verrou_);
        copiesDemandees_.fetch_add(1, std::memory_order_relaxed);
        Morceau m;
        m.pliage = Morceau::Pliage{std::move(dossier), std::move(nomListe), std::move(nomJournal), debut,
                                   std::move(meshes)};
        file_.push_back(std::move(m));
    }
    travail_.notify_one();
}

// The first test needs no lock: its acquire load pairs with the release in Plier, so the writer
// has finished reading the arrays.
void EcrivainJournal::AttendreCopies()
{
    if (!CopiesEnAttente())
        return;
    std::unique_lock<std::mutex> l(verrou_);
    fini_.wait(l, [&] { return !CopiesEnAttente(); });
}

void EcrivainJournal::Plier(Morceau::Pliage& p, std::vector<std::filesystem::path>& aSynchroniser)
{
    // The caller's meshes are copied first, before anything that may wait on the disk.
    const bool complete = p.debut <= liste_.size();
    // Example: with 5 meshes in liste_, debut = 3 and 2 meshes given, the first 3 stay and the
    // list is 5 long again. With debut = 6 the sixth mesh is unknown here, so no list is written.
    if (complete)
    {
        liste_.resize(p.debut);
        for (const VueMaillage& v : p.meshes)
        {
            MeshCouverture m;
            m.sommets.assign(v.sommets, v.sommets + v.nbSommets);
            m.indices.assign(v.indices, v.indices + v.nbIndices);
            liste_.push_back(std::move(m));
        }
    }
    p.meshes.clear();
    {
        // Raised even for an incomplete list, or AttendreCopies would wait for ever, and under the
        // lock so that the wake-up cannot fall between its test and its sleep.
        std::lock_guard<std::mutex> g(verrou_);
        copiesFaites_.fetch_add(1, std::memory_order_release);
    }
    fini_.notify_all();
    if (!complete)
    {
        // Meshes this copy never got: writing it would lose them; the journal keeps the mesh.
        ++pliagesEchoues_;
        std::lock_guard<std::mutex> g(verrou_);
        erreursPliage_.push_back("liste des maillages incomplète pour " + p.dossier);
        erreursEnAttente_.store(true, std::memory_order_relaxed);
        return;
    }
    // What the journal holds reaches the disk before it is set aside.
    Synchroniser(aSynchroniser);
    // liste_ keeps the new meshes even if this throws, so a later fold can still build on them.
    try
    {
        PliageJournal::Plier(p.dossier, p.nomListe, p.nomJournal, liste_);
    }
    catch (const std::exception& e)
    {
        ++pliagesEchoues_;
        std::lock_guard<std::mutex> g(verrou_);
        erreursPliage_.push_back(e.what());
        erreursEnAttente_.store(true, std::memory_order_relaxed);
    }
}

void EcrivainJournal::Vider()
{
    std::unique_lock<std::mutex> l(verrou_);
    // The call takes a number and waits until servies_ reaches it. The writer thread must not call
    // this, as it would wait for itself.
    const std::uint64_t demande = ++demandes_;
    travail_.notify_one();
    fini_.wait(l, [&] { return servies_ >= demande; });
}

std::vector<std::string> EcrivainJournal::Erreurs()
{
    std::lock_guard<std::mutex> g(verrou_);
    // The flag covers both lists: it stays up while fold messages remain uncollected.
    erreursEnAttente_.store(!erreursPliage_.empty(), std::memory_order_relaxed);
    return std::exchange(erreurs_, {});
}

std::vector<std::string> EcrivainJournal::ErreursPliage()
{
    std::lock_guard<std::mutex> g(verrou_);
    erreursEnAttente_.store(!erreurs_.empty(), std::memory_order_relaxed);
    return std::exchange(erreursPliage_, {});
}

void EcrivainJournal::Noter(const std::string& erreur)
{
    // The mutex is not recursive, so the calling code must have released verrou_.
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
            // lot_ is empty here, so file_ takes over its room while the batch is written without
            // the lock.
            lot_.swap(file_);
            l.unlock();
            std::vector<Tampons> rendus;
            rendus.reserve(lot_.size());
            for (Morceau& m : lot_)
            {
                if (m.pliage)
                {
                    Plier(*m.pliage, aSynchroniser);
                    continue;
                }
                try
                {
                    const std::filesystem::path& fichier = *m.fichier;
                    SauvegardesBinaire::AjouterAuJournal(fichier, m.tampons.sommets, m.tampons.indices, false,
                                                         m.premierSommet);
                    if (std::find(aSynchroniser.begin(), aSynchroniser.end(), fichier) == aSynchroniser.end())
                        aSynchroniser.push_back(fichier);
                }
                catch (const std::exception& e)
                {
                    Noter(e.what());
                }
                ++ecrits_;
                m.tampons.sommets.clear();
                m.tampons.indices.clear();
                rendus.push_back(std::move(m.tampons));
            }
            l.lock();
            for (Tampons& t : rendus)
                if (rendus_.size() < MaxRendus)
                    rendus_.push_back(std::move(t));
            // What is left over goes now, under the lock, so that the caller reuses the rest.
            rendus.clear();
            // Emptied but kept: its room goes back to file_ at the next swap.
            lot_.clear();
            continue;
        }
        const bool demande = demandes_ > servies_;
        // Example with 1000 ms and the last sync at 0: a chunk written at 300 is synced at 1000;
        // if the next comes at 2500, it is already past 2000 and is synced at once.
        const bool echeance = !aSynchroniser.empty() && Horloge::now() >= derniere + intervalle_;
        if (demande || arret_ || echeance)
        {
            // Read before unlocking: if this sync serves request 4 and a fifth arrives meanwhile,
            // servies_ stops at 4 and the fifth gets its own pass, as its chunks may not be
            // written yet.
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
            // Chunks queued during the last sync get another round before the thread ends.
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

#pragma once
#include "MeshCouverture.h"
#include "Vector3.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Writes the coverage journal from a thread of its own, so that the per-fix chain never waits
// on the disk: chunks are appended in the order they were given, and syncs are grouped, at most
// one per interval (a second) plus one whenever Vider is called (a field change), one before each
// fold and one at the end. Folds are queued too, so that a mesh rollover does not wait either. A power cut then loses at most the last interval of coverage; what was synced
// stays whole (a torn last chunk is cut away at the next append and never read).
class EcrivainJournal
{
public:
    // A mesh as the writer is handed it for a fold: no copy on the caller's thread. The writer
    // copies the arrays on its own thread; their owner keeps them alive and unchanged until
    // AttendreCopies returns (a finished mesh is never changed, only dropped or replaced).
    struct VueMaillage
    {
        const Vector3* sommets = nullptr;
        std::size_t nbSommets = 0;
        const std::int32_t* indices = nullptr;
        std::size_t nbIndices = 0;
        static VueMaillage De(const MeshCouverture& m)
        {
            return {m.sommets.data(), m.sommets.size(), m.indices.data(), m.indices.size()};
        }
    };

    // At most one sync per interval: a second, so that a power cut loses at most that.
    static inline std::chrono::milliseconds IntervalleParDefaut{1000};

    EcrivainJournal() : EcrivainJournal(IntervalleParDefaut) {}
    explicit EcrivainJournal(std::chrono::milliseconds intervalle);
    // Writes and syncs what is queued, then stops the thread.
    ~EcrivainJournal();
    EcrivainJournal(const EcrivainJournal&) = delete;
    EcrivainJournal& operator=(const EcrivainJournal&) = delete;

    // The arrays of one chunk. Written chunks hand theirs back, emptied, to be filled again by
    // the caller: freed on the writer's thread they would go back to the caller's heap, whose
    // lock the two threads would then fight over (fixes of several ms after each batch).
    struct Tampons
    {
        std::vector<Vector3> sommets;
        std::vector<std::int32_t> indices;
    };
    // Arrays handed back (empty, with their room), or new ones when none are.
    Tampons PrendreTampons();

    // Queues one chunk for the journal file `fichier` (full path, its folder made already);
    // returns at once. premierSommet: see SauvegardesBinaire::AjouterAuJournal.
    void Ajouter(std::filesystem::path fichier, std::vector<Vector3> sommets, std::vector<std::int32_t> indices,
                 std::optional<std::size_t> premierSommet = std::nullopt);
    // The same with a path the caller keeps (nothing of it is freed on the writer's thread) and
    // arrays from PrendreTampons.
    void Ajouter(std::shared_ptr<const std::filesystem::path> fichier, Tampons tampons,
                 std::optional<std::size_t> premierSommet = std::nullopt);
    // Queues the fold of the journal into the mesh list (PliageJournal::Plier), run in order
    // with the chunks; returns at once. The writer keeps its own copy of the list: its first
    // `debut` meshes stay, copies of `meshes` replace the rest. Failures are kept for ErreursPliage.
    void Plier(std::string dossier, std::string nomListe, std::string nomJournal, std::size_t debut,
               std::vector<VueMaillage> meshes);
    // Returns once the writer has copied every mesh handed to it so far; the caller may then
    // change or drop them.
    void AttendreCopies();
    bool CopiesEnAttente() const
    {
        return copiesFaites_.load(std::memory_order_acquire) != copiesDemandees_.load(std::memory_order_relaxed);
    }
    // Returns once everything queued before the call is written and synced.
    void Vider();
    // Messages of the appends and syncs that failed since the last call.
    std::vector<std::string> Erreurs();
    // Messages of the folds that failed since the last call (the journal then kept the mesh).
    std::vector<std::string> ErreursPliage();
    bool ErreursEnAttente() const { return erreursEnAttente_.load(std::memory_order_relaxed); }

    // Vider on every writer alive (tests, before their data folder goes).
    static void ViderTous();

    // Chunks written and syncs done so far (benchmarks and tests).
    std::uint64_t Ecrits() const { return ecrits_.load(); }
    std::uint64_t Synchronisations() const { return synchronisations_.load(); }
    std::uint64_t PliagesEchoues() const { return pliagesEchoues_.load(); }

private:
    struct Morceau
    {
        std::shared_ptr<const std::filesystem::path> fichier;
        Tampons tampons;
        std::optional<std::size_t> premierSommet;
        struct Pliage
        {
            std::string dossier, nomListe, nomJournal;
            std::size_t debut;
            std::vector<VueMaillage> meshes;
        };
        std::optional<Pliage> pliage; // a fold instead of a chunk
    };
    void Boucle();
    void Plier(Morceau::Pliage& p, std::vector<std::filesystem::path>& aSynchroniser);
    void Synchroniser(std::vector<std::filesystem::path>& fichiers);
    void Noter(const std::string& erreur);

    const std::chrono::milliseconds intervalle_;
    std::mutex verrou_;
    std::condition_variable travail_;
    std::condition_variable fini_;
    // A vector swapped with the writer's batch and back, so that its room is never freed there.
    std::vector<Morceau> file_;
    std::vector<Morceau> lot_; // the writer's batch
    // Emptied arrays of written chunks, for PrendreTampons; at most this many are kept.
    std::vector<Tampons> rendus_;
    static constexpr std::size_t MaxRendus = 1024;
    std::uint64_t demandes_ = 0; // Vider calls so far
    std::uint64_t servies_ = 0;  // Vider calls answered
    bool arret_ = false;
    std::vector<std::string> erreurs_;
    std::vector<std::string> erreursPliage_;
    // The mesh list as the folds write it; only the writer thread touches it.
    std::vector<MeshCouverture> liste_;
    std::atomic<bool> erreursEnAttente_{false};
    std::atomic<std::uint64_t> ecrits_{0};
    std::atomic<std::uint64_t> synchronisations_{0};
    std::atomic<std::uint64_t> pliagesEchoues_{0};
    // Folds queued by the caller, and those whose meshes the writer has copied.
    std::atomic<std::uint64_t> copiesDemandees_{0};
    std::atomic<std::uint64_t> copiesFaites_{0};
    std::thread fil_;
};

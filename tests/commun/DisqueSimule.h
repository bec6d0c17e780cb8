#pragma once
#include "AccesFichier.h"
#include "ErreurSauvegarde.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The disk as the save layer sees it, for tests: it records every step of the file layer, can
// cut the power before a given step (that step and every later one fail, so nothing more
// reaches the disk), can fill up after a number of bytes, and can make each sync slow or hold
// it until released.
// Installed for its lifetime; safe to use from the writer threads of the save layer.
class DisqueSimule : public IntercepteurFichiers
{
public:
    struct Pas
    {
        EtapeFichier etape;
        std::string nom; // file or folder name, last component only
        bool operator==(const Pas&) const = default;
    };

    DisqueSimule() { AccesFichier::Intercepter(this); }
    ~DisqueSimule() override { AccesFichier::Intercepter(nullptr); }
    DisqueSimule(const DisqueSimule&) = delete;
    DisqueSimule& operator=(const DisqueSimule&) = delete;

    // The power goes before step n (0 = the next one), counted from now.
    void CouperAvant(int n)
    {
        std::lock_guard<std::mutex> g(verrou_);
        coupure_ = compteur_ + n;
    }
    // After `octets` more bytes every write fails as a full disk does.
    void OctetsLibres(std::optional<std::size_t> octets)
    {
        std::lock_guard<std::mutex> g(verrou_);
        libres_ = octets;
    }
    void DelaiSynchronisation(std::chrono::microseconds delai) { delai_ = delai; }
    // Every sync from now on waits in the disk until Liberer.
    void BloquerSynchronisations()
    {
        std::lock_guard<std::mutex> g(verrou_);
        bloque_ = true;
    }
    void Liberer()
    {
        {
            std::lock_guard<std::mutex> g(verrou_);
            bloque_ = false;
        }
        libere_.notify_all();
    }
    // Syncs waiting in the disk right now.
    int SynchronisationsBloquees() const
    {
        std::lock_guard<std::mutex> g(verrou_);
        return bloquees_;
    }
    // Power back: later steps go through again (what is on the disk is what reached it).
    void Retablir()
    {
        std::lock_guard<std::mutex> g(verrou_);
        coupe_ = false;
        coupure_.reset();
        libres_.reset();
    }
    bool Coupe() const
    {
        std::lock_guard<std::mutex> g(verrou_);
        return coupe_;
    }
    std::vector<Pas> Journal() const
    {
        std::lock_guard<std::mutex> g(verrou_);
        return pas_;
    }
    int Nombre(EtapeFichier etape) const
    {
        std::lock_guard<std::mutex> g(verrou_);
        int n = 0;
        for (const Pas& p : pas_)
            n += p.etape == etape;
        return n;
    }
    void Oublier()
    {
        std::lock_guard<std::mutex> g(verrou_);
        pas_.clear();
    }

    void Avant(EtapeFichier etape, const std::filesystem::path& chemin) override
    {
        {
            std::lock_guard<std::mutex> g(verrou_);
            if (coupe_ || (coupure_ && compteur_ >= *coupure_))
            {
                coupe_ = true;
                throw ErreurSauvegarde("Coupure de courant simulée avant " + chemin.string());
            }
            ++compteur_;
            pas_.push_back({etape, chemin.filename().string()});
        }
        const bool synchro = etape == EtapeFichier::Synchronisation || etape == EtapeFichier::SynchronisationDossier;
        if (delai_.count() > 0 && synchro)
            std::this_thread::sleep_for(delai_);
        if (synchro)
        {
            std::unique_lock<std::mutex> l(verrou_);
            ++bloquees_;
            libere_.wait(l, [this] { return !bloque_; });
            --bloquees_;
        }
    }
    std::size_t OctetsPermis(const std::filesystem::path&, std::size_t taille) override
    {
        std::lock_guard<std::mutex> g(verrou_);
        if (!libres_)
            return taille;
        const std::size_t permis = std::min(taille, *libres_);
        *libres_ -= permis;
        return permis;
    }

private:
    mutable std::mutex verrou_;
    long compteur_ = 0;
    std::optional<long> coupure_;
    bool coupe_ = false;
    std::optional<std::size_t> libres_;
    std::chrono::microseconds delai_{0};
    bool bloque_ = false;
    int bloquees_ = 0;
    std::condition_variable libere_;
    std::vector<Pas> pas_;
};

#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// The steps of the file layer, each seen by the test seam before it is done.
enum class EtapeFichier
{
    Creation,               // a file appended to comes into being
    Ecriture,               // bytes written into a file (one step per call, whatever its size)
    Synchronisation,        // a file's data synced to the disk
    Renommage,              // a rename inside a folder
    SynchronisationDossier, // a folder's entries synced to the disk
    Suppression,            // a file removed
    Troncature,             // a file cut to a length
    CreationDossier,        // one folder level created
};

// Test seam of the file layer: power cuts, full disks and slow syncs are made here, and the
// order of the steps is read here. Called from whatever thread does the step.
class IntercepteurFichiers
{
public:
    virtual ~IntercepteurFichiers() = default;
    // Before each step; throwing (ErreurSauvegarde) stops it before anything of it is done.
    virtual void Avant(EtapeFichier etape, const std::filesystem::path& chemin) = 0;
    // How many of the `taille` bytes of a write reach the file before it fails as a full disk.
    virtual std::size_t OctetsPermis(const std::filesystem::path& chemin, std::size_t taille)
    {
        (void)chemin;
        return taille;
    }
};

// Whole-file I/O of the save layer. Rewrites go to a temporary file that is synced and renamed
// over the old one, then the folder is synced, so a power cut leaves either the old file or the
// new one. Errors throw ErreurSauvegarde naming the file, a name over 255 bytes included.
class AccesFichier
{
public:
    static constexpr std::size_t TailleMaxNom = 255;

    // The whole file; none when it does not exist.
    static std::optional<std::vector<std::uint8_t>> LireTout(const std::filesystem::path& chemin);
    // Size of a file; none when it does not exist.
    static std::optional<std::uint64_t> Taille(const std::filesystem::path& chemin);
    // What tells one state of a file from another: its inode, length and time of change.
    struct Etat
    {
        std::uint64_t inode = 0, taille = 0;
        std::int64_t modification = 0; // ns
        bool operator==(const Etat&) const = default;
    };
    static std::optional<Etat> EtatDe(const std::filesystem::path& chemin);
    static void EcrireAtomique(const std::filesystem::path& chemin, const std::vector<std::uint8_t>& octets);
    // Writes at an offset of an existing file, then syncs it.
    static void EcrireA(const std::filesystem::path& chemin, std::uint64_t position, const std::uint8_t* octets,
                        std::size_t taille);
    static void Tronquer(const std::filesystem::path& chemin, std::uint64_t taille);
    // Appends at the end (creating the file), then syncs it unless told not to (the caller then
    // syncs later with Synchroniser); a write that fails part-way is taken back, so the file
    // keeps its earlier length.
    static void Ajouter(const std::filesystem::path& chemin, const std::vector<std::uint8_t>& octets,
                        bool synchroniser = true);
    // Syncs a file and its folder; nothing when the file is gone.
    static void Synchroniser(const std::filesystem::path& chemin);
    // Removes a file (or a link) and syncs its folder; false when there was none.
    static bool Supprimer(const std::filesystem::path& chemin);
    // Renames a file (an existing target is replaced) and syncs the folders.
    static void Renommer(const std::filesystem::path& ancien, const std::filesystem::path& nouveau);
    // Creates the folder and its parents, each new level synced in its parent; true when it
    // existed already.
    static bool CreerDossier(const std::filesystem::path& dossier);
    static void SynchroniserDossier(const std::filesystem::path& dossier);

    // The name an atomic rewrite of `chemin` writes first, within 255 bytes.
    static std::filesystem::path NomTemporaire(const std::filesystem::path& chemin);

    // Test seam; null for none. Not owned.
    static void Intercepter(IntercepteurFichiers* intercepteur);
};

#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Whole-file I/O of the save layer. Rewrites go to a temporary file that is synced and renamed
// over the old one, so a power cut leaves either the old file or the new one. Errors throw
// ErreurSauvegarde naming the file.
class AccesFichier
{
public:
    // The whole file; none when it does not exist.
    static std::optional<std::vector<std::uint8_t>> LireTout(const std::filesystem::path& chemin);
    static void EcrireAtomique(const std::filesystem::path& chemin, const std::vector<std::uint8_t>& octets);
    // Writes at an offset of an existing file, then syncs it.
    static void EcrireA(const std::filesystem::path& chemin, std::uint64_t position, const std::uint8_t* octets,
                        std::size_t taille);
    static void Tronquer(const std::filesystem::path& chemin, std::uint64_t taille);
    // Appends at the end (creating the file), then syncs it; a write that fails part-way is taken
    // back, so the file keeps its earlier length.
    static void Ajouter(const std::filesystem::path& chemin, const std::vector<std::uint8_t>& octets);
    // Creates the folder and its parents; true when it existed already.
    static bool CreerDossier(const std::filesystem::path& dossier);
};

#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Builds every path of the save layer under the save root and refuses any that would leave it.
// Refusals are logged; the callers then give their neutral result.
class CheminsSauvegarde
{
public:
    // The save root: the application's data folder + "/Sauvegardes", fixed at first use.
    static const std::filesystem::path& Racine();
    // Forgets the root (tests point the data folder elsewhere first).
    static void Reinitialiser();

    // A folder argument: relative to the root (several levels allowed) or absolute inside it.
    // Refused: empty, a "." / ".." / dots-only component, an absolute path outside the root, or
    // a symbolic link inside the root that leads out of it.
    static std::optional<std::filesystem::path> Dossier(std::string_view dossier);
    // Same, but the root itself is refused too (deleting or renaming it).
    static std::optional<std::filesystem::path> SousDossier(std::string_view dossier);
    // A bare file name inside a folder argument; the name may not hold a separator.
    static std::optional<std::filesystem::path> Fichier(std::string_view dossier, std::string_view nomFichier);
    // A file path relative to the root, or absolute inside it (never the root itself).
    static std::optional<std::filesystem::path> Chemin(std::string_view chemin);

    // Non-empty, no separator, no NUL, not only dots.
    static bool NomValide(std::string_view nom);

private:
    // `verifierLiens` false: the caller checks the final path for links leading out itself.
    static std::optional<std::filesystem::path> Resoudre(std::string_view argument, bool racineAdmise,
                                                         bool verifierLiens = true);
    static void Refuser(std::string_view argument);
};

/*
 * Creates, deletes and renames folders and files of the save tree. Each path is first resolved
 * through CheminsSauvegarde, and an operation ends there when no path comes back. Deleting and
 * renaming then look at the disk before they change it.
 */
#include "GestionnaireFichiers.h"

#include "AccesFichier.h"
#include "CheminsSauvegarde.h"
#include "ErreurSauvegarde.h"
#include "Log.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string GestionnaireFichiers::DossierSauvegardes() { return CheminsSauvegarde::Racine().string(); }

void GestionnaireFichiers::CreerDossier(std::string_view chemin)
{
    if (auto c = CheminsSauvegarde::Chemin(chemin))
        AccesFichier::CreerDossier(*c);
}

void GestionnaireFichiers::SupprimerDossier(std::string_view dossier)
{
    auto chemin = CheminsSauvegarde::SousDossier(dossier);
    if (!chemin)
        return;
    std::error_code ec;
    // The error code keeps this query from throwing: a missing path and a failed query both give
    // false and end in the warning.
    if (!fs::is_directory(*chemin, ec))
    {
        Log::Avertissement("Le dossier n'existe pas : " + chemin->string());
        return;
    }
    fs::remove_all(*chemin, ec);
    if (ec)
        Log::Erreur("Erreur lors de la suppression du dossier : " + ec.message());
}

void GestionnaireFichiers::RenommerDossier(std::string_view ancienNom, std::string_view nouveauNom)
{
    auto ancien = CheminsSauvegarde::SousDossier(ancienNom);
    auto nouveau = CheminsSauvegarde::SousDossier(nouveauNom);
    if (!ancien || !nouveau)
        return;
    Log::Info(ancien->string() + " | " + nouveau->string());
    std::error_code ec;
    if (!fs::is_directory(*ancien, ec))
    {
        Log::Avertissement("Le dossier à renommer n'existe pas : " + ancien->string());
        return;
    }
    // This test has to come before the move, because a rename can replace an existing target
    // without an error, such as an empty folder on POSIX.
    if (fs::exists(*nouveau, ec))
    {
        Log::Avertissement("Le nouveau nom de dossier existe déjà : " + nouveau->string());
        return;
    }
    try
    {
        fs::rename(*ancien, *nouveau);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("Erreur lors du renommage du dossier : ") + e.what());
    }
}

bool GestionnaireFichiers::RenommerFichier(std::string_view ancienNom, std::string_view nouveauNom)
{
    auto ancien = CheminsSauvegarde::Chemin(ancienNom);
    auto nouveau = CheminsSauvegarde::Chemin(nouveauNom);
    if (!ancien || !nouveau)
        return false;
    std::error_code ec;
    // False stands for a refused path, a missing file or a name that is not a regular file,
    // whereas a target already taken throws.
    if (!fs::is_regular_file(*ancien, ec))
        return false;
    if (fs::exists(*nouveau, ec))
        throw ErreurSauvegarde("Le fichier existe déjà : " + nouveau->string());
    AccesFichier::Renommer(*ancien, *nouveau);
    return true;
}

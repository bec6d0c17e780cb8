/*
 * Loads, changes and saves the caster profiles through the generic save layer while keeping the
 * files to their owner. A saving method closes the folder, writes, then restricts the file, in
 * that order. A step that fails throws into the method's own catch, which logs it, so a caller is
 * not told that a save failed.
 */
#include "DepotNtrip.h"

#include "FichierProprietaire.h"
#include "Log.h"
#include "SauvegardesBinaireGenerique.h"

#include <filesystem>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace
{
using Sauvegardes = SauvegardesBinaireGenerique;

// Gives an empty string when the save layer has no path for the name.
std::string Chemin(const char* nom)
{
    const auto chemin = Sauvegardes::CheminListe<Ntrip>(DepotNtrip::Dossier, nom);
    return chemin ? chemin->string() : std::string();
}

// Closed to other accounts before a file is written in it: the save layer creates its files
// with the default mode, and they must never be readable by others, not even until the chmod.
void PreparerDossier()
{
    const fs::path dossier = fs::path(DepotNtrip::DossierSauvegardes()) / DepotNtrip::Dossier;
    std::error_code e;
    // The creation error is not examined: if the folder is still missing, the chmod below fails
    // and throws.
    fs::create_directories(dossier, e);
    if (::chmod(dossier.c_str(), 0700) != 0)
        throw ErreurSauvegarde("droits impossibles à restreindre sur " + dossier.string());
}

void Restreindre(const std::string& chemin)
{
    if (!FichierProprietaire::Restreindre(chemin))
        throw ErreurSauvegarde("droits impossibles à restreindre sur " + chemin);
}
} // namespace

std::string DepotNtrip::DossierSauvegardes() { return Sauvegardes::DossierSauvegardes(); }

std::string DepotNtrip::CheminListe() { return Chemin(NomListe); }

std::string DepotNtrip::CheminParam() { return Chemin(NomParam); }

std::vector<Ntrip> DepotNtrip::ChargerListe(bool* lisible)
{
    // Set before loading, so that only the catch below can turn it to false.
    if (lisible)
        *lisible = true;
    try
    {
        return Sauvegardes::ChargerListe<Ntrip>(Dossier, NomListe);
    }
    catch (const std::exception& e)
    {
        if (lisible)
            *lisible = false;
        Log::Erreur(std::string("[Ntrip] Liste des profils illisible : ") + e.what());
        return {};
    }
}

void DepotNtrip::Ajouter(const Ntrip& profil)
{
    try
    {
        PreparerDossier();
        // A damaged list throws here and is left untouched.
        Sauvegardes::SauvegardeObjet(profil, Dossier, NomListe);
        Restreindre(CheminListe());
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Ntrip] Profil non ajouté : ") + e.what());
    }
}

void DepotNtrip::Remplacer(int index, const Ntrip& profil)
{
    try
    {
        PreparerDossier();
        Sauvegardes::ModifierObjetBinaire(index, profil, Dossier, NomListe);
        // Without this test a missing list would make the chmod fail and log a second, misleading
        // cause.
        if (fs::exists(CheminListe()))
            Restreindre(CheminListe());
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Ntrip] Profil non modifié : ") + e.what());
    }
}

void DepotNtrip::Supprimer(int index)
{
    try
    {
        // Loaded directly and not through ChargerListe(), which turns an unreadable file into an
        // empty list: here the exception skips the save, so the damaged file is not overwritten.
        auto liste = Sauvegardes::ChargerListe<Ntrip>(Dossier, NomListe);
        if (index < 0 || index >= static_cast<int>(liste.size()))
            return;
        liste.erase(liste.begin() + index);
        // Removing index 1 from profiles 0, 1, 2 leaves the old third one at position 1, so its
        // stored index must drop from 2 to 1.
        for (std::size_t i = 0; i < liste.size(); ++i)
            liste[i].index = static_cast<std::int32_t>(i);
        PreparerDossier();
        Sauvegardes::SauvegardeListe(liste, Dossier, NomListe);
        Restreindre(CheminListe());
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Ntrip] Profil non supprimé : ") + e.what());
    }
}

std::optional<Ntrip> DepotNtrip::ChargerParam()
{
    try
    {
        return Sauvegardes::ChargerObjet<Ntrip>(Dossier, NomParam);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Ntrip] Dernier profil illisible : ") + e.what());
        return std::nullopt;
    }
}

void DepotNtrip::SauverParam(const Ntrip& profil)
{
    try
    {
        PreparerDossier();
        Sauvegardes::SauvegardeObjet(profil, Dossier, NomParam, true);
        Restreindre(CheminParam());
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Ntrip] Dernier profil non enregistré : ") + e.what());
    }
}

void DepotNtrip::SupprimerParam()
{
    std::error_code e;
    // This overload reports through e instead of throwing; a file that is already gone is the
    // wanted result, so e is not read.
    fs::remove(CheminParam(), e);
}

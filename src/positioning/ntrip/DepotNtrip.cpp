#include "DepotNtrip.h"

#include "DossierApplication.h"
#include "FichierProprietaire.h"
#include "Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace
{
std::string Chemin(const char* nom)
{
    return (fs::path(DepotNtrip::DossierSauvegardes()) / DepotNtrip::Dossier /
            (std::string(nom) + "_" + Ntrip::DescriptionChamps().Nom() + ".bin"))
        .string();
}

// A list file: an int32 count, then the records. Damage inside a record is absorbed by
// the serializer; a file shorter than its count is an error.
std::vector<Ntrip> Lire(const std::string& chemin, std::size_t maximum)
{
    std::error_code e;
    if (!fs::exists(chemin, e))
        return {};
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree)
        throw ErreurSauvegarde("impossible d'ouvrir " + chemin);
    const std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    LecteurBinaire lecteur(contenu);
    const std::int32_t compte = lecteur.LireInt32();
    std::vector<Ntrip> liste;
    for (std::int32_t i = 0; i < compte && liste.size() < maximum; ++i)
    {
        if (lecteur.Fin())
            throw ErreurSauvegarde("fichier plus court que son compte : " + chemin);
        Ntrip profil;
        BinarySerializer::ReadObject(lecteur, profil);
        liste.push_back(std::move(profil));
    }
    return liste;
}

void Ecrire(const std::string& chemin, const std::vector<Ntrip>& liste)
{
    EcrivainBinaire ecrivain;
    ecrivain.EcrireInt32(static_cast<std::int32_t>(liste.size()));
    for (const auto& profil : liste)
        BinarySerializer::WriteObject(ecrivain, profil);
    const auto& octets = ecrivain.Octets();
    if (!FichierProprietaire::Ecrire(chemin, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size())))
        throw ErreurSauvegarde("impossible d'écrire " + chemin);
}

std::vector<Ntrip> LireListe()
{
    try
    {
        return Lire(DepotNtrip::CheminListe(), static_cast<std::size_t>(-1));
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Ntrip] Liste des profils illisible : ") + e.what());
        return {};
    }
}

void EcrireListe(const std::vector<Ntrip>& liste)
{
    try
    {
        Ecrire(DepotNtrip::CheminListe(), liste);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Ntrip] Liste des profils non enregistrée : ") + e.what());
    }
}
} // namespace

std::string DepotNtrip::DossierSauvegardes() { return (fs::path(DossierApplication::Chemin()) / "Sauvegardes").string(); }

std::string DepotNtrip::CheminListe() { return Chemin(NomListe); }

std::string DepotNtrip::CheminParam() { return Chemin(NomParam); }

std::vector<Ntrip> DepotNtrip::ChargerListe() { return LireListe(); }

void DepotNtrip::Ajouter(const Ntrip& profil)
{
    auto liste = LireListe();
    liste.push_back(profil);
    EcrireListe(liste);
}

void DepotNtrip::Remplacer(int index, const Ntrip& profil)
{
    auto liste = LireListe();
    if (index < 0 || index >= static_cast<int>(liste.size()))
        return;
    liste[static_cast<std::size_t>(index)] = profil;
    EcrireListe(liste);
}

void DepotNtrip::Supprimer(int index)
{
    auto liste = LireListe();
    if (index < 0 || index >= static_cast<int>(liste.size()))
        return;
    liste.erase(liste.begin() + index);
    for (std::size_t i = 0; i < liste.size(); ++i)
        liste[i].index = static_cast<std::int32_t>(i);
    EcrireListe(liste);
}

std::optional<Ntrip> DepotNtrip::ChargerParam()
{
    try
    {
        auto liste = Lire(CheminParam(), 1);
        if (liste.empty())
            return std::nullopt;
        return liste.front();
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
        Ecrire(CheminParam(), {profil});
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Ntrip] Dernier profil non enregistré : ") + e.what());
    }
}

void DepotNtrip::SupprimerParam()
{
    std::error_code e;
    fs::remove(CheminParam(), e);
}

#include "ReglagesMaj.h"

#include "DossierApplication.h"
#include "FichierProprietaire.h"
#include "Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace
{
std::string serveur, fichierCa, codeAcces;

std::string_view Rogner(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\r'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    return v;
}

void DefinirServeur(const std::string& valeur)
{
    // Certificate checks are the only guard of the download list: plain http is refused.
    if (!valeur.empty() && valeur.rfind("https://", 0) != 0)
    {
        Log::Avertissement("[MaJ] Adresse du serveur de mise à jour refusée : seule une adresse https:// est admise");
        serveur.clear();
        return;
    }
    serveur = valeur;
}
} // namespace

std::string ReglagesMaj::CheminParDefaut() { return (fs::path(DossierApplication::Chemin()) / NomFichier).string(); }

bool ReglagesMaj::Charger(const std::string& chemin)
{
    std::error_code e;
    if (!fs::exists(chemin, e))
        return true;
    const auto droits = fs::status(chemin, e).permissions();
    if (!e && (droits & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
    {
        FichierProprietaire::Restreindre(chemin);
        Log::Avertissement("[MaJ] Réglages lisibles par d'autres comptes, droits ramenés au seul propriétaire : " +
                           chemin);
    }
    if (fs::file_size(chemin, e) > TailleMaxFichier || e)
    {
        Log::Erreur("[MaJ] Fichier de réglages illisible ou trop grand : " + chemin);
        return false;
    }
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree)
    {
        Log::Erreur("[MaJ] Fichier de réglages illisible : " + chemin);
        return false;
    }
    const std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    std::string_view reste = contenu;
    int numero = 0;
    while (!reste.empty())
    {
        ++numero;
        const std::size_t fin = reste.find('\n');
        const std::string_view ligne = Rogner(reste.substr(0, fin));
        reste = fin == std::string_view::npos ? std::string_view{} : reste.substr(fin + 1);
        if (ligne.empty() || ligne.front() == '#')
            continue;
        const std::size_t egal = ligne.find('=');
        const std::string_view cle = Rogner(ligne.substr(0, egal));
        const std::string valeur(egal == std::string_view::npos ? std::string_view{} : Rogner(ligne.substr(egal + 1)));
        if (egal == std::string_view::npos)
            Log::Avertissement("[MaJ] Réglage sans \"=\" ignoré, ligne " + std::to_string(numero));
        else if (cle == "serveurMaj")
            DefinirServeur(valeur);
        else if (cle == "caMaj")
            fichierCa = valeur;
        else if (cle == "codeAcces")
            codeAcces = valeur;
        else
            Log::Avertissement("[MaJ] Réglage inconnu ignoré, ligne " + std::to_string(numero));
    }
    return true;
}

const std::string& ReglagesMaj::Serveur() { return serveur; }
const std::string& ReglagesMaj::FichierCa() { return fichierCa; }
const std::string& ReglagesMaj::CodeAcces() { return codeAcces; }

void ReglagesMaj::Definir(const std::string& s, const std::string& ca, const std::string& code)
{
    DefinirServeur(s);
    fichierCa = ca;
    codeAcces = code;
}

void ReglagesMaj::Reinitialiser()
{
    serveur.clear();
    fichierCa.clear();
    codeAcces.clear();
}

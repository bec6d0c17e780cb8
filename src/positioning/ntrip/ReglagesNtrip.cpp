#include "ReglagesNtrip.h"

#include "DossierApplication.h"
#include "Email.h"
#include "FichierProprietaire.h"
#include "Log.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace
{
ReseauxCorrection reseaux;

std::string_view Rogner(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\r'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    return v;
}

std::vector<std::string> Liste(std::string_view v)
{
    std::vector<std::string> liste;
    while (!v.empty())
    {
        const std::size_t virgule = v.find(',');
        const std::string_view element = Rogner(v.substr(0, virgule));
        if (!element.empty())
            liste.emplace_back(element);
        v = virgule == std::string_view::npos ? std::string_view{} : v.substr(virgule + 1);
    }
    return liste;
}
} // namespace

std::string ReglagesNtrip::CheminParDefaut() { return (fs::path(DossierApplication::Chemin()) / NomFichier).string(); }

ReseauxCorrection& ReglagesNtrip::Reseaux() { return reseaux; }

bool ReglagesNtrip::Charger(const std::string& chemin)
{
    std::error_code e;
    if (!fs::exists(chemin, e))
        return true;
    const auto droits = fs::status(chemin, e).permissions();
    if (!e && (droits & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
    {
        // It holds a password: others lose their access before anything is read.
        fs::permissions(chemin, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, e);
        Log::Avertissement("[Ntrip] Réglages lisibles par d'autres comptes, droits ramenés au seul propriétaire : " +
                           chemin);
    }
    if (fs::file_size(chemin, e) > TailleMaxFichier || e)
    {
        Log::Erreur("[Ntrip] Fichier de réglages illisible ou trop grand : " + chemin);
        return false;
    }
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree)
    {
        Log::Erreur("[Ntrip] Fichier de réglages illisible : " + chemin);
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
        if (egal == std::string_view::npos)
        {
            Log::Avertissement("[Ntrip] Réglage sans \"=\" ignoré, ligne " + std::to_string(numero));
            continue;
        }
        const std::string_view cle = Rogner(ligne.substr(0, egal));
        const std::string valeur(Rogner(ligne.substr(egal + 1)));
        if (cle == "smtpServer")
            Email::smtpServer = valeur;
        else if (cle == "smtpPort")
        {
            int port = 0;
            const auto [p, err] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), port);
            if (err == std::errc() && p == valeur.data() + valeur.size() && port > 0 && port <= 65535)
                Email::smtpPort = port;
            else
                Log::Avertissement("[Ntrip] Port SMTP invalide ignoré, ligne " + std::to_string(numero));
        }
        else if (cle == "smtpUser")
            Email::smtpUser = valeur;
        else if (cle == "smtpPassword")
            Email::smtpPassword = valeur;
        else if (cle == "fromEmail")
            Email::fromEmail = valeur;
        else if (cle == "toEmail")
            Email::toEmail = valeur;
        else if (cle == "smtpCaFichier")
            Email::smtpCaFichier = valeur;
        else if (cle == "reseauDomaines")
            reseaux.domainesReseau = Liste(valeur);
        else if (cle == "reseauMaintenance")
            reseaux.hoteMaintenance = valeur;
        else if (cle == "reseauSecond")
            reseaux.domaineSecondReseau = valeur;
        else if (cle == "reseauPrefixe")
            reseaux.prefixeHote = valeur;
        else
            Log::Avertissement("[Ntrip] Réglage inconnu ignoré, ligne " + std::to_string(numero));
    }
    return true;
}

bool ReglagesNtrip::Enregistrer(const std::string& chemin)
{
    std::string domaines;
    for (const auto& d : reseaux.domainesReseau)
        domaines += (domaines.empty() ? "" : ",") + d;
    const std::string contenu = "smtpServer=" + Email::smtpServer + "\nsmtpPort=" + std::to_string(Email::smtpPort) +
                                "\nsmtpUser=" + Email::smtpUser + "\nsmtpPassword=" + Email::smtpPassword +
                                "\nfromEmail=" + Email::fromEmail + "\ntoEmail=" + Email::toEmail +
                                "\nsmtpCaFichier=" + Email::smtpCaFichier + "\nreseauDomaines=" + domaines +
                                "\nreseauMaintenance=" + reseaux.hoteMaintenance + "\nreseauSecond=" +
                                reseaux.domaineSecondReseau + "\nreseauPrefixe=" + reseaux.prefixeHote + "\n";
    const bool ok = FichierProprietaire::Ecrire(chemin, contenu);
    if (!ok)
        Log::Erreur("[Ntrip] Réglages impossibles à écrire : " + chemin);
    return ok;
}

void ReglagesNtrip::Reinitialiser()
{
    reseaux = ReseauxCorrection{};
    Email::Reinitialiser();
}

/*
 * Moves the mail and correction network settings between a key=value file and memory. Loading
 * hands the pairs found in the file to Appliquer, which stores them in Email's static fields or in
 * the single network record of this file. Saving writes the same keys back from those two places.
 * Both work on state shared by the whole program, so a change made through Reseaux() is what the
 * next save writes.
 */
#include "ReglagesNtrip.h"

#include "DossierApplication.h"
#include "Email.h"
#include "FichierProprietaire.h"
#include "Log.h"

#include <charconv>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
ReseauxCorrection reseaux;

// Splits on commas and drops empty elements: "a,,b," gives a and b.
std::vector<std::string> Liste(std::string_view v)
{
    std::vector<std::string> liste;
    while (!v.empty())
    {
        const std::size_t virgule = v.find(',');
        const std::string_view element = FichierProprietaire::Rogner(v.substr(0, virgule));
        if (!element.empty())
            liste.emplace_back(element);
        // Without a further comma the rest becomes empty, which ends the loop.
        v = virgule == std::string_view::npos ? std::string_view{} : v.substr(virgule + 1);
    }
    return liste;
}

// One line of the settings file; false for a key this file does not know.
bool Appliquer(std::string_view cle, const std::string& valeur, int numero)
{
    if (cle == "smtpServer")
        Email::smtpServer = valeur;
    else if (cle == "smtpPort")
    {
        int port = 0;
        // The whole value must be a number from 1 to 65535: "587x" and "70000" are both refused,
        // and the previous port stays. The warning gives the line number, not the value.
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
        return false;
    // Also reached for a refused port, since its key is known.
    return true;
}
} // namespace

std::string ReglagesNtrip::CheminParDefaut() { return (fs::path(DossierApplication::Chemin()) / NomFichier).string(); }

ReseauxCorrection& ReglagesNtrip::Reseaux() { return reseaux; }

// Nothing is reset beforehand: a key absent from the file keeps its current value.
bool ReglagesNtrip::Charger(const std::string& chemin)
{
    return FichierProprietaire::LireReglages(chemin, "Ntrip", TailleMaxFichier, Appliquer);
}

// The keys must match those in Appliquer; a new setting has to be added in both places to survive
// a save and a reload.
bool ReglagesNtrip::Enregistrer(const std::string& chemin)
{
    std::string domaines;
    // The comma goes before all but the first domain, giving "a,b", the form Liste splits again.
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
    // Assigns into the same object, so references obtained from Reseaux() stay valid and see the
    // emptied values.
    reseaux = ReseauxCorrection{};
    Email::Reinitialiser();
}

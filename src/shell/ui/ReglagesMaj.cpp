/*
 * Keeps the update settings in three strings shared by the whole process, filled from the settings
 * file or directly through Definir. Both ways pass the address through DefinirServeur, so the
 * https rule holds whichever is used. The getters return references to these strings, so a
 * reference kept by a caller shows later changes.
 */
#include "ReglagesMaj.h"

#include "DossierApplication.h"
#include "FichierProprietaire.h"
#include "Log.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
std::string serveur, fichierCa, codeAcces;

void DefinirServeur(const std::string& valeur)
{
    // Certificate checks are the only guard of the download list: plain http is refused.
    if (!valeur.empty() && valeur.rfind("https://", 0) != 0)
    {
        // The message leaves out the refused value, and the earlier address is cleared too, so a
        // refusal never leaves the old server in use.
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
    return FichierProprietaire::LireReglages(chemin, "MaJ", TailleMaxFichier,
                                             [](std::string_view cle, const std::string& valeur, int) {
                                                 // Keys must match exactly; another key returns false
                                                 // to the reader. Only the key given is assigned, and
                                                 // nothing here clears the others first.
                                                 if (cle == "serveurMaj")
                                                     DefinirServeur(valeur);
                                                 else if (cle == "caMaj")
                                                     fichierCa = valeur;
                                                 else if (cle == "codeAcces")
                                                     codeAcces = valeur;
                                                 else
                                                     return false;
                                                 return true;
                                             });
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

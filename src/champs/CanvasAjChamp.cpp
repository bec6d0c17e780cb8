#include "CanvasAjChamp.h"

#include "ArborescenceChamp.h"
#include "CanvasChamps.h"
#include "Champ.h"
#include "CheminsSauvegarde.h"
#include "GestionnaireFichiers.h"
#include "Log.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"

#include <filesystem>

namespace
{
bool DossierChampExiste(const std::string& nom)
{
    const auto chemin = CheminsSauvegarde::Dossier(ArborescenceChamp::DossierChamp(nom));
    std::error_code erreur;
    return chemin && std::filesystem::is_directory(*chemin, erreur);
}

void Alerter(const std::string& texte)
{
    const auto& alerte = CanvasChamps::Liens().alerte;
    if (alerte)
        alerte("Attention !", texte);
    else
        Log::Avertissement("[Champs] " + texte);
}
} // namespace

bool CanvasAjChamp::SauvegardeModifChamp(const std::shared_ptr<Champ>& champ, const std::string& ancienNom,
                                         bool modifier)
{
    if (!champ)
        return false;
    const std::string& nom = champ->nom;
    // The name becomes a folder under "Champs": a path in it would reach outside the field's
    // own folder, so it is refused here whatever the caller checked.
    if (!ArborescenceChamp::NomValide(nom) || (modifier && !ArborescenceChamp::NomValide(ancienNom)))
    {
        Log::Avertissement("[Champs] Nom de champ refusé : \"" + nom + "\" (ancien nom \"" + ancienNom + "\")");
        return false;
    }

    const std::string dossier = ArborescenceChamp::DossierChamp(nom);
    if (!modifier)
    {
        if (DossierChampExiste(nom))
        {
            Alerter(TexteChampExistant);
            return false;
        }
        SauvegardesBinaireGenerique::SauvegardeObjet(*champ, dossier, nom, true);
        return true;
    }

    // Never replace the record of another field.
    if (nom != ancienNom && DossierChampExiste(nom))
    {
        Log::Avertissement("[Champs] Un autre champ porte déjà le nom " + nom);
        return false;
    }
    GestionnaireFichiers::RenommerDossier(ArborescenceChamp::DossierChamp(ancienNom), dossier);
    // Written before the old file goes: a failed write must leave the field's record on disk.
    // Under the same name the atomic rewrite replaces it, so there is nothing to delete.
    SauvegardesBinaireGenerique::SauvegardeObjet(*champ, dossier, nom, true);
    if (nom != ancienNom)
        SauvegardesBinaire::SupprimerFichier(dossier, ancienNom + "_Champ.bin");
    const auto& actif = CanvasChamps::ChampActif();
    if (actif && actif->nom == ancienNom)
        CanvasChamps::ChampActif(champ);
    return true;
}

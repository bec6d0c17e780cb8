#pragma once
#include "Abonnes.h"
#include "Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Champ;
class Tache;

// The tasks page: the tasks of the active field, the active task and its copy TacheParam, and
// saving the painted coverage into a task with its thumbnail.
class LogiqueCanvasGestionTaches
{
public:
    static constexpr const char* TexteNomInvalide = "Le nom du nouveau travail n'est pas valide.";
    static constexpr const char* TexteNomExistant = "Une tâche du même nom existe déjà.";
    static constexpr const char* TexteAucunTravail =
        "Aucun travail n'est sélectionner.\r\nVoulez-vous crée une nouvelle tâche ?";

    struct Ligne
    {
        std::string dossier; // the folder under Taches the row was listed from
        std::shared_ptr<Tache> tache;
        std::string image;
        bool surbrillance = false;
        bool actif = false;
    };

    LogiqueCanvasGestionTaches();
    ~LogiqueCanvasGestionTaches();

    void ChargerDernierreTache(const std::shared_ptr<Champ>& champ);
    // Closes the active task and erases the painting; viderFichiersLive false keeps the
    // field's live coverage files (a field switch).
    void FermerTache(bool viderFichiersLive = true);
    // Saves the current coverage and pose into the task (none: the selected task).
    void SauvTachePeinture(const std::shared_ptr<Tache>& tache = nullptr);
    void OnEcraserTravail(bool fermeture);
    void NouvelleTache();
    void PageAffichee();
    void ChargerTaches();
    void AfficherInfosTravail(const std::shared_ptr<Tache>& tache);
    std::string AfficherInfoLimite(const std::shared_ptr<Champ>& champ, const std::shared_ptr<Tache>& tache);
    void ActiverTache();
    void SelectTravailEnSurbrillance(const std::shared_ptr<Tache>& tache, bool surbrillance, bool actif);
    void OnValiderClick();
    void OnClickModifierTache();
    void OnNouveauTravailClick();
    void OnClickSupprimer();
    void Appuyer(int indexLigne);

    // The dialog's validation: a new task, or the rename of `aRenommer` from ancienNom.
    // False (dialog left open) when the name is refused.
    bool AjoutNouveauTravail(const std::string& nom);
    bool RenommerTache(const std::shared_ptr<Tache>& tache, const std::string& ancienNom, const std::string& nom);

    const std::vector<Ligne>& Lignes() const { return lignes_; }
    const std::shared_ptr<Tache>& TacheSelect() const { return tacheSelect_; }
    const std::shared_ptr<Champ>& ChampTaches() const { return champ_; }
    // The field whose tasks are shown and saved (the saves page sets the active one first).
    void ChampTaches(std::shared_ptr<Champ> champ) { champ_ = std::move(champ); }
    bool ModeSuppr() const { return modeSuppr_; }
    const std::string& TextNomTache() const { return textNomTache_; }
    const std::string& TextDebutTache() const { return textDebutTache_; }
    const std::string& TextTempsTotalTache() const { return textTempsTotalTache_; }
    const std::string& TextSurfaceTotalTache() const { return textSurfaceTotalTache_; }
    const std::string& TextSurfaceTravaille() const { return textSurfaceTravaille_; }
    const std::string& TextPourcentageTravail() const { return textPourcentageTravail_; }
    const std::string& ImageChamp() const { return imageChamp_; }

    Abonnes changement;
    // Closes the boundaries-and-tasks container and the lines container.
    std::function<void()> desactiverCanvas;
    // Shows the add dialog: new mode (false) or rename of the task (true).
    std::function<void(bool modifier, const std::shared_ptr<Tache>&)> ouvrirDialogue;

private:
    Routine SauvegarderTache(std::shared_ptr<Tache> tache, bool fermeture);
    Routine MessageAlerteSelection();
    Routine OnSupprimerTravail();
    void LancerQuestionSelection();
    void Notifier();
    void PlacerVehicule(const Tache& tache) const;
    void EcrireTacheParam(const Tache& tache) const;
    bool NomDejaPris(const std::string& nom) const;

    std::shared_ptr<Champ> champ_;
    std::shared_ptr<Tache> tacheSelect_;
    std::string dossierSelect_;
    bool modeSuppr_ = false;
    std::vector<Ligne> lignes_;
    std::string textNomTache_, textDebutTache_, textTempsTotalTache_, textSurfaceTotalTache_, textSurfaceTravaille_,
        textPourcentageTravail_, imageChamp_;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id question_ = 0;
};

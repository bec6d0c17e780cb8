#pragma once
#include "Abonnes.h"
#include "Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Champ;

// The fields page: the list of stored fields with their boundary picture and area, and the
// selection, activation, editing and deletion of a field. Plain state the screen shows.
class LogiqueCanvasChamps
{
public:
    static constexpr const char* TexteAucunChamp = "Aucun champ sélectionné.";
    static constexpr const char* TexteAucuneSelection = "Aucune champ n'est sélectionner.";
    static constexpr const char* TexteChampActifNonSupprimable = "Le champ actif ne peut pas être supprimé.";

    struct Ligne
    {
        // The folder under "Champs" the row was listed from; every file operation uses it.
        std::string dossier;
        std::shared_ptr<Champ> champ;
        // Full path of the boundary picture; empty for the default picture.
        std::string image;
        bool surbrillance = false;
        bool actif = false;
    };

    LogiqueCanvasChamps();
    ~LogiqueCanvasChamps();

    void Initialisation();
    void RecupListeChamps();
    void SelectChampEnSurbrillance(const std::string& nom, bool surbrillance, std::optional<bool> actif = std::nullopt);
    void AfficherInfosChamp(int indexLigne);
    // Picture path of a field's boundary (empty: default); the boundary's area replaces the
    // field's in memory.
    static std::string AfficherInfoLimite(Champ& champ, const std::string& dossier);
    // A row's short press.
    void Appuyer(int indexLigne);

    void OnValiderCklick();
    void OnModifierChamp();
    void AffCanvasAjouterChamp();
    void OnClickRetour(bool valide);
    void ReinitialiserChamp();
    void MessageAlerteSelection();
    // The delete button: starts the question routine.
    void OnClickSupprimer();

    // The active-field label and the row marking, after an activation.
    void AfficherChampActif(const std::string& texte, const std::shared_ptr<Champ>& champ);

    const std::vector<Ligne>& Lignes() const { return lignes_; }
    const std::shared_ptr<Champ>& ChampSelect() const { return champSelect_; }
    const std::string& TextNom() const { return textNom_; }
    const std::string& TextSurface() const { return textSurface_; }
    const std::string& Image() const { return image_; }
    const std::string& TextNomChamp() const { return textNomChamp_; }
    bool Visible() const { return visible_; }
    void Visible(bool v);

    // Filled by the screen side.
    Abonnes changement;
    std::function<void()> afficherMenuDemarrage; // MenuDemarrage.OnActiveMenu
    std::function<void(const std::shared_ptr<Champ>&)> ouvrirDialogueEdition;
    std::function<void()> ouvrirDialogueNouveau;

private:
    Routine SuppressionOutil();
    void Notifier();
    int IndexSelect() const;

    std::vector<Ligne> lignes_;
    std::shared_ptr<Champ> champSelect_;
    std::string dossierSelect_;
    std::string textNom_, textSurface_, image_, textNomChamp_;
    bool visible_ = false;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id question_ = 0;
};

#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What a wizard page shows, as plain data the page layout draws.
struct ChoixAssistant
{
    std::string libelle;
    std::string image;
    bool marque = false;
    bool actif = true; // can be pressed
    bool grise = false; // the picture is tinted grey
};

struct ChampAssistant
{
    std::string libelle;
    std::string texte;
};

struct LigneResume
{
    std::string texte;
    int page = -1; // page opened by pressing the line; -1: none
};

struct ContenuPage
{
    std::vector<ChoixAssistant> choix;
    int choixParLigne = 4;
    std::vector<ChampAssistant> champs;
    std::vector<ChoixAssistant> boutonsCote;
    bool curseur = false;
    double curseurMin = 0.0, curseurMax = 100.0, curseurValeur = 0.0;
    std::string texteCurseur;
    std::vector<LigneResume> lignesResume;
    std::string imageResume;
    int pageImageResume = -1;
    // The page's own heading (protocol pages), distinct from the wizard title.
    std::string titrePage;
};

// The navigation shared by the vehicle and implement wizards: one page shown at a time out of
// a container of pages followed by one overlay layer (the dotted guide line), a title, the Next
// and validate buttons, the measurement banner and the preview's requests. The page rules live
// in the subclasses; everything here runs on the main thread.
class AssistantPages
{
public:
    enum class ActionValider { Aucune, Sauvegarder, RetourResume };

    explicit AssistantPages(std::vector<std::string> titres);
    virtual ~AssistantPages() = default;

    // The container: every page, then the overlay layer.
    int NombreEnfants() const { return static_cast<int>(titres_.size()) + 1; }
    int IndexResume() const { return NombreEnfants() - 2; }

    int CanvasActuel() const { return canvasActuel_; }
    void CanvasActuel(int index) { canvasActuel_ = index; }
    bool ModifResume() const { return modifResume_; }
    void ModifResume(bool etat) { modifResume_ = etat; }
    bool Ouvert() const { return ouvert_; }
    bool PageVisible(int index) const;

    std::string Titre() const;
    void ActualiserTitre() { titreAffiche_ = Titre(); }
    const std::string& TitreAffiche() const { return titreAffiche_; }

    // Hides the page shown, moves by `direction`, shows the page there (its entry steps run) and
    // sets the title it names; an index with no page shows nothing.
    void ChangerCanvas(int direction);
    void Suivant();
    void Precedent();
    // The validate button of the page shown.
    void Valider();

    bool BoutonSuivant() const { return boutonSuivant_; }
    void ActiveBtn(bool etat) { boutonSuivant_ = etat; }
    bool BoutonValider() const { return actionValider_ != ActionValider::Aucune; }
    ActionValider ActionDuBoutonValider() const { return actionValider_; }
    bool LignePointilles() const { return lignePointilles_; }
    void ActivationLignePointiller(bool etat) { lignePointilles_ = etat; }
    bool Banniere() const { return banniere_; }
    const std::string& TexteBanniere() const { return texteBanniere_; }
    void ActivationMessageAvertissementMesure(bool etat) { banniere_ = etat; }
    void ModifierMessageAvertissement(const std::string& texte) { texteBanniere_ = texte; }

    // Preview: on or off, the last view the camera was sent to, the dimension line drawn.
    bool Apercu() const { return apercu_; }
    int Vue() const { return vue_; }
    int NombreDeplacements() const { return deplacements_; }
    // Raised at every turning on: the preview is made anew at the picture's size then.
    int GenerationApercu() const { return generation_; }
    const std::string& LigneCote() const { return ligneCote_; }

    const ContenuPage& Contenu() const { return contenu_; }

    // Page actions from the layout; each page ignores what it does not have.
    virtual void Choisir(int) {}
    virtual void ChampModifie(int, const std::string&) {}
    virtual void ChampTermine(int, const std::string&) {}
    virtual void BoutonCote(int) {}
    virtual void Curseur(double) {}
    // A summary line or picture pressed: opens its page in summary-edit mode.
    void Raccourci(int page);
    // The summary's cancel: nothing is written.
    void Annuler() { Fermer(); }

    // Something the layout shows changed.
    std::function<void()> changement;

protected:
    // Shows the wizard on page `page` (0 for the first one); the record is already held.
    void Ouvrir(int page);
    // Hides the wizard: pages hidden last first, record dropped, index 0, summary edit off.
    void Fermer();
    // The page's validate button: hidden outside the modify and summary-edit modes.
    void RegleValider(bool modifier);
    void MasquerValider() { actionValider_ = ActionValider::Aucune; }

    // Page-building helpers both wizards use alike.
    static ChoixAssistant Bouton(const char* libelle);
    static bool DansListe(int index, std::size_t taille)
    {
        return index >= 0 && static_cast<std::size_t>(index) < taille;
    }
    // Marks the entry at `index` only; any other index clears every mark.
    static void Marquer(std::vector<ChoixAssistant>& liste, int index);
    // The tablet's number format when one is bound, else the shortest exact decimal.
    static std::string FormatNombre(const std::function<std::string(double)>& format, double v);

    void ActivationDesactivationCamera(bool etat)
    {
        apercu_ = etat;
        if (etat)
            ++generation_;
    }
    void DeplacementCamera(int vue) { vue_ = vue; ++deplacements_; }
    void AfficherLigneCote(const std::string& clef) { ligneCote_ = clef; }
    void EffacerLigneCote() { ligneCote_.clear(); }
    void Changement();

    virtual void Entree(int page) = 0;
    virtual void Sortie(int page) = 0;
    // Save from the page shown (modify mode) or from the summary; false keeps the wizard open.
    virtual bool Sauvegarder(bool depuisResume) = 0;
    virtual void Ferme() = 0;
    virtual bool Modifier() const = 0;
    virtual bool AvecRecord() const = 0;

    ContenuPage contenu_;

private:
    void MontrerPage(int index);
    void CacherPage(int index);

    std::vector<std::string> titres_;
    std::vector<bool> visibles_;
    int canvasActuel_ = 0;
    bool modifResume_ = false;
    bool ouvert_ = false;
    std::string titreAffiche_;
    bool boutonSuivant_ = false;
    ActionValider actionValider_ = ActionValider::Aucune;
    bool lignePointilles_ = false;
    bool banniere_ = false;
    std::string texteBanniere_;
    bool apercu_ = false;
    int vue_ = -1;
    int deplacements_ = 0;
    int generation_ = 0;
    std::string ligneCote_;
};

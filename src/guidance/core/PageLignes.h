#pragma once
#include "CanvasLignes.h"
#include "InterfacesLignes.h"
#include "LignesChemin.h"
#include "LignesCourbe.h"
#include "LignesDroite.h"
#include "Routine.h"
#include "StockageValeursDivers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Champ;
class PageLignes;

// The lines/headlands tab container: which tab draws, which list kind was asked for, which
// tab button is lit. Tab 0 is the lines page "CanvasLignesAB", tab 1 the headlands page.
class OngletsLignes
{
public:
    static constexpr const char* OngletLignes = "CanvasLignesAB";
    static constexpr const char* OngletTourniere = "CanvasTourniere";
    enum Bouton : int { aucun = -1, boutonLigneDroite = 0, boutonLigneCourbe = 1, boutonTourniere = 2 };

    PageLignes* page = nullptr;
    // Headlands page shown (its own refresh), filled by the headlands issue; empty: none.
    std::function<void()> activerTourniere;

    bool visible = false;
    std::string ongletActif;
    bool clickBtnLignesDroite = true;
    int boutonSelectionne = aucun;
    std::function<void()> changement;

    void ActiveCanvasLignes(bool chargerLignesDroite);
    void ActiveCanvasTourniere() { ActiveMenuOnglet(OngletTourniere); }
    void ActiveMenuOnglet(const std::string& nomEnfant);
    // Hides the container and every tab; showing it again is the caller's.
    void DesactiveCanvas();
    void ActiverDessin();

private:
    void Changer() const
    {
        if (changement)
            changement();
    }
};

// The naming dialog: names a new line and its border side and stores it, or renames a saved
// one in place.
class SauvegardeLignes
{
public:
    PageLignes* page = nullptr;
    bool visible = false;
    bool ModeModifier = false;
    std::shared_ptr<LigneDroite> LigneDroiteEditee;
    std::shared_ptr<LigneC> LigneCourbeEditee;
    // Place of the edited record in its list file.
    int indexEdite = -1;
    std::string bordure = "bordure";
    std::string ancienNom;
    std::string inputNomLigne;
    bool sauvegardeTerminee = true;
    std::function<void()> changement;

    void Afficher();
    void Fermer();
    void ChoisirBordure(const std::string& cote);
    void Valider();
    // Left / right button marked: 0, 1, or -1 before any choice.
    int BoutonMarque() const { return bordure == "gauche" ? 0 : (bordure == "droite" ? 1 : -1); }

private:
    void Changer() const
    {
        if (changement)
            changement();
    }
};

// The save/delete dialog of the left menu: saves or deletes the active line and/or the task's
// coverage. The task half calls hooks the field pages fill; empty ones do nothing.
class SauvegardesSuppression
{
public:
    PageLignes* page = nullptr;
    OngletsLignes* onglets = nullptr;
    bool visible = false;
    bool sauvegardes = true;
    bool interrupteurLignes = false;
    bool interrupteurTaches = false;
    bool tachesVisible = true;
    std::string textTitre;
    std::string textMsg;

    // Painted coverage present (empty: none).
    std::function<bool()> peintureEnCours;
    // CanvasGestionTaches.OnEcraserTravail(false) on the active field.
    std::function<void()> sauvegarderTaches;
    // Peinture.SuppressionPeinture and the live coverage files deleted.
    std::function<void()> supprimerTaches;
    std::function<void()> changement;

    void OnClickSauvegardes();
    void OnClickSupprimer();
    void Annuler();
    void Valider();

private:
    void Montrer();
    void Message(const std::string& texte);
    void Changer() const
    {
        if (changement)
            changement();
    }
};

// The lines page: making straight lines, curves and paths, the A and B markers, the shift
// panel, clearing, saving, loading and the last-used line, the saved-line list, shifting and
// recentring. One exists, from launch to exit; its routines go on while it is hidden. The
// shared guidance state stays in CanvasLignes.
class PageLignes
{
public:
    enum class CoterLigne : int { Gauche = 0, Droite = 1 };
    enum class TypeDeLigne : int { LigneDroite = 0, LigneEnCourbe = 1 };
    enum class Genre : int { droite = 0, courbe = 1, chemin = 2 };

    static constexpr double maxDistanceDecalage = 500.0;
    static constexpr double minDistanceDecalage = 0.0;
    static constexpr const char* Titre = "Attention !";

    // One row of the saved-line list.
    struct Rang
    {
        std::shared_ptr<LigneDroite> droite;
        std::shared_ptr<LigneC> courbe;
        int indexFichier = -1;
        bool surbrillance = false;
        std::string etat;
        const std::string& Nom() const { return droite ? droite->nom : courbe->nom; }
    };

    struct Liens
    {
        IDialoguesLignes* dialogues = nullptr;
        IObjetsLignes* objets = nullptr;
        const IFormatNombres* format = nullptr;
        // The bottom-menu animation, backwards when true; empty: none.
        std::function<void(bool reverse)> animationMenuBas;
        // CanvasTourniere.SupprimerTourniere; empty: none.
        std::function<void(bool, bool)> supprimerTourniere;
        // Steering, a layer above: AutoGuidage.Autoguidage = false, AngleProchainVirage = 0.
        std::function<void()> couperAutoguidage;
        std::function<void()> angleProchainVirageAZero;
    };

    PageLignes(IAfficheurDeLignes* affichage, Liens liens);
    ~PageLignes();
    PageLignes(const PageLignes&) = delete;
    PageLignes& operator=(const PageLignes&) = delete;

    OngletsLignes onglets;
    SauvegardeLignes sauvegardeLignes;
    SauvegardesSuppression sauvegardesSuppression;

    // Raised after every change the screen shows.
    std::function<void()> changement;

    // --- Buttons ---
    void NouvelleLigne(Genre genre);
    void BoutonA();
    void BoutonB();
    void PlayPause();
    void BoutonValider() { routines_.Demarrer(ValiderLigneSelect(false)); }
    void BoutonSupprimer();
    void BoutonSauvegarder() { SauvegarderLigne(true, true); }
    void BoutonAnnuler() { SupprimerLesLignes(true, true); }
    void BoutonModifier();
    void BoutonDecalageGauche();
    void BoutonDecalageDroite();
    void BoutonRecentrage();
    // A row pressed.
    void AppuiRang(std::size_t index);

    // --- Operations other subsystems call ---
    void SupprimerLesLignes(bool jouerAnnimation, bool supprimerDerniereLigne);
    // Starts the save routine; the result tells when it has ended.
    std::function<bool()> SauvegarderLigne(bool typeLigneManuel, bool forcerSauvegardeBtn);
    void ChargerDernierreLigneUtiliser(const std::shared_ptr<Champ>& champ);
    // The page refresh: the active field's list of the kind shown.
    void Rafraichir();
    // Every frame, shown or not.
    void Frame();

    // --- List ---
    void ChargerLignes();
    void AfficherInfosLignes(const Rang& rang);
    void AfficherInfosLignesCourbes(const Rang& rang);
    void SelectLigneDroiteEnSurbrillance(const std::shared_ptr<LigneDroite>& ligne, bool surbrillance, bool actif);
    void SelectLigneCourbeEnSurbrillance(const std::shared_ptr<LigneC>& ligne, bool surbrillance, bool actif);
    Routine ValiderLigneSelect(bool forcerLigne);
    void DemarrerValidation(bool forcerLigne) { routines_.Demarrer(ValiderLigneSelect(forcerLigne)); }

    // --- Shifts ---
    void DecalageLigneDroite(CoterLigne coter, bool decalageAuto);
    void DecalageLigneCourbe(CoterLigne coter, bool decalageAuto);
    void DecalageLigneDroiteLimite(const LigneDroite& ligne);
    void DecalageLigneCourbeLimite(const LigneC& ligne);
    void RecentrageLigneDroite();
    void RecentrageLigneCourbe();
    void StockageValeurInputDecalageLigne(const std::string& texte);

    // --- What the screen shows ---
    bool panneauAB = false;
    bool btnA = false;
    bool btnB = false;
    bool btnPause = false;
    int imagePause = 0;
    bool panneauDecalage = false;
    std::optional<TypeDeLigne> typeDecalage;
    std::string textNomLignePrincipal = "Aucune ligne";
    std::string textDistanceDeclageLigne;
    std::string inputDecalageLigne = "0";
    bool chargerLesLignesDroite = true;
    std::vector<Rang> rangs;

    // --- Page state ---
    std::shared_ptr<LignesDroite> lignesDroite;
    std::shared_ptr<LignesCourbe> lignesCourbe;
    std::shared_ptr<LignesChemin> lignesChemin;
    std::shared_ptr<LigneDroite> ligneDroiteSelect;
    std::shared_ptr<LigneC> ligneCourbeSelect;
    std::shared_ptr<LigneChemin> ligneCheminSelect;
    // Place in the list file of the selection, -1 when it was not taken from the list.
    int indexSelect = -1;
    std::shared_ptr<Champ> champ;
    std::optional<StockageValeursDivers> stockageValeursDivers;
    double distanceDecalageLigne = 0.0;
    // Offset (m) of the active curve's passes from its recorded points set by the last
    // recentring; the manual shifts add up on top of it.
    double decalageRecentrage = 0.0;

    const IFormatNombres& Format() const { return liens_.format ? *liens_.format : formatC_; }
    IAfficheurDeLignes* Affichage() const { return affichage_; }
    // The display is the scene's: it may come after the page.
    void Affichage(IAfficheurDeLignes* affichage) { affichage_ = affichage; }
    GestionnaireRoutines& Routines() { return routines_; }

    // Folders of a field's saved lines.
    static std::string DossierDroites(const std::string& nomChamp);
    static std::string DossierCourbes(const std::string& nomChamp);
    // Whether another record of that list already bears this name.
    bool NomPris(bool droite, const std::string& nom, int indexIgnore) const;
    void ModifDistanceDecalLigne(double metres);
    void Alerte(const std::string& texte);
    void Changer() const
    {
        if (changement)
            changement();
    }

private:
    Routine NouvelleLigneRoutine(Genre genre);
    Routine RoutineSauvegarde(bool typeLigneManuel, bool forcerSauvegardeBtn, std::shared_ptr<bool> fini);
    Routine RoutineSuppression();
    Routine ValidationDifferee();
    void CommencerLigne(Genre genre);
    void ButtonDecalageLigne(bool actif, std::optional<TypeDeLigne> typeLigne);
    void SauvegarderDerniereLigneUtiliser();
    void ChargerLaLigneSelectionner();
    void ChargerLignesDroite(const std::shared_ptr<LigneDroite>& ligne);
    void ChargerLignesCourbe(const std::shared_ptr<LigneC>& ligne);
    void ArreterEnregistrement();
    void JouerAnnimationMenuLatBas(bool reverse);
    void PlacerMarqueur(const char* nom, const Vector3d& p);
    // The curve or path set being recorded; none for a straight line.
    EnregistrementLigne* EnregistrementEnCours() const;
    void Decaler(CoterLigne coter);
    // The typed step in metres; none when it does not read or a manual step is out of bounds.
    std::optional<double> LireDecalage(bool decalageAuto);
    // The signed shift in metres to the right of the line; moves the total, the label and the
    // stored step as a manual or border shift wants.
    double DecalageSigne(CoterLigne coter, bool decalageAuto, double metres, const Vector3d& direction, bool totalAuto);
    // The side a loaded line moves to so that the implement's edge follows its border; none: it stays.
    std::optional<CoterLigne> CoterBordure(double largeur, const std::string& bordure);
    void ArmerDroite(const Vector3d& a, const Vector3d& b);
    void ArmerCourbe(const std::shared_ptr<LigneC>& r, const std::vector<Vector3d>& extension);
    // The curve set registered, marked `bout` points in from each end of `trace`, armed.
    void MettreEnServiceCourbe(const std::vector<Vector3d>& trace, std::size_t bout);

    // One path for both kinds of saved line (LigneDroite, LigneC).
    template <class T>
    void ChargerLigne(const std::shared_ptr<T>& ligne);
    template <class T>
    void ActiverNouvelleLigne(const std::shared_ptr<T>& r);
    template <class T>
    void EcrireDerniereLigne(const T& ligne);
    template <class T>
    void ListerRangs();
    template <class T>
    void AfficherInfos(const Rang& rang);
    template <class T>
    void Surbrillance(const std::shared_ptr<T>& ligne, bool surbrillance, bool actif);

    IAfficheurDeLignes* affichage_;
    Liens liens_;
    FormatNombresC formatC_;
    Genre genreEnCours_ = Genre::droite;
    GestionnaireRoutines::Id routineEnregistrement_ = 0;
    // Declared last: routines die first, before the state they work on.
    GestionnaireRoutines routines_;
};

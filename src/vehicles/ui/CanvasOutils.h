#pragma once
#include "PageEnregistrements.h"
#include "Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Outil;

struct DetailsOutil
{
    std::string nom;
    std::string type = "Type :";
    std::string marque = "Marque : ";
    std::string modele = "Modèle : ";
    std::string largeur = "Largeur : ";
    std::string largeurTravail;
    std::string troncon = "Tronçon : ";
    std::string chevauchement = "Chevauchemnt ";
    std::string protocole = "Protocole";
    std::string anticipationOuverture = "Anticipation ouverture : ";
    std::string anticipationFermeture = "Anticipation fermeture : ";
    std::string cheminImage;
    bool modificationLiee = false;
    bool peintureAvecAutoguidage = false;
};

// The implements tab: the list of stored implements, the details of the tapped one, the
// wizard, deletion, validation against the current guidance line, and the active implement
// read by every subsystem. Class-level, main thread only; plain C++ so that the plain layers
// above can read the active implement. The page's QML binds to PageVehiculesEtOutils.
class CanvasOutils : public PageEnregistrements<CanvasOutils, Outil>
{
public:
    CanvasOutils() = delete;

    static constexpr const char* TitreAlerte = "Attention !";
    static constexpr const char* TexteAucunSelectionne = "Aucun outil sélectionné.";
    static constexpr const char* TexteActif = "ACTIF";
    static constexpr int BoutonMenu = 2;
    // Wizard pages opened by the ten shortcut buttons of the details panel, by position.
    static constexpr std::array<int, 10> PagesRaccourcis{0, 4, 6, 6, 6, 6, 9, 5, 10, 10};
    // The wizard's page container when its count is not known (13 children: last page 11).
    static constexpr int NombrePagesAssistantDefaut = 13;

    // What the tab reaches in the other subsystems and pages; empty slots do nothing.
    struct Liens
    {
        // ControleDeSections.InitSectionOutil on the vehicle object.
        std::function<void(const std::shared_ptr<Outil>&)> initSectionOutil;
        // AnimationMenuLatScript.SetBtnImage(picture, label, button).
        std::function<void(const std::string& cheminImage, const std::string& texte, int bouton)> setBtnImage;
        // CanvasSections.DesactiveSection then CanvasSections.InitSections.
        std::function<void()> desactiveSection;
        std::function<void()> initSections;
        std::function<void(const std::string& titre, const std::string& texte)> alerte;
        // Yes/no question: returns the poll of its answer (0 pending, 1 yes, -1 no); none: no.
        std::function<std::function<int()>(const std::string& titre, const std::string& texte)> question;
        std::function<void(const std::shared_ptr<Outil>&, int page)> ouvrirAssistant;
        std::function<int()> nombrePagesAssistant;
        std::function<void()> desactiveCanvas;
        // Lines page: CanvasLignes.LigneValide; whether the active curve (else the active
        // straight line) exists unsaved; SauvegarderLigne(false, false), returning the poll
        // of its end; SupprimerLesLignes(true, true).
        std::function<bool()> ligneValide;
        std::function<bool()> ligneNonSauvee;
        std::function<std::function<bool()>()> sauvegarderLigne;
        std::function<void()> supprimerLesLignes;
        std::function<void()> changement;
    };

    struct Ligne
    {
        std::shared_ptr<Outil> outil;
        int indexOutil = 0;
    };

    using Details = DetailsOutil;

    static const std::shared_ptr<Outil>& OutilActif() { return outilActif; }
    static void OutilActif(std::shared_ptr<Outil> outil) { outilActif = std::move(outil); }
    static inline std::shared_ptr<Outil> outilActif;

    static void PageAffichee();
    static void PageMasquee();
    static bool Visible() { return visible; }

    static void NouveauMenuOutil();
    // Starts the validate routine.
    static void Valider();
    static void SuppressionOutil();
    static void ModificationOutil(const std::shared_ptr<Outil>& outil, bool etat);
    static void OnClickModifOutilRaccourcie(int page, const std::shared_ptr<Outil>& outil);
    // Shortcut button 0..9, or the summary button (10).
    static void OnClickRaccourci(int bouton);
    static int PageRaccourci(int bouton);
    static void ClicModifier();
    static void ClicLigne(int position);
    static void OnTogglePeintureAutoAvecAutoguidageChanged(bool value, const std::shared_ptr<Outil>& outil);
    static void TogglePeintureAutoAvecAutoguidage(bool value);

    static int GetOutil(bool test);
    static void AfficherInfosOutils(const std::shared_ptr<Outil>& outil);
    static void SelectOutilEnSurbrillance(int index, bool surbrillance);

    // Makes the implement active, runs the selection chain and saves it as "OutilsParam".
    static void OutilSelect(const std::shared_ptr<Outil>& outil);
    // Start-up: selects the list record designated by the saved copy's indexOutil; nothing
    // when the copy or the list is missing or empty, or the index is outside it.
    static void InitDernierOutil();
    // The side-menu label: the width in the tablet's language, then " mètres".
    static std::string TexteBoutonMenu(const Outil& outil);

    // As for vehicles: one rewrite, every index its position, the active record and its copy
    // follow, deleting the active (or copied) record removes the copy.
    static bool SupprimerOutil(int index);
    static bool RoutineValidationEnCours();

    static const std::vector<Ligne>& Lignes() { return lignes; }
    static const Details& DetailsAffiches() { return details; }
    static const std::shared_ptr<Outil>& OutilSelectionne() { return outilSelect; }
    static int LigneSurbrillance() { return ligneSurbrillance; }
    // The row marked "ACTIF": the active record's, -1 without one.
    static int LigneActive();

    static Liens& LiensSelection() { return liens; }
    static void Reinitialiser();

private:
    friend class PageEnregistrements<CanvasOutils, Outil>;
    using Base = PageEnregistrements<CanvasOutils, Outil>;
    static constexpr const char* Journal = "[Outils]";
    static constexpr const char* DuRecord = "de l'outil";
    static constexpr const char* NomRecord = "outil";
    static std::shared_ptr<Outil>& Actif() { return outilActif; }
    static std::shared_ptr<Outil>& Selection() { return outilSelect; }
    static int& IndexDe(Outil& o);
    static int IndexDe(const Outil& o);
    static const std::shared_ptr<Outil>& RecordDe(const Ligne& l) { return l.outil; }
    static void Afficher(const std::shared_ptr<Outil>& o) { AfficherInfosOutils(o); }
    static void Selectionner(const std::shared_ptr<Outil>& o) { OutilSelect(o); }
    static Routine RoutineValidation(std::shared_ptr<Outil> outil);

    static inline Liens liens;
    static inline std::shared_ptr<Outil> outilSelect;
    static inline std::vector<Ligne> lignes;
    static inline Details details;
    static inline int ligneSurbrillance = -1;
    static inline bool visible = false;
    static inline GestionnaireRoutines::Id routineValidation = 0;
    static inline GestionnaireRoutines::Id routineSuppression = 0;
};

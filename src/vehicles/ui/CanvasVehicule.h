#pragma once
#include "PageEnregistrements.h"
#include "Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Vehicule;

// One colour of the 3D vehicle body, components 0..1.
struct CouleurCarrosserie
{
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    bool operator==(const CouleurCarrosserie&) const = default;
};

// The details panel and its toggles.
struct DetailsVehicule
{
    std::string marque = "Marque : ";
    std::string modele = "Modèle : ";
    std::string protocole = "Protocole de guidage : ";
    std::string cheminImage; // empty: the default picture
    bool calibrationVisible = false;
    bool modificationLiee = false; // modify, shortcut and summary buttons bound
    bool engagementExterne = false;
    bool modesVisibles = false;
    bool engagerDesengager = true;
    bool engagerSeulement = false;
};

// The vehicles tab: the list of stored vehicles, the details of the tapped one, the wizard,
// deletion, and the active vehicle read by every subsystem, with the external engage button
// of that vehicle. Class-level, main thread only; plain C++ so that the plain layers above can
// read the active vehicle. The page's QML binds to PageVehiculesEtOutils.
class CanvasVehicule : public PageEnregistrements<CanvasVehicule, Vehicule>
{
public:
    CanvasVehicule() = delete;

    static constexpr const char* TitreAlerte = "Attention !";
    static constexpr const char* TexteAucunSelectionne = "Aucun véhicule sélectionné.";
    static constexpr const char* TexteAucunSelectionner = "Aucun véhicule sélectionner.";
    static constexpr const char* TexteAucuneSelectionner = "Aucune véhicule sélectionner";
    static constexpr const char* TexteAucunActif = "Aucun véhicule actif";
    static constexpr const char* TexteActif = "ACTIF";
    // Side-menu button of the vehicle.
    static constexpr int BoutonMenu = 1;
    // Wizard pages opened by the three shortcut buttons of the details panel.
    static constexpr std::array<int, 3> PagesRaccourcis{2, 2, 9};
    // The wizard's last page when its page count is not known (12 children: last page 10).
    static constexpr int NombrePagesAssistantDefaut = 12;
    static constexpr int NombreJeuxCouleurs = 7;
    // GPIO input of the external button: input 1, polled every 50 ms, 40 ms debounce, pressed high.
    static constexpr int GpioEntree = 1, GpioPeriodeMs = 50, GpioAntiRebondMs = 40;
    static constexpr bool GpioActifHaut = true;
    // Real-time wait between two tries of the GPIO start-up.
    static constexpr double AttenteGpio = 0.5;

    using Couleurs3 = std::array<CouleurCarrosserie, 3>;
    // The body colours, indexed by the vehicle's indexTypeVehiculeImg.
    static const std::array<Couleurs3, NombreJeuxCouleurs>& ColorContainer();

    // What the tab reaches in the other subsystems and pages; empty slots do nothing.
    struct Liens
    {
        // ControleDeSections: SetVehicule then InitSectionVehicule.
        std::function<void(const std::shared_ptr<Vehicule>&)> initSectionVehicule;
        // CanvasVolant.InitialisationProtocoleVolant.
        std::function<void()> initialisationProtocoleVolant;
        // Materials 0, 1 and 2 of "Carrosserie" under "Tracteur" under "ListeVehicules".
        std::function<void(const Couleurs3& materiaux)> couleursCarrosserie;
        // AnimationMenuLatScript.SetBtnImage(picture, label, button).
        std::function<void(const std::string& cheminImage, const std::string& texte, int bouton)> setBtnImage;
        // One-button alert; without one the alert only goes to the log.
        std::function<void(const std::string& titre, const std::string& texte)> alerte;
        // Yes/no question: returns the poll of its answer (0 pending, 1 yes, -1 no). Without
        // one the answer is no.
        std::function<std::function<int()>(const std::string& titre, const std::string& texte)> question;
        // Shows the wizard on that record at that page.
        std::function<void(const std::shared_ptr<Vehicule>&, int page)> ouvrirAssistant;
        // Children of the wizard's page container.
        std::function<int()> nombrePagesAssistant;
        // The calibration hub (the antenna calibration page until the hub exists).
        std::function<void()> afficherCalibration;
        // The tab host's DesactiveCanvas.
        std::function<void()> desactiveCanvas;
        // CAN page: whether one exists, and its event OnCanInitialise.
        std::function<bool()> canPresent;
        std::function<int(std::function<void()>)> abonnerOnCanInitialise;
        std::function<void(int)> desabonnerOnCanInitialise;
        // GpioService: running, Start(input, period, debounce, high), Stop.
        std::function<bool()> gpioEnCours;
        std::function<void(int, int, int, bool)> gpioStart;
        std::function<void()> gpioStop;
        // The tab's display changed.
        std::function<void()> changement;
    };

    // One list row.
    struct Ligne
    {
        std::shared_ptr<Vehicule> vehicule;
        int indexVehicule = 0; // its position in the list
    };

    using Details = DetailsVehicule;

    // Read only: it changes through VehiculeSelect (and becomes none on deleting it).
    static const std::shared_ptr<Vehicule>& VehiculeActif() { return vehiculeActif; }
    static inline std::shared_ptr<Vehicule> vehiculeActif;

    // The tab shown or hidden by its host.
    static void PageAffichee();
    static void PageMasquee();
    static bool Visible() { return visible; }

    // Buttons.
    static void AjoutVehicule();
    static void Valider();
    static void SuppressionVehicule();
    static void OnCalibrationClick();
    static void ModificationVehicule(const std::shared_ptr<Vehicule>& vehicule, bool etat);
    // Wizard page i for the shown vehicle.
    static void OnClickModifOutilRaccourcie(int page);
    // Shortcut button 0..2 of the details panel, or the summary button (3).
    static void OnClickRaccourci(int bouton);
    static int PageRaccourci(int bouton);
    static void ClicModifier();
    // Row tap at that position.
    static void ClicLigne(int position);

    // Rebuilds the rows from the list file when test is true; returns the list's count.
    static int GetVehicule(bool test);
    static void AfficherInfosVehicule(const std::shared_ptr<Vehicule>& vehicule);
    static void SelectVehiculeEnSurbrillance(int index, bool surbrillance);

    // Makes the vehicle active, runs the selection chain and saves it as "VehiculesParam".
    static void VehiculeSelect(const std::shared_ptr<Vehicule>& vehicule);
    // Start-up: selects the list record designated by the saved copy's indexVehicule;
    // nothing when the copy or the list is missing or empty, or the index is outside it.
    static void InitDernierVehicule();
    static void ChoixCouleur(const std::shared_ptr<Vehicule>& vehicule);
    // Tilt compensation of the active vehicle to the receiver of the current source.
    static void EnvoiCmds();

    // Removes the list record at that position in one rewrite: every later record takes its
    // new position as index, the active vehicle and its copy follow, and deleting the active
    // (or copied) record removes the copy. True when a record was removed.
    static bool SupprimerVehicule(int index);

    // External engage button.
    static void ToggleEngagementExterne(bool isOn);
    static void ToggleEngagerDesengager(bool isOn);
    static void ToggleEngagerSeulement(bool isOn);
    // Docking power lost / back (CAN page): suspend or resume the button of the active vehicle
    // (else of the saved copy) in memory; the stored flags stay as the user set them.
    static void DesactiverEngagementExterneGpio();
    static void ActiverEngagementExterneGpio(bool engagerSeulement);
    static void OnCanInitialise();
    static void SyncGpioAvecVehiculeActif();
    static bool RoutineGpioEnCours();

    static const std::vector<Ligne>& Lignes() { return lignes; }
    static const Details& DetailsAffiches() { return details; }
    static const std::shared_ptr<Vehicule>& VehiculeSelectionne() { return vehiculeSelect; }
    static int LigneSurbrillance() { return ligneSurbrillance; }
    // The row marked "ACTIF": the active record's, -1 without one.
    static int LigneActive();

    static Liens& LiensSelection() { return liens; }
    static void Reinitialiser();

private:
    friend class PageEnregistrements<CanvasVehicule, Vehicule>;
    using Base = PageEnregistrements<CanvasVehicule, Vehicule>;
    static constexpr const char* Journal = "[Vehicules]";
    static constexpr const char* DuRecord = "du véhicule";
    static constexpr const char* NomRecord = "véhicule";
    static std::shared_ptr<Vehicule>& Actif() { return vehiculeActif; }
    static std::shared_ptr<Vehicule>& Selection() { return vehiculeSelect; }
    static int& IndexDe(Vehicule& v);
    static int IndexDe(const Vehicule& v);
    static const std::shared_ptr<Vehicule>& RecordDe(const Ligne& l) { return l.vehicule; }
    static void Afficher(const std::shared_ptr<Vehicule>& v) { AfficherInfosVehicule(v); }
    static void Selectionner(const std::shared_ptr<Vehicule>& v) { VehiculeSelect(v); }

    static void Alerte(const std::string& texte);
    static void ConfigurerModes(const Vehicule& v);
    static void EnregistrerDrapeaux(const Vehicule& v);
    // One of the two engagement-mode toggles: `engagerSeulement` names which.
    static void ToggleMode(bool isOn, bool engagerSeulement);
    static bool EstActif(const Vehicule& v);
    static bool UtiliseBoutonExterne();
    static Routine RoutineGpio();

    static inline Liens liens;
    static inline std::shared_ptr<Vehicule> vehiculeSelect;
    static inline std::vector<Ligne> lignes;
    static inline Details details;
    static inline int ligneSurbrillance = -1;
    static inline bool visible = false;
    static inline GestionnaireRoutines::Id routineGpio = 0;
    static inline GestionnaireRoutines::Id routineSuppression = 0;
    static inline int abonnementCan = 0;
};

#pragma once
#include "Abonnes.h"
#include "InterfaceCan.h"
#include "Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CanvasPwm;
class Vehicule;

// The CAN bus manager and the docking-station power. On a rooted tablet it starts the CAN plug-in
// once the station supplies power, waits at most 30 s for the result and, on success, switches
// the PWM output on, raises OnCanInitialise and sets up the external engage button. It follows
// the station's power, reads the frames that the plug-in reports and shows the master section
// button while the section module is heard and the engage button while the steering motor is
// heard. It lives from launch to exit and works every frame, shown or not. Main thread only.
class CanvasCan
{
public:
    // The link's lifecycle; every transition is in Transition().
    enum class Etat
    {
        AucunLien,             // not rooted, never connected, or the link dropped
        AttenteAlimentation,   // a service is held; looking for power every 5 s
        AttenteResultat,       // initialisation sent; result -66, at most 30 s of real time
        Connecte,              // result 0
        Echec,                 // failure code or time-out; link dropped
        DeconnecteParConducteur // result -51; link dropped
    };

    static constexpr const char* NomObjet = "CanvasCan";
    static constexpr int ResultatAttente = -66;
    static constexpr int ResultatDeconnecte = -51;
    // Our own code: the plug-in's initialisation call itself failed.
    static constexpr int ResultatAppelEchoue = -99;
    static constexpr double PeriodeAlimentation = 5.0; // s of application time
    static constexpr double DelaiResultat = 30.0;      // s of real time
    static constexpr double FenetrePresence = 10.0;    // s of application time
    static constexpr double PeriodeRelance = 0.2;      // s of application time
    static constexpr double DelaiRelance = 5.0;        // s of real time
    static constexpr double PasRelance = 0.5;          // s of application time
    static constexpr int InterfaceCan1 = 0;
    // External engage button: input 1, polled every 50 ms, 40 ms debounce, pressed high.
    static constexpr int GpioEntree = 1, GpioPeriodeMs = 50, GpioAntiRebondMs = 40;
    static constexpr bool GpioActifHaut = true;

    static constexpr const char* TexteConnecte = "CAN 1 : Connecté";
    static constexpr const char* TexteDeconnecte = "CAN 1 : Déconnecté";
    static constexpr const char* TexteConnexion = "Connexion";
    static constexpr const char* TexteDeconnexion = "Déconnexion";
    static constexpr std::string_view IdMoteurVolant = "$7000001";
    static constexpr std::string_view IdModuleSections1 = "$18EFC0B4";
    static constexpr std::string_view IdModuleSections2 = "$18EFFF80";

    // The tablet utilities this manager uses (root mode, docking-power notifications).
    struct Utilitaires
    {
        std::function<bool()> ModeRoot;
        std::function<void(const std::string& go, const std::string& cb)> GetInfoCharge;
    };

    // What it reaches above its layer; filled once in src/app. An empty slot behaves as the
    // system does without the component.
    struct Liens
    {
        // UtilitaireManager.Utilitaires; empty: no utilities, so no root mode.
        std::function<Utilitaires()> utilitaires;
    };

    explicit CanvasCan(CanvasPwm* canvasPwm);
    ~CanvasCan();
    CanvasCan(const CanvasCan&) = delete;
    CanvasCan& operator=(const CanvasCan&) = delete;

    // Start: runs once, in the first frame (ParFrame calls it).
    void Demarrer();
    // The connect/disconnect button, bound to connect or to the driver's disconnection.
    void ClicBouton();
    void Connexion();
    void DeconnexionConducteur();

    // Plug-in handlers.
    void OnLectureCanCallback(const std::string& texte);
    void OnCanInitResult(const std::string& texte);
    void OnDeconnexionCallback(const std::string& texte);
    void onEnvoiDonneesCallback(const std::string& texte);
    void onGetCanVersionCallback(const std::string& texte);
    void OnAlimentationChangeCallback(const std::string& etat);

    void ParFrame();

    // External engage button.
    void ConfigurationAutoGpio();
    void OnGpioPressed();
    void SuspendreEngagementExterne();
    void RestaurerEngagementExterne();

    bool CanPret() const { return result_ == 0; }
    int AbonnerOnCanInitialise(std::function<void()> rappel) { return onCanInitialise_.Ajouter(std::move(rappel)); }
    void DesabonnerOnCanInitialise(int id) { onCanInitialise_.Retirer(id); }

    // Baud-rate drop-downs: option texts and the selected option.
    const std::vector<std::string>& OptionsSerie() const { return optionsSerie_; }
    const std::vector<std::string>& OptionsCanbus() const { return optionsCanbus_; }
    int ChoixSerie() const { return choixSerie_; }
    int ChoixCanbus() const { return choixCanbus_; }
    void DefinirOptions(std::vector<std::string> serie, std::vector<std::string> canbus);
    void ChoisirSerie(int index);
    void ChoisirCanbus(int index);

    Etat EtatLien() const { return etat_; }
    int Result() const { return result_; }
    bool EnCharge() const { return enCharge_; }
    bool InitEnCours() const { return etat_ == Etat::AttenteAlimentation; }
    bool Root() const { return root_; }
    bool ServiceTenu() const { return can_ != nullptr; }
    bool BtnSectionAff() const { return btnSectionAff_; }
    bool RelanceEnCours() const;
    // Bound to the driver's disconnection (true) or to connect (false).
    bool BoutonDeconnexion() const { return boutonDeconnexion_; }
    const std::string& TextInfoCan() const { return textInfoCan_; }
    const std::string& TextPortCan() const { return textPortCan_; }
    const std::string& TexteBouton() const { return texteBouton_; }
    double NextUpdateTimeVolant() const { return nextUpdateTimeVolant_; }
    double NextUpdateTimeSDM() const { return nextUpdateTimeSDM_; }
    bool EngagementExterneDesactiveParAlim() const { return engagementExterneDesactiveParAlim_; }
    bool GpioAutoConfigDone() const { return gpioAutoConfigDone_; }

    // The frame text's identifier, trimmed and upper-cased, against the identifiers that
    // matter; opens the presence window it names. Returns true for a known identifier.
    bool VerifierIdentifiant(std::string_view texte, double maintenant);

    // Called whenever what the page shows may have changed.
    std::function<void()> surChangement;
    // Tests replace the service factory; empty: LectureCanManager::CreateCan.
    std::function<std::unique_ptr<InterfaceCan>(int, int, int)> fabrique;

    static Liens& LiensCan() { return liens; }
    static CanvasCan* Principal() { return principal; }
    static void Reinitialiser() { liens = Liens{}; }

private:
    void Transition(Etat etat);
    void Initialiser();
    void RegarderAlimentation();
    void TraiterResultat();
    void Lacher();
    void Signaler();
    void PresenceParFrame();
    Routine RelancePwm();
    std::shared_ptr<Vehicule> VehiculeCourant() const;

    CanvasPwm* canvasPwm_;
    std::optional<Utilitaires> utilitaires_;
    std::unique_ptr<InterfaceCan> can_;
    Etat etat_ = Etat::AucunLien;
    bool demarre_ = false;
    bool root_ = false;
    bool enCharge_ = false;
    int result_ = ResultatAttente;
    double prochainRegard_ = 0.0;
    double debutAttente_ = 0.0;
    std::string donneesCan_;
    bool nDonnee_ = false;
    double nextUpdateTimeVolant_ = 0.0;
    double nextUpdateTimeSDM_ = 0.0;
    bool btnSectionAff_ = false;
    bool boutonDeconnexion_ = false;
    std::string textInfoCan_;
    std::string textPortCan_ = TexteDeconnecte;
    std::string texteBouton_ = TexteConnexion;
    std::vector<std::string> optionsSerie_;
    std::vector<std::string> optionsCanbus_;
    int choixSerie_ = 0;
    int choixCanbus_ = 0;

    bool gpioAutoConfigDone_ = false;
    bool engagementExterneDesactiveParAlim_ = false;
    bool engagementExterneEngagerSeulementAvantCoupure_ = false;
    int abonnementGpio_ = 0;

    Abonnes onCanInitialise_;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id relance_ = 0;
    int rappelFrame_ = 0;

    static inline Liens liens;
    static inline CanvasCan* principal = nullptr;
};

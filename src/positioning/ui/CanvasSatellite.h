#pragma once
#include "ModeAntennes.h"
#include "Vector3d.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class GestionnaireRoutines;
class MessageAlerte;

// What the receiver page and the main screen show; the QML page polls it. Sprites: quality
// 0 error, 1 degraded, 2 good; battery 0 low, 1 middle, 2 high, 3 charging.
struct VueSatellite
{
    std::string textLat, textLon, textAlt, textCap, textAgeCorrection, textRefId;
    std::string textFrequenceGGA, textFrequenceVTG, textFrequenceDepVe, textFrequenceTRA, textRoll, textPitch;
    std::string txtVitesse, textHectares, textIndicateurQualiteRtk, textFixQualite, textNbSat, textNbSatCanvasPrincipal,
        textBatterie;
    std::string textPitchImg, textRollImg, textPosVe;
    int spriteSat = 0;
    int spriteBatterie = 0;
    int couleurWifi = -1;                       // -1 not yet known, 0 red (no internet), 1 green
    double rotationPitch = 0, rotationRoll = 0; // degrees about the screen's normal
    // Texts and icons written since creation: unchanged values are never rewritten.
    std::uint64_t ecritures = 0;
};

// The receiver page as far as the position source goes: it owns the source record, shows one
// tab per source and saves the choice. The tab of the chosen source is active, the others
// inactive (the serial tab closes its ports when deactivated). Main thread only.
class CanvasSatellite
{
public:
    static constexpr const char* OngletManuel = "CanvasManuel";
    static constexpr const char* OngletPortSerie = "CanvasPortSerie";
    static constexpr const char* OngletUsb = "CanvasPeripheriqueUSB";
    static constexpr const char* OngletTel = "CanvasAntTel";

    static constexpr double intervalAffInfo = 0.5;
    static constexpr const char* TexteQuestionManuel = "Voulez-vous vraiment passer en mode manuel ?";

    // The page: its per-frame refresh runs from creation to destruction, shown or not.
    CanvasSatellite();
    ~CanvasSatellite();
    CanvasSatellite(const CanvasSatellite&) = delete;
    CanvasSatellite& operator=(const CanvasSatellite&) = delete;
    static CanvasSatellite* Instance();

    // The current position source, readable from anywhere on the main thread.
    static ::ModeAntennes& ModeAntennes() { return modeAntennes; }
    static inline ::ModeAntennes modeAntennes;
    // Name of the tab shown last, none before the first.
    static const std::optional<std::string>& NomEnfant() { return nomEnfant; }

    // The pages carried by the tabs, by tab name: called with true when shown, false when hidden.
    static void EnregistrerOnglet(const std::string& nom, std::function<void(bool)> activation);
    static void RetirerOnglet(const std::string& nom);

    // Switches the vehicle between the fix-driven mover (false) and manual driving (true);
    // set by the scene.
    static inline std::function<void(bool manuel)> basculerModeManuel;

    // Start-up: restores the saved source, the serial receiver when nothing is saved.
    static void InitDernierModeAnt();
    static void ModeAntennesSelect(const ::ModeAntennes& record);
    static void ActiveMenuOnglet(const std::string& nom);
    static void ModePortSerie();
    static void ModeAntenneUsb();
    static void ModeAntenneTel();
    static void ModeManuel();
    // Leaves manual mode: the fix-driven mover takes the vehicle back.
    static void DesactivationControlTactile();
    // Manual speed and steering sliders.
    static void ModeVolant(bool etat) { slidersVisibles = etat; }
    static bool SlidersVisibles() { return slidersVisibles; }
    // Source button drawn as selected: 0 manual .. 3 tablet, -1 none.
    static int BoutonSelectionne() { return boutonSelectionne; }

    // Quality class of the last fix quality: 0 good, 1 degraded, -1 error.
    static inline int indicQuality = -1;

    // Side menu entry: enables the page's canvas and shows the last tab again.
    void Afficher();
    // Back button: disables the page's canvas and that tab's; their objects keep running.
    void DesactiveCanvas(const std::string& nomEnfant);
    bool CanvasActif() const { return canvasActif_; }
    // Manual-mode button: asks first, and enters manual mode on yes.
    void QuestionModeManuel();
    void AffCanvasNtrip();
    void AffCanvasDonnees();
    void TestIndicateurQualite(const std::optional<std::string>& indicateurQualite, int mode);
    void TestSat(int mode, std::optional<int> couleurForcer = std::nullopt);
    void InfosTest();
    // One frame of the refresh (the frame loop calls it).
    void ParFrame(double dt);
    const VueSatellite& Vue() const { return vue_; }

    // Upward and outward slots, filled by the terminal; empty behaves as without the component.
    // The active vehicle's minimum autosteer speed in km/h, none without an active vehicle.
    static inline std::function<std::optional<double>()> seuilVitesseVehiculeActif;
    // The active field's reference point (latitude, longitude), none without an active field.
    static inline std::function<std::optional<std::pair<double, double>>()> referenceChampActif;
    static inline std::function<Vector3d()> positionVehiculeScene;
    // Rebuilds the caster profile rows and shows the NTRIP page.
    static inline std::function<void()> afficherNtrip;
    // Dialogs; by default the main canvas's alert and question panels. The question returns
    // its answer poll: 0 pending, 1 yes, -1 no.
    static inline std::function<void(const std::string&, const std::string&)> afficherAlerte;
    static inline std::function<void()> fermerAlerte;
    static inline std::function<std::function<int()>(const std::string&, const std::string&)> poserQuestion;

    static void Reinitialiser();

private:
    static void ModeRecepteur(const char* onglet);
    // Clears the fix values the manual-mode tractor published.
    static void OublierFixSimule();
    void GroupeLent();
    void GroupeRapide();
    void Alerte(const std::string& texte);
    void Ecrire(std::string& texte, std::string valeur);

    static inline std::optional<std::string> nomEnfant;
    static inline bool slidersVisibles = false;
    static inline int boutonSelectionne = -1;

    int ancienFixQualite = 0;
    bool messageAlerteIndicActiver = false;
    double timerAffInfo = 0;
    bool canvasActif_ = false;
    int idFrame_ = 0;
    std::unique_ptr<GestionnaireRoutines> routines_;
    std::unique_ptr<MessageAlerte> messageAlerteIndic;
    VueSatellite vue_;

    // Last shown values.
    double prevLatitude, prevLongitude, prevAltitude, prevCap, prevRoll, prevPitch, prevVitesseRounded;
    int prevFrequenceGGA = -1, prevFrequenceVTG = -1, prevFreqDepVe = -1, prevFreqTRA = -1, prevModeAntSerie = -1,
        prevBatteryLevel = -1, prevBatteryStatus = -1, prevInternetReachability = -1;
    std::optional<std::string> prevNbSat, prevHectares, prevAgeCorrection, prevRefId, prevIndicateurQualite;
    double prevHectaresValeur_ = NAN, pitchImg_ = NAN, rollImg_ = NAN;
    friend class AccesCanvasSatellite;
};

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The vehicle's antenna geometry as the tilt filter needs it, metres.
struct MesuresAntenne
{
    double hauteur_Antenne = 0;
    double decalageAntenne_Avant_Arriere = 0;
    double decalageAntenne_Gauche_Droite = 0;
    double rayonDeRoue = 0;
};

// What the calibration page shows; the QML page polls it.
struct VueCalibration
{
    bool visible = false;
    bool btnRetourVisible = true;
    bool etape1 = true, etape2 = false, etape3 = false;
    bool textTimerVisible = false;
    std::string textTimer;
    std::string textInfoQualite;
    int spriteSat = 0; // 1 when the fix quality suits the correction mode
    std::string texteBouton = "Démarrer la procédure de calibration";
};

// The receiver's antenna tilt calibration: checks the fix quality against the serial
// correction mode, sends the vehicle's antenna geometry, then a new tilt reference after 16 s,
// an added one after 16 s more, and saves it. Runs on the frame loop's clock, main thread.
// Commands go to the serial receiver only, while it is the position source.
class Calibration
{
public:
    enum class Etat
    {
        Repos,
        Confirmation,
        Etape2,
        Decompte1,
        Etape3,
        Decompte2,
        Sauvegarde,
        Termine
    };

    static constexpr int DureeDecompte = 16;
    static constexpr double updateInterval = 0.1;
    static constexpr const char* TexteConfirmation =
        "Une fois la calibration démarrée, il ne sera pas possible de l’annuler.\r\n\r\nVoulez-vous continuer ?";

    Calibration();
    ~Calibration();
    Calibration(const Calibration&) = delete;
    Calibration& operator=(const Calibration&) = delete;

    static Calibration* Instance();
    // Opens the live page (the vehicle page's calibration button, until a calibration hub exists).
    static void Ouvrir();

    // Showing rebinds the buttons (one press, one action) and resets the panels.
    void Afficher();
    void OnRetourClick();
    // The main button runs whatever it is bound to now.
    void OnBoutonPrincipal();
    void OnCalibrationClickEtape1();
    void OnCalibrationClickEtape2();
    void OnCalibrationClickEtape3();

    Etat EtatCourant() const { return etat_; }
    const VueCalibration& Vue() const { return vue_; }
    int timer = DureeDecompte;
    int intIndicateurQualite = 0;

    // Slots filled by the terminal. The active vehicle's measurements, none without one.
    static inline std::function<std::optional<MesuresAntenne>()> mesuresVehiculeActif;
    // Dialogs, by default the main canvas's panels; the question returns its answer poll.
    static inline std::function<void(const std::string&, const std::string&)> afficherAlerte;
    static inline std::function<std::function<int()>(const std::string&, const std::string&)> poserQuestion;

    static void Reinitialiser();

private:
    enum class Liaison
    {
        Aucune,
        Etape1,
        Etape2,
        Etape3
    };

    void ParFrame(double dt);
    void VerifierQualite();
    bool ExigenceRemplie() const;
    void Envoyer(std::string_view commande);
    void Decompte(Etat etat);
    void FinDecompte();
    void Fermer();

    Etat etat_ = Etat::Repos;
    Liaison liaison_ = Liaison::Etape1;
    VueCalibration vue_;
    double timerUpdate = 0;
    double echeance_ = 0; // next tick of the countdown, or end of the saving and done steps
    std::function<int()> reponse_;
    int idFrame_ = 0;
};

#pragma once
#include "Vehicule.h"

#include <functional>
#include <optional>
#include <string>

class CanvasVolant;

// The manual steering calibration of the active vehicle: the live wheel and steering-wheel
// readings, and the stops and sensor centre typed by the user, each checked, written into the
// vehicle, saved into the vehicle list and reloaded by the active steering page.
class CalibrationVehicule
{
public:
    static constexpr const char* TitreAlerte = "Attention";
    static constexpr const char* TexteSansVehicule = "Aucun véhicule actif !";
    static constexpr const char* TexteBraquage = "Erreur : l’angle de braquage des roues est trop important.";
    static constexpr const char* TexteVolantFaible = "Erreur : l’angle de rotation du volant est trop faible.";
    static constexpr const char* TexteBraquageNul = "Erreur : l’angle de braquage des roues ne peut pas être nul.";
    static constexpr const char* TexteDroiteNegative = "Erreur : la butée de droite se saisit en degrés positifs.";
    static constexpr const char* TexteCapteurDouble =
        "Erreur : les valeurs du capteur à gauche, au centre et à droite doivent être différentes.";
    static constexpr const char* TexteInitEngage =
        "L'autoguidage est engagé : désengagez-le avant d'initialiser la position du volant.";
    static const char* const TexteInfoCapteur;
    static const char* const TexteInfoMoteur;

    explicit CalibrationVehicule(CanvasVolant* canvasVolant = nullptr) : canvasVolant(canvasVolant) {}

    // The page is shown.
    void Afficher();
    // Every frame while shown.
    void ParFrame();

    bool OnInputAngleRoueMaxGaucheChange(const std::string& texte);
    bool OnInputAngleRoueMaxDroiteChange(const std::string& texte);
    bool OnInputAngleVolantMaxGaucheChange(const std::string& texte);
    bool OnInputAngleVolantMaxDroiteChange(const std::string& texte);
    bool OnInputVolantCentreChange(const std::string& texte);
    void StockerValeurCalibration();
    void OnClickBtnInitVolant();

    CanvasVolant* canvasVolant;
    std::function<void(const std::string& titre, const std::string& texte)> alerte;
    std::function<void()> surChangement;

    // What the page shows.
    std::string inputAngleRoueMaxGauche, inputAngleRoueMaxDroite, inputAngleVolantMaxGauche, inputAngleVolantMaxDroite,
        inputAngleVolantCentre;
    std::string textAngleRoue, textAngleVolant, textInfoCalibrationMan;
    bool groupeCentreVisible = false;
    bool btnInitVolantVisible = false;
    double rotationImageVolant = 0.0; // degrees in the picture's plane

private:
    void Alerte(const std::string& texte) const;
    void Signaler() const;
    // Sensor protocols keep their stops as sensor values.
    static bool ProtocoleCapteur(const std::string& protocole);
    bool CapteurDistinct(double valeur, double autre1, double autre2);
    // A steering-wheel stop as stored: motor degrees signed by their side, sensor values as typed.
    std::optional<double> ValeurVolant(const Vehicule& v, int n, bool gauche);
    // One stop entry: a whole number, its limits (the refusal text or none), the value to store
    // for the active vehicle (none when refused), then the record, the input and the save.
    bool Saisir(const std::string& texte, const std::function<const char*(int)>& refus,
                const std::function<std::optional<double>(const Vehicule&, int)>& valeurStockee,
                double Vehicule::*champ, std::string& input);
};

// The hand-force release threshold of the steering motor, on a slider of 1 to 127.
class ParamForceDesengagement
{
public:
    static constexpr int Min = 1;
    // From 128 the force class "held by hand" can no longer occur (the band closes).
    static constexpr int Max = 127;

    void Afficher();
    void OnSliderValueChanged(double valeur);

    double sliderForceDesengagement = 14;
    std::string textForceDesengagement;
    std::function<void()> surChangement;
};

// The guidance parameter page: the force slider's group only for the steering motor.
class ParametresGuidage
{
public:
    void Afficher();
    bool groupeForceVisible = true;
};

#pragma once
#include "PID.h"
#include "PageVolant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class InterfaceVolantVelmor;

// The steering-wheel motor page ("VolantVelmor"): relative steering-wheel commands through its
// own PID, engage and release of the motor, release by hand force, the motor's status line and
// the tuning panel.
class CanvasVolantVelmor : public PageVolant
{
public:
    static constexpr const char* Nom = "VolantVelmor";
    static constexpr std::size_t ChampsMin = 7;
    static constexpr double AttenteRoutine = 0.05; // s between two commands of a routine

    CanvasVolantVelmor();

    void InitCanvas(CanvasVolant& canvasVolant) override;
    void DeconnexionVolant() override;
    bool ActivationAutoguidage() override;
    bool DesactivationAutoguidage() override;
    void GuidageAutonome(const Vector3d& positionLocale) override;
    void ChargementParamAutoguidage() override;
    void SetDirection(double degres) override;
    void ParFrame() override;

    // The driver's named callback: "angle|mode|detection|current|temperature|version|speed".
    void OnVolantUpdate(std::string_view ligne);
    void ActualiserInfo();
    // The motor's reset-position request; false while engaged or without a motor driver.
    bool ResetPositionVolant();
    // Manual test buttons, reading the typed degrees.
    void Droite(const std::string& texteDegres) override;
    void Gauche(const std::string& texteDegres) override;

    // 0 for 0 (or a non-number), at least one degree either side, else halves away from zero.
    static double RoundToOne(double x);
    // Hand-force class of a detection reading for threshold s: 0, 1, 2 or -66.
    static int ClasseForce(int detection, int seuil);

    InterfaceVolantVelmor* Pilote() const;
    bool Init() const { return init; }
    PID& Pid() { return pID; }
    double Cible() const { return cible; }
    double DegresVolant() const { return degresVolant; }
    int Mode() const { return mode; }
    int Detection() const { return detection; }
    double Courant() const { return courant; }
    std::int16_t Temperature() const { return temperature; }
    int Version() const { return version; }
    int VitesseVolant() const { return vitesseVolant; }
    int Force() const { return force; }

    // Status labels, rewritten only when their text changes.
    std::string textDegres, textCourantMoteur, textTemperatureMoteur, textVersionVolant, textDetectionVolant,
        textModeVolant, textVitesseVolant;

protected:
    void ApresReglage(const std::string& entree) override;

private:
    using Requete = void (InterfaceVolantVelmor::*)();
    Routine Requetes(std::vector<Requete> requetes);
    void Affichage();
    void Tourner(const std::string& texteDegres, void (InterfaceVolantVelmor::*sens)(double));

    bool init = false;
    PID pID;
    double cible = 0.0;
    double degresVolant = 0.0;
    int mode = 0;
    int detection = 0;
    double courant = 0.0;
    std::int16_t temperature = 0;
    int version = 0;
    int vitesseVolant = 0;
    int force = 0;
    GestionnaireRoutines::Id engagement_ = 0;
};

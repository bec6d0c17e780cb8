#pragma once
#include "CalculFrequence.h"
#include "ChaineParFix.h"
#include "ICorpsVehicule.h"
#include "PID.h"
#include "PoseVehicule.h"
#include "Vector3d.h"

#include <functional>

// The manual-mode vehicle: a speed slider and the active steering page drive the simulated
// body, and every frame its pose is published as if a receiver had sent it and runs the
// per-fix chain. Enabled only while manual mode is the position source. Main thread only.
class VehiculesControlTactile
{
public:
    static constexpr int NbSat = 29;
    static constexpr const char* IndicateurQualite = "4";
    // Below this measured speed (km/h) the tractor counts as standing.
    static constexpr double SeuilArret = 0.3;
    // Targets below this (km/h) use the low-speed gains.
    static constexpr double SeuilBasseVitesse = 3.0;

    explicit VehiculesControlTactile(ICorpsVehicule& corps);

    // Enabling makes the body simulated at the object's current pose; disabling makes it
    // kinematic again. Controller state persists across enabling.
    void Actif(bool actif, const PoseVehicule& poseActuelle = {});
    bool Actif() const { return enabled; }

    // Fixed physics step, dt seconds: control (with an active vehicle), then the body.
    void PasPhysique(double dt);
    // Per frame: pose out, the chain (with an active vehicle and implement), the fix values.
    void Frame();

    void AccelerationTactile(double vitesseCible, double dt);
    void DirectionTactile(double targetSteerAngle);
    void InitialisationDesInfos();
    void FreinParking();
    void OnStopVitesse() { sliderVitesse = 0.0; }

    // Scene data.
    double pitch = 0.0, roll = 0.0;
    double kp = 150.0, ki = 6.3, kd = 20.0;
    double kiBas = 5.0, kdBas = 9.0;
    double breakTorque = 50000.0;

    // The speed slider, km/h.
    double sliderVitesse = 0.0;

    double vitesseTracteur = 0.0; // controller's measurement, km/h, negative in reverse
    double vitesseLisse = 0.0;
    double correction = 0.0, correctionlisse = 0.0;
    PID pID;
    CalculFrequence calculFrequence;

    // Slots filled where the scene is assembled; empty ones do nothing.
    // An active vehicle and an active implement (CanvasVehicule, CanvasOutils).
    std::function<bool()> vehiculeActif;
    std::function<bool()> outilActif;
    // AutoGuidage.AngleVolant and AutoGuidage.ConvertirValeurDecimalEnDegres.
    std::function<double()> angleVolant;
    std::function<double(double)> convertirValeurDecimalEnDegres;
    // The chain in manual order: lightbar, pass search, painting, cut-off; the steering step
    // (guidageAutonome) runs on the physics step.
    const ChaineParFix* chaine = nullptr;
    // The vehicle object's transform (DeplacementVehicules.DefinirPose and Pose). Moved by
    // someone else (a task restore), the body follows it to the new place.
    std::function<void(const PoseVehicule&)> definirPose;
    std::function<PoseVehicule()> lirePose;

    ICorpsVehicule& Corps() { return corps_; }

private:
    ICorpsVehicule& corps_;
    bool enabled = false;
    bool posePubliee_ = false;
    PoseVehicule dernierePose_;
};

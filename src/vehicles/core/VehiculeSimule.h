#pragma once
#include "ICorpsVehicule.h"
#include "RotationRoueTracteur.h"
#include "VehiculesControlTactile.h"

#include <memory>

class DeplacementVehicules;

// The vehicle object's manual-mode parts on the frame loop: the body (Bullet by default), the
// touch control and the wheel animation. The control steps with the fixed physics step and
// publishes every frame; the wheels turn on every physics step in every mode.
class VehiculeSimule
{
public:
    explicit VehiculeSimule(DeplacementVehicules& deplacement, std::unique_ptr<ICorpsVehicule> corps = nullptr);
    ~VehiculeSimule();
    VehiculeSimule(const VehiculeSimule&) = delete;
    VehiculeSimule& operator=(const VehiculeSimule&) = delete;

    // The position source switch: manual mode takes the vehicle from the fixes to the body.
    void ModeManuel(bool manuel);
    bool Manuel() const { return controle.Actif(); }

    std::unique_ptr<ICorpsVehicule> corps;
    VehiculesControlTactile controle;
    RotationRoueTracteur roues;

private:
    DeplacementVehicules& deplacement_;
    int idPasFixe_ = 0;
    int idFrame_ = 0;
};

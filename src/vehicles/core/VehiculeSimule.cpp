/*
 * Wires the body, touch control and wheel animation to the frame loop and to the vehicle's pose,
 * from construction until destruction.
 */
#include "VehiculeSimule.h"

#include "BoucleFrame.h"
#include "CorpsVehiculeBullet.h"
#include "DeplacementVehicules.h"
#include "Localisation.h"

namespace
{
std::unique_ptr<ICorpsVehicule> CorpsParDefaut(std::unique_ptr<ICorpsVehicule> corps)
{
    return corps ? std::move(corps) : std::make_unique<CorpsVehiculeBullet>();
}
} // namespace

// The body must be declared before the control and wheels, which use it while being built; wheel 2
// gives the rear radius, wheel 0 the front.
VehiculeSimule::VehiculeSimule(DeplacementVehicules& deplacement, std::unique_ptr<ICorpsVehicule> c)
    : corps(CorpsParDefaut(std::move(c))), controle(*corps),
      roues(static_cast<float>(corps->RayonRoue(2)), static_cast<float>(corps->RayonRoue(0))), deplacement_(deplacement)
{
    controle.chaine = &deplacement.chaine;
    controle.definirPose = [this](const PoseVehicule& p) { deplacement_.DefinirPose(p); };
    controle.lirePose = [this] { return deplacement_.Pose(); };
    idPasFixe_ = BoucleFrame::AjouterPasFixe([this] {
        const double dt = BoucleFrame::PasFixe();
        // Steps the control first, so the wheels read the steer angle after it.
        controle.PasPhysique(dt);
        roues.Pas(dt, Localisation::Vitesse(), Localisation::MarcheAvant(), corps->AngleBraquage(0));
    });
    idFrame_ = BoucleFrame::AjouterParFrame([this] { controle.Frame(); });
}

VehiculeSimule::~VehiculeSimule()
{
    // The callbacks capture this, so they go before the members do.
    BoucleFrame::Retirer(idPasFixe_);
    BoucleFrame::Retirer(idFrame_);
}

void VehiculeSimule::ModeManuel(bool manuel)
{
    // Stops the fixes' side before handing its current pose to the control.
    deplacement_.Actif(!manuel);
    controle.Actif(manuel, deplacement_.Pose());
}

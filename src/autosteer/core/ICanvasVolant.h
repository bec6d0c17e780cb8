#pragma once
#include "Vector3d.h"

class CanvasVolant;

// A steering protocol page of the steering host.
class ICanvasVolant
{
public:
    virtual ~ICanvasVolant() = default;

    // The page becomes the active one: it keeps the host, loads its tuning and connects.
    virtual void InitCanvas(CanvasVolant& canvasVolant) = 0;
    // It lets go of its controller before another page is chosen.
    virtual void DeconnexionVolant() = 0;
    // True when the page accepts to engage.
    virtual bool ActivationAutoguidage() = 0;
    // Releases the controller; the result becomes the engaged flag (always false).
    virtual bool DesactivationAutoguidage() = 0;
    // One steering step at the fix's local position.
    virtual void GuidageAutonome(const Vector3d& positionLocale) = 0;
    // Reloads the active vehicle's tuning (after a calibration edit).
    virtual void ChargementParamAutoguidage() = 0;
    virtual void SetDirection(double valeur) = 0;

    // The host's frame, while this page is the active one.
    virtual void ParFrame() {}
    // The host made another page the active one (or none): waiting routines stop.
    virtual void Desactiver() {}
};

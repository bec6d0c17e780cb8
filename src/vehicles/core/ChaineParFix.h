#pragma once
#include "Vector3d.h"

#include <functional>

// The work of the higher layers that every accepted fix drives, in this fixed order. Each slot
// is filled where the scene is assembled; an empty slot does nothing, since each callee tests
// for itself what it needs (vehicle, implement, line).
struct ChaineParFix
{
    // Steering step of the active protocol page (CanvasVolant.GuidageAutonome): it runs first,
    // so it follows the segment chosen at the previous fix.
    std::function<void(const Vector3d& positionLocale)> guidageAutonome;
    // Pass search into the guidance state (CanvasLignes.TrieListe).
    std::function<void(const Vector3d& position)> trieListe;
    // Cross-track offset and lightbar (BarreDecalage.CalculDecalage).
    std::function<void(const Vector3d& position)> calculDecalage;
    // Hitch, implement and section geometry and coverage painting
    // (ControleDeSections.PeintureSection); cap in degrees, clockwise from north.
    std::function<void(const Vector3d& pos, double cap)> peintureSection;
    // Automatic section cut-off (CoupureAutomatique.CoupureAuto).
    std::function<void()> coupureAuto;
};

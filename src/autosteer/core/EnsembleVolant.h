#pragma once
#include "CalibrationVehicule.h"
#include "CanvasVolant.h"
#include "CanvasVolantDemonstration.h"
#include "CanvasVolantPelion2.h"
#include "CanvasVolantVelmor.h"

// The terminal's steering objects, from launch to exit: the host with its three protocol pages
// in child order, and the calibration pages.
class EnsembleVolant
{
public:
    EnsembleVolant();
    ~EnsembleVolant();
    EnsembleVolant(const EnsembleVolant&) = delete;
    EnsembleVolant& operator=(const EnsembleVolant&) = delete;

    // The protocol page of that scene name, or none.
    PageVolant* Page(const std::string& nom);

    CanvasVolantVelmor moteur;
    CanvasVolantPelion2 can;
    CanvasVolantDemonstration demonstration;
    CanvasVolant hote;
    CalibrationVehicule calibration{&hote};
    ParamForceDesengagement force;
    ParametresGuidage parametresGuidage;

    static EnsembleVolant* Principal() { return principal; }

private:
    static inline EnsembleVolant* principal = nullptr;
};

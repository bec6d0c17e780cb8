#pragma once
#include <functional>

// What the steering law reads of the active vehicle, under the vehicle record's own field
// names (defaults of a new record). The terminal plugs in the active vehicle at start; it is
// read at every step, so an edited vehicle takes effect at the next fix.
struct VehiculeAutoguidage
{
    double empattement = -1.0;                  // wheelbase, m
    double rotationRoueMaxGauche = -30.0;       // wheel stops, degrees, left negative
    double rotationRoueMaxDroite = 30.0;
    double rotationVolantMaxGauche = -750.0;    // steering-wheel degrees or sensor values
    double rotationVolantMaxDroite = 750.0;
    double positionCentreCapteurPreEquipe = 0.0; // sensor value when straight
    double pointDeVise = 6.0;                   // look-ahead gain
    double facteruErreurPointDeVise = 8.0;      // look-ahead gain while acquiring the line
    double distanceMinDePointDeVise = 4.0;      // m
    double agressiviteCourbe = 0.1;
    double seuilPointDeVise = 1.0;              // offset threshold, cm
    double seuilVitesseMinimunAutoguidage = 0.5; // km/h
    double gainAnticipationVirage = 0.0;        // line-acquisition gain

    // The active vehicle's values, or none without an active vehicle.
    static inline std::function<const VehiculeAutoguidage*()> actif;
    static const VehiculeAutoguidage* Actif() { return actif ? actif() : nullptr; }
};

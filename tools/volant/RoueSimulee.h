#pragma once
#include <algorithm>
#include <cmath>

// The front wheels of a simulated tractor behind a steering actuator: a first-order lag towards
// the commanded angle, rate limited, held within the stops. Degrees, positive to the right.
struct RoueSimulee
{
    double retard = 0.2;      // s
    double vitesseMax = 30.0; // degrees per second
    double buteeGauche = -30.0;
    double buteeDroite = 30.0;
    double angle = 0.0;
    double consigne = 0.0;

    void Avancer(double dt)
    {
        if (!(dt > 0.0))
            return;
        const double c = std::clamp(consigne, buteeGauche, buteeDroite);
        double d = (c - angle) / retard * dt;
        const double dMax = vitesseMax * dt;
        d = std::clamp(d, -dMax, dMax);
        angle = std::clamp(angle + d, buteeGauche, buteeDroite);
    }
};

#pragma once

// The simulated tractor: a 5 t body whose origin sits between the axles, nearer the rear.
struct DimensionsTracteur
{
    double masse = 5000.0;        // kg
    double rayonAvant = 0.6;      // m
    double rayonArriere = 0.85;   // m
    double avantEssieuAvant = 2.0;   // origin to front axle, m
    double arriereEssieuArriere = 0.6; // origin to rear axle, m
    double voie = 2.0;            // track width, m
};

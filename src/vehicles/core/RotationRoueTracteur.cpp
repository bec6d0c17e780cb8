/*
 * Integrates the wheels' spin from the vehicle speed, one physics step at a time, and keeps the
 * latest steer angle as given.
 */
#include "RotationRoueTracteur.h"

#include <cmath>
#include <numbers>

RotationRoueTracteur::RotationRoueTracteur(float rayonArriere_, float rayonAvant_)
    : rayonArriere(rayonArriere_), rayonAvant(rayonAvant_)
{
}

void RotationRoueTracteur::Initialiser(const std::array<float, 2>& rotationXAvant) { rotationAccumuleeAvant = rotationXAvant; }

void RotationRoueTracteur::Pas(double dt, double vitesseKmh, bool marcheAvant, double braquageAvant)
{
    // km/h to m/s: 36 km/h is 10 m/s, which turns a wheel of radius 1 m by about 573 degrees per
    // second.
    float v = static_cast<float>(vitesseKmh) / 3.6f;
    if (!marcheAvant)
        v = -v;
    const float deuxPi = 2.0f * std::numbers::pi_v<float>;
    const float pas = static_cast<float>(dt);
    // The spin wraps so that single precision keeps its resolution over a day of driving.
    rotationArriere = std::fmod(rotationArriere + v / (deuxPi * rayonArriere) * 360.0f * pas, 360.0f);
    // Both front wheels advance equally, so their starting offset lasts; fmod keeps the sign, so
    // reversing can give negative angles.
    for (float& angle : rotationAccumuleeAvant)
        angle = std::fmod(angle + v / (deuxPi * rayonAvant) * 360.0f * pas, 360.0f);
    braquage = static_cast<float>(braquageAvant);
}

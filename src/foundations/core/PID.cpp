/*
 * Turns target minus measurement into a correction, carrying the last error and the integral from
 * call to call.
 */
#include "PID.h"

#include <algorithm>

double PID::CorrectonPid(double cible, double valeurMesuree, double deltaTime)
{
    const double e = cible - valeurMesuree;
    // The clamp keeps a long-lasting error from winding the integral up, which would delay
    // recovery once the error changes sign.
    integral = std::clamp(integral + e * deltaTime, -limiteIntegrale, limiteIntegrale);
    const double derivee = (e - erreurPrecedente) / deltaTime;
    erreurPrecedente = e;
    return Kp * e + Ki * integral + Kd * derivee;
}

void PID::Reset()
{
    erreurPrecedente = 0.0;
    integral = 0.0;
}

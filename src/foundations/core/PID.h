#pragma once

// Proportional-integral-derivative controller: one per owner (a steering page, the manual-mode
// speed control), one step per fix or physics step.
class PID
{
public:
    // Bound of the stored integral (error × seconds).
    static constexpr double limiteIntegrale = 10.0;

    double Kp = 0.0;
    double Ki = 0.0;
    double Kd = 0.0;

    double erreurPrecedente = 0.0;
    double integral = 0.0;

    // One step; deltaTime in seconds (the owner passes the fix period).
    double CorrectonPid(double cible, double valeurMesuree, double deltaTime);
    // Clears the memory of past errors; the gains stay.
    void Reset();
};

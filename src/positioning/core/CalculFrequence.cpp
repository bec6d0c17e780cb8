/*
 * Measures the time between calls, the first one from construction, and keeps a running average of
 * the rate.
 */
#include "CalculFrequence.h"

#include "Horloge.h"

CalculFrequence::CalculFrequence() : swFrame(Horloge::TempsReel()) {}

double CalculFrequence::CalculerFrequence()
{
    const double maintenant = Horloge::TempsReel();
    const double ecoule = maintenant - swFrame;
    swFrame = maintenant;
    // When the clock has not advanced, the last rate serves as the sample, which avoids a division
    // by zero.
    double echantillon = ecoule > 0.0 ? 1.0 / ecoule : gpsHz;
    if (echantillon < FrequenceMin)
        echantillon = FrequenceMin;
    else if (echantillon > FrequenceMax)
        echantillon = FrequenceMax;
    // From 10 Hz, a gap of 0.05 s is a 20 Hz sample: 0.4 + 9.8 gives 10.2.
    const double frequence = alpha * echantillon + 0.98 * lastNowHz;
    gpsHz = lastNowHz = frequence;
    return frequence;
}

/*
 * Holds shared status values and derives the receiver's fix period from fix times. FixValide
 * stores the gaps between successive fixes in a four-slot ring, and PeriodeFixValide returns the
 * smallest. PositionPerdue drops only the last fix time, while Reinitialiser also empties the
 * ring.
 */
#include "Info.h"

#include <algorithm>

double Info::Fps() { return fps; }
void Info::Fps(double v) { fps = v; }
double Info::FrequenceNmeaHzGGA() { return frequenceNmeaHzGGA; }
void Info::FrequenceNmeaHzGGA(double v) { frequenceNmeaHzGGA = v; }
double Info::FrequenceNmeaHzVTG() { return frequenceNmeaHzVTG; }
void Info::FrequenceNmeaHzVTG(double v) { frequenceNmeaHzVTG = v; }
double Info::FrequenceNmeaHzTRA() { return frequenceNmeaHzTRA; }
void Info::FrequenceNmeaHzTRA(double v) { frequenceNmeaHzTRA = v; }
double Info::FrequenceNmeaHzDeplacementVehicule() { return frequenceNmeaHzDeplacementVehicule; }
void Info::FrequenceNmeaHzDeplacementVehicule(double v) { frequenceNmeaHzDeplacementVehicule = v; }
double Info::Hectare() { return hectare; }
void Info::Hectare(double v) { hectare = v; }
bool Info::GyroscopeValide() { return gyroscopeValide; }
void Info::GyroscopeValide(bool v) { gyroscopeValide = v; }

void Info::FixValide(double temps)
{
    // The first fix, or one whose time runs backwards, has no usable gap: it only becomes the new
    // reference. Fixes at 0, 0.1, 0.3 and 2.0 s store 0.1, 0.2 and 1.0 (1.7 capped), which gives a
    // period of 0.1.
    if (dernierFixValide && temps >= *dernierFixValide)
    {
        intervallesFix[prochainIntervalleFix] = std::min(temps - *dernierFixValide, PeriodeFixMax);
        prochainIntervalleFix = (prochainIntervalleFix + 1) % intervallesFix.size();
        nbIntervallesFix = std::min(nbIntervallesFix + 1, intervallesFix.size());
    }
    dernierFixValide = temps;
}

std::optional<double> Info::DernierFixValide() { return dernierFixValide; }

std::optional<double> Info::PeriodeFixValide()
{
    // The ring fills from slot 0, so the first nbIntervallesFix slots are exactly the ones
    // written.
    if (nbIntervallesFix == 0)
        return std::nullopt;
    // The shortest recent interval: one late fix does not stretch the receiver's period.
    return *std::min_element(intervallesFix.begin(), intervallesFix.begin() + static_cast<long>(nbIntervallesFix));
}

void Info::PositionPerdue()
{
    // The receiver's rate stays known: only the fixes before the loss stop counting.
    dernierFixValide.reset();
}

void Info::Reinitialiser()
{
    fps = 0.0;
    frequenceNmeaHzGGA = frequenceNmeaHzVTG = frequenceNmeaHzTRA = 0.0;
    frequenceNmeaHzDeplacementVehicule = 0.0;
    hectare = 0.0;
    gyroscopeValide = true;
    dernierFixValide.reset();
    // Old gaps stay in the array, but the zero count hides them.
    nbIntervallesFix = prochainIntervalleFix = 0;
}

#include "Info.h"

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

void Info::Reinitialiser()
{
    fps = 0.0;
    frequenceNmeaHzGGA = frequenceNmeaHzVTG = frequenceNmeaHzTRA = 0.0;
    frequenceNmeaHzDeplacementVehicule = 0.0;
    hectare = 0.0;
    gyroscopeValide = true;
}

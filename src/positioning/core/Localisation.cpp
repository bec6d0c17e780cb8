/*
 * Stores the latest fix, pose and PWM settings as class-level values that writers set one at a
 * time and readers poll. Setters keep what they are given without range checks, and nothing is
 * locked, so a read between two setter calls sees a mix of old and new. Reinitialiser brings every
 * value back to its starting state.
 */
#include "Localisation.h"

double Localisation::RefLatitude() { return refLatitude; }
void Localisation::RefLatitude(double v) { refLatitude = v; }
double Localisation::RefLongitude() { return refLongitude; }
void Localisation::RefLongitude(double v) { refLongitude = v; }
Vector3d Localisation::PositionLocale() { return positionLocale; }
void Localisation::PositionLocale(const Vector3d& v) { positionLocale = v; }
Vector3d Localisation::Forward() { return forward; }
void Localisation::Forward(const Vector3d& v) { forward = v; }
double Localisation::Latitude() { return latitude; }
void Localisation::Latitude(double v) { latitude = v; }
double Localisation::Longitude() { return longitude; }
void Localisation::Longitude(double v) { longitude = v; }
double Localisation::Altitude() { return altitude; }
void Localisation::Altitude(double v) { altitude = v; }
int Localisation::NbSat() { return nbSat; }
void Localisation::NbSat(int v) { nbSat = v; }
// The text getters return references to the stored objects: a caller that needs the old value
// after the next setter call must copy it.
const std::optional<std::string>& Localisation::IndicateurQualite() { return indicateurQualite; }
void Localisation::IndicateurQualite(std::optional<std::string> v) { indicateurQualite = std::move(v); }
const std::string& Localisation::AgeCorrection() { return ageCorrection; }
void Localisation::AgeCorrection(std::string v) { ageCorrection = std::move(v); }
const std::string& Localisation::RefIdStation() { return refIdStation; }
void Localisation::RefIdStation(std::string v) { refIdStation = std::move(v); }
double Localisation::Vitesse() { return vitesse; }
void Localisation::Vitesse(double v) { vitesse = v; }
double Localisation::Cap() { return cap; }
void Localisation::Cap(double v) { cap = v; }
bool Localisation::MarcheAvant() { return marcheAvant; }
void Localisation::MarcheAvant(bool v) { marcheAvant = v; }
int Localisation::Impultion() { return impultion; }
void Localisation::Impultion(int v) { impultion = v; }
int Localisation::RapportCyclique() { return rapportCyclique; }
void Localisation::RapportCyclique(int v) { rapportCyclique = v; }
int Localisation::FrequencePwm() { return frequencePwm; }
void Localisation::FrequencePwm(int v) { frequencePwm = v; }

// These values repeat the initialisers in the class, so a changed default must be changed in both
// places.
void Localisation::Reinitialiser()
{
    refLatitude = refLongitude = 0.0;
    positionLocale = Vector3d{0.0, 0.0, 0.0};
    // A zero vector has no direction, so until a heading is set this is not a unit vector and must
    // not be normalised.
    forward = Vector3d{0.0, 0.0, 0.0};
    latitude = longitude = altitude = 0.0;
    nbSat = 0;
    // No value, rather than an empty text, tells "no GGA yet" from a GGA whose quality field was
    // empty.
    indicateurQualite.reset();
    ageCorrection = std::string(1, '0');
    refIdStation = std::string(4, '0');
    vitesse = cap = 0.0;
    marcheAvant = true;
    impultion = 100000;
    rapportCyclique = 50;
    frequencePwm = 50;
}

#pragma once
#include "Vector3d.h"

#include <optional>
#include <string>

// Latest receiver fix and vehicle pose, shared by every subsystem. Class-level state only,
// written and read on the main thread; readers poll.
class Localisation
{
public:
    Localisation() = delete;

    // Origin of the local frame, signed decimal degrees.
    static double RefLatitude();
    static void RefLatitude(double valeur);
    static double RefLongitude();
    static void RefLongitude(double valeur);

    // Antenna in the local frame, metres (x east, y up, z north).
    static Vector3d PositionLocale();
    static void PositionLocale(const Vector3d& valeur);
    // Unit heading vector in the local frame.
    static Vector3d Forward();
    static void Forward(const Vector3d& valeur);

    // Last accepted GGA fix, signed decimal degrees; altitude above mean sea level, metres.
    static double Latitude();
    static void Latitude(double valeur);
    static double Longitude();
    static void Longitude(double valeur);
    static double Altitude();
    static void Altitude(double valeur);
    static int NbSat();
    static void NbSat(int valeur);

    // GGA fix quality exactly as received; no text until the first GGA.
    static const std::optional<std::string>& IndicateurQualite();
    static void IndicateurQualite(std::optional<std::string> valeur);
    // GGA correction age as received ("0" at start).
    static const std::string& AgeCorrection();
    static void AgeCorrection(std::string valeur);
    // GGA reference station id without the checksum ("0000" at start).
    static const std::string& RefIdStation();
    static void RefIdStation(std::string valeur);

    // Ground speed in km/h and true course in degrees (clockwise from north), from VTG.
    static double Vitesse();
    static void Vitesse(double valeur);
    static double Cap();
    static void Cap(double valeur);
    static bool MarcheAvant();
    static void MarcheAvant(bool valeur);

    // PWM speed-output settings.
    static int Impultion();
    static void Impultion(int valeur);
    static int RapportCyclique();
    static void RapportCyclique(int valeur);
    static int FrequencePwm();
    static void FrequencePwm(int valeur);

    static void Reinitialiser();

private:
    static inline double refLatitude = 0.0;
    static inline double refLongitude = 0.0;
    static inline Vector3d positionLocale{0.0, 0.0, 0.0};
    static inline Vector3d forward{0.0, 0.0, 0.0};
    static inline double latitude = 0.0;
    static inline double longitude = 0.0;
    static inline double altitude = 0.0;
    static inline int nbSat = 0;
    static inline std::optional<std::string> indicateurQualite;
    static inline std::string ageCorrection = "0";
    static inline std::string refIdStation = "0000";
    static inline double vitesse = 0.0;
    static inline double cap = 0.0;
    static inline bool marcheAvant = true;
    static inline int impultion = 100000;
    static inline int rapportCyclique = 50;
    static inline int frequencePwm = 50;
};

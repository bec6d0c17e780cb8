#pragma once
#include <array>
#include <optional>

// Run-time status shared by every subsystem: smoothed sentence rates, worked area, frame rate
// and the readiness of the receiver's inertial unit. Class-level, main thread, polled.
class Info
{
public:
    Info() = delete;

    // Displayed frames per second (a whole number).
    static double Fps();
    static void Fps(double valeur);
    // Smoothed rates in Hz.
    static double FrequenceNmeaHzGGA();
    static void FrequenceNmeaHzGGA(double valeur);
    static double FrequenceNmeaHzVTG();
    static void FrequenceNmeaHzVTG(double valeur);
    static double FrequenceNmeaHzTRA();
    static void FrequenceNmeaHzTRA(double valeur);
    static double FrequenceNmeaHzDeplacementVehicule();
    static void FrequenceNmeaHzDeplacementVehicule(double valeur);
    // Worked area of the active task, hectares (2 decimals).
    static double Hectare();
    static void Hectare(double valeur);
    // The receiver's inertial unit is ready (true at start).
    static bool GyroscopeValide();
    static void GyroscopeValide(bool valeur);

    // Valid fixes (quality above 0, finite position) as they reach the steering step, on the
    // clock in seconds: the last one, and the shortest of the last intervals between two of
    // them, each interval held to at most PeriodeFixMax.
    static constexpr double PeriodeFixMax = 1.0;
    static void FixValide(double temps);
    static std::optional<double> DernierFixValide();
    static std::optional<double> PeriodeFixValide();
    // The receiver link is lost: no fix received before counts any more.
    static void PositionPerdue();

    static inline double hectare = 0.0;
    static inline bool gyroscopeValide = true;

    static void Reinitialiser();

private:
    static inline double fps = 0.0;
    static inline double frequenceNmeaHzGGA = 0.0;
    static inline double frequenceNmeaHzVTG = 0.0;
    static inline double frequenceNmeaHzTRA = 0.0;
    static inline double frequenceNmeaHzDeplacementVehicule = 0.0;
    static inline std::optional<double> dernierFixValide;
    static inline std::array<double, 4> intervallesFix{};
    static inline std::size_t nbIntervallesFix = 0, prochainIntervalleFix = 0;
};

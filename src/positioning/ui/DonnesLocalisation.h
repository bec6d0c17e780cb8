#pragma once
#include <functional>

// The tablet's own location service (Qt Positioning), class-level, main thread. The source is
// Qt's default one, or its NMEA plug-in when TARNIS_LOCALISATION_NMEA gives an "nmea.source"
// (for example "socket://127.0.0.1:5000" or a file of sentences).
class DonnesLocalisation
{
public:
    static constexpr int Stopped = 0, Initializing = 1, Running = 2, Failed = 3;

    DonnesLocalisation() = delete;

    // False when no location source exists; otherwise starts it and is true unless it failed.
    static bool SartLocation();
    static double GetLatitude();
    static double GetLongitude();
    static double GetAltitude();
    static int GetStatut();
    // The status's shown name ("Stopped", "Initializing", "Running", "Failed").
    static const char* NomStatut(int statut);

    // The location permission; granted on Linux, refused by a test that needs it.
    static inline std::function<bool()> permissionAccordee;
    static bool PermissionAccordee() { return !permissionAccordee || permissionAccordee(); }

    static void Reinitialiser();
};

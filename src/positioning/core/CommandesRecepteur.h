#pragma once
#include <string>
#include <string_view>

// Text commands of the GNSS receiver on port 1. A list is one text: its commands joined by
// "\r\n", ending with the line end of "saveconfig".
class CommandesRecepteur
{
public:
    CommandesRecepteur() = delete;

    static constexpr std::string_view ListeEgnos =
        "Interfacemode com4 auto auto on\r\nset ppp off\r\nset pvtobsmode sbas\r\nset sbassys egnos\r\nsaveconfig\r\n";
    // RTK sends the same configuration as EGNOS; the corrections themselves come over port 2.
    static constexpr std::string_view ListeRtk = ListeEgnos;
    static constexpr std::string_view ListePpp =
        "set smoothedpvt off\r\nset ppp on\r\nset pppsource BHS\r\nset ppptortktime 0\r\nsaveconfig\r\n";

    static constexpr std::string_view LogSysconfig = "log sysconfig\r\n";
    static constexpr std::string_view LogGyroStatus = "log gyro status\r\n";
    static constexpr std::string_view ReinitialisationImu = "$CMD,540*57\r\n";

    static constexpr std::string_view TiltZeroNew = "TILTZERO NEW\r\n";
    static constexpr std::string_view TiltZeroAdd = "TILTZERO ADD\r\n";
    static constexpr std::string_view TiltZeroSave = "TILTZERO SAVE\r\n";

    // Tilt compensation from the vehicle's measurements (metres): "TILTFILTER ENABLE h a l r\r\n".
    // The receiver parses a point whatever the tablet's language, so the numbers are written
    // in the shortest round-trip form with a point; a negative wheel radius is sent as 0.
    static std::string TiltFilterEnable(double hauteurAntenne, double decalageAvantArriere,
                                        double decalageGaucheDroite, double rayonDeRoue);
};

#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Holder of the last GGA sentence. The fields are main-thread state; the full text is also
// read by the NTRIP upload worker, so it is swapped whole under a short lock.
class GGA
{
public:
    GGA() = delete;

    // Fields of the last sentence dispatched as GGA.
    static inline std::vector<std::string> gga;

    // Full text of the last received part containing "GGA" ("$" + part + "\r\n"); any thread.
    static std::string GGAComplete();
    static void GGAComplete(std::string_view texte);

    // Field by index; empty when beyond the last field or empty.
    static std::string_view GetValeur(std::size_t index);

    static std::string_view Latitude() { return GetValeur(2); }
    static std::string_view NordSud() { return GetValeur(3); }
    static std::string_view Longitude() { return GetValeur(4); }
    static std::string_view EstWest() { return GetValeur(5); }
    static std::string_view GpsQualityIndicator() { return GetValeur(6); }
    // Satellites in use, 0 when the field does not parse.
    static int NbSat();
    static std::string_view AntennaAltMeanSeaLevel() { return GetValeur(9); }
    static std::string_view AgeInSecSinceLastUpdate() { return GetValeur(13); }
    // Reference station id followed by the checksum.
    static std::string_view DiffReferenceId() { return GetValeur(14); }

    static void Reinitialiser();

private:
    static inline std::mutex verrou;
    static inline std::string ggaComplete;
};

#pragma once
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Holder of the receiver's last attitude sentence (main thread). Angles in degrees; a field
// that is absent or does not parse reads NaN (decimals), -1 (integers) or empty (texts).
class TRA
{
public:
    TRA() = delete;

    static inline std::string traComplete;
    static inline std::vector<std::string> tra;
    static inline std::string type;
    static inline std::string utcTime;
    static inline double heading = NAN;
    static inline double pitch = NAN;
    static inline double roll = NAN;
    static inline int solStatus = -1;
    static inline int nbSat = -1;
    static inline double ageCorrection = NAN;
    static inline double stationID = NAN;
    static inline int checkSum = -1;
    static inline std::string stateTerminator;

    static void DecodeNmeaTRA(std::span<const std::string_view> champs);

    static std::string_view GetString(std::span<const std::string_view> champs, std::size_t index);
    static double GetDouble(std::span<const std::string_view> champs, std::size_t index);
    static int GetInt(std::span<const std::string_view> champs, std::size_t index);

    static void Reinitialiser();
};

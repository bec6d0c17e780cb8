#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reply formats of the receiver: configuration lines "key: value" (answer to "log sysconfig"),
// inertial lines "IMU_key=digits" and the inertial status words (answer to "log gyro status").
class AntenneVelmor
{
public:
    struct Entree
    {
        std::string Name;
    };

    struct ListeRegexGyroKeys
    {
        static constexpr const char* pattern = R"(^(?<key>IMU_\w+)=(\d+)$)";
        static constexpr const char* INS_HARDFAULT = "INS_HARDFAULT";
        static constexpr const char* INS_INITIALIZING = "INS_INITIALIZING";
        static constexpr const char* INS_INITIALING = "INS_INITIALING";
        static constexpr const char* INS_SOULUTION_GOOD = "INS_SOLUTION_GOOD";
        // "^(" + the four words, each escaped, joined by "|" + ")$".
        static const std::string& patternStatutGyro();
        static const std::vector<Entree>& Cles();
        static const Entree* Chercher(std::string_view nom);
    };

    struct ListeRegexVersionAntenne
    {
        static constexpr const char* pattern = R"(^(?<key>[\w\.\s]+)\s*[:]\s*(.+)$)";
        static const std::vector<Entree>& Cles();
        static const Entree* Chercher(std::string_view nom);
    };

    // (key, value) of a trimmed line matching the pattern, else nothing.
    static std::optional<std::pair<std::string, std::string>> LigneGyro(const std::string& ligne);
    static std::optional<std::pair<std::string, std::string>> LigneVersion(const std::string& ligne);
    // The status word of a trimmed line equal to one of them, else nothing.
    static std::optional<std::string> StatutGyro(const std::string& ligne);

    // Splits at '\n' and trims each line (blanks as the receiver sends them, CR included).
    static std::vector<std::string> Lignes(std::string_view texte);
};

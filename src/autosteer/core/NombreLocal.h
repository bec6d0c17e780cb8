#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Numbers in the tablet's current number format (the steering motor's status line, the
// calibration and manual-command entries) and the texts the pages write. The screen layer plugs
// in the device's format; unplugged, a point is the decimal separator.
class NombreLocal
{
public:
    NombreLocal() = delete;

    static inline std::function<std::optional<double>(const std::string&)> lireDecimal;
    static inline std::function<std::optional<std::int64_t>(const std::string&)> lireEntier;
    static inline std::function<std::string(double)> ecrire;

    static std::optional<double> Decimal(const std::string& texte);
    // A whole number within 32 bits.
    static std::optional<std::int32_t> Entier(const std::string& texte);
    // Shortest text that reads back to the same number.
    static std::string Texte(double valeur);
    // Typed tuning values: "," read as "." whatever the device, finite only.
    static std::optional<double> Saisie(const std::string& texte);

    static void Reinitialiser();
};

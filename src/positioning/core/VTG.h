#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Holder of the last VTG sentence (main thread).
class VTG
{
public:
    VTG() = delete;

    static inline std::vector<std::string> vtg;
    // Full text of the last received part containing "VTG".
    static inline std::string vtgComplete;

    static void Definir(std::span<const std::string_view> champs);
    // Field by index; empty when beyond the last field.
    static std::string_view GetValeur(std::size_t index);
    // True course, degrees.
    static std::string_view CapVrai() { return GetValeur(1); }
    // Ground speed, km/h.
    static std::string_view VitesseKMH() { return GetValeur(7); }

    static void Reinitialiser();
};

#pragma once
#include <optional>
#include <string>

// The brightness and automatic-mode labels of the appearance page (brightness 0..255 shown as
// v × 100 / 255 in whole numbers).
class LogiqueLuminosite
{
public:
    static std::string LibelleMode(const std::string& mode)
    {
        return mode == "1" ? "Luminosite: Auto" : "Luminosite: Manuel";
    }
    // Start-up label from the tablet's text (no percent sign); the raw text when it is no number.
    static std::string LibelleDemarrage(const std::string& texte);
    // After a slider move.
    static std::string LibelleSlider(int v) { return "Luminosité: " + std::to_string(v * 100 / 255) + "%"; }
    static std::optional<int> Entier(const std::string& texte);
};

#pragma once
#include "ModeAntennes.h"

#include <functional>
#include <optional>
#include <string>

// The receiver page as far as the position source goes: it owns the source record, shows one
// tab per source and saves the choice. The tab of the chosen source is active, the others
// inactive (the serial tab closes its ports when deactivated). Main thread only.
class CanvasSatellite
{
public:
    static constexpr const char* OngletManuel = "CanvasManuel";
    static constexpr const char* OngletPortSerie = "CanvasPortSerie";
    static constexpr const char* OngletUsb = "CanvasPeripheriqueUSB";
    static constexpr const char* OngletTel = "CanvasAntTel";

    CanvasSatellite() = delete;

    // The current position source, readable from anywhere on the main thread.
    static ::ModeAntennes& ModeAntennes() { return modeAntennes; }
    static inline ::ModeAntennes modeAntennes;
    // Name of the tab shown last, none before the first.
    static const std::optional<std::string>& NomEnfant() { return nomEnfant; }

    // The pages carried by the tabs, by tab name: called with true when shown, false when hidden.
    static void EnregistrerOnglet(const std::string& nom, std::function<void(bool)> activation);
    static void RetirerOnglet(const std::string& nom);

    // Switches the vehicle between the fix-driven mover (false) and manual driving (true);
    // set by the scene.
    static inline std::function<void(bool manuel)> basculerModeManuel;

    // Start-up: restores the saved source, the serial receiver when nothing is saved.
    static void InitDernierModeAnt();
    static void ModeAntennesSelect(const ::ModeAntennes& record);
    static void ActiveMenuOnglet(const std::string& nom);
    static void ModePortSerie();
    static void ModeAntenneUsb();
    static void ModeAntenneTel();
    static void ModeManuel();

    static void Reinitialiser();

private:
    static void ModeRecepteur(const char* onglet);
    static inline std::optional<std::string> nomEnfant;
};

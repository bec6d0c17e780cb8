#pragma once
#include "CanvasVehicule.h"

#include <functional>
#include <string>

// The vehicles and implements menu: one page with two tabs, opened from the side menu's
// entries 1 and 2. Class-level, main thread only.
class CanvasVehiculesEtOutils
{
public:
    CanvasVehiculesEtOutils() = delete;

    static constexpr const char* OngletVehicules = "CanvasVehicules";
    static constexpr const char* OngletOutils = "CanvasOutils";
    // Tab buttons: black at alpha 180/255, the shown tab grey.
    static constexpr CouleurCarrosserie CouleurOnglet{0.0f, 0.0f, 0.0f, 0.7058824f};
    static constexpr CouleurCarrosserie CouleurOngletActif{0.54901963f, 0.54901963f, 0.54901963f, 1.0f};

    // Shows only that tab (the other one is hidden) and colours the tab buttons.
    static void ActiveMenuOnglet(const std::string& nomEnfant);
    static void ActiveCanvasVehicules();
    static void ActiveCanvasOutils();
    // The back button: the page and both tabs hidden.
    static void DesactiveCanvas();

    static bool Visible() { return visible; }
    static const std::string& Onglet() { return onglet; }
    static const CouleurCarrosserie& CouleurBoutonVehicules() { return couleurVehicules; }
    static const CouleurCarrosserie& CouleurBoutonOutils() { return couleurOutils; }
    static bool BoutonVehiculesVisible() { return boutonVehicules; }
    static bool BoutonOutilsVisible() { return boutonOutils; }

    // Hides the page's slot in the window (UseCanvas); the page's own state follows anyway.
    static inline std::function<void()> masquerCanvas;
    static inline std::function<void()> changement;

    static void Reinitialiser();

private:
    static void Changement();
    static inline bool visible = false;
    static inline std::string onglet;
    static inline CouleurCarrosserie couleurVehicules = CouleurOnglet;
    static inline CouleurCarrosserie couleurOutils = CouleurOnglet;
    static inline bool boutonVehicules = false;
    static inline bool boutonOutils = false;
};

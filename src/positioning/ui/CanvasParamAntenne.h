#pragma once
#include <functional>
#include <string_view>

// Receiver settings dialog: resets the inertial unit, and asks its status once when first
// shown so that the serial page learns it. Commands go to the receiver of the current source.
class CanvasParamAntenne
{
public:
    CanvasParamAntenne() = delete;

    static void Afficher();
    static void OnClickReinitialiseImu();
    static void OnClickAnnuler();
    static bool Visible() { return visible; }

    // Serial page when the source is the serial receiver, USB page when it is the USB receiver.
    static void EnvoiCmds(std::string_view texte);
    // The USB receiver page's sending, set by that page.
    static inline std::function<void(std::string_view)> envoiUsb;

    static void Reinitialiser();

private:
    static inline bool cree = false;
    static inline bool visible = false;
};

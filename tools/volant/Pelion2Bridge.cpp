/*
 * Converts between sensor counts and wheel angle for a simulated controller and acts on its static
 * calls. A set-point becomes the wheel's target angle, the base class moves the wheel each frame,
 * and Ligne reports the resulting count. Wait mode freezes the target at the current angle.
 */
#include "Pelion2Bridge.h"

#include "AppelsVolant.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

Pelion2Bridge::Pelion2Bridge() : BridgeVolantSimule(AppelsVolant::ClassePelion2) {}

// Each side has its own scale. With the default values, 15 degrees gives 32128 + 0.5 * 21872 =
// 43064, and -15 gives 32128 - 0.5 * 22128 = 21064.
double Pelion2Bridge::Capteur() const
{
    const double a = roue.angle;
    if (a >= 0.0)
        return capteurCentre + a / roue.buteeDroite * (capteurDroite - capteurCentre);
    return capteurCentre + a / roue.buteeGauche * (capteurGauche - capteurCentre);
}

double Pelion2Bridge::VersRoue(double c) const
{
    if (c >= capteurCentre)
        return roue.buteeDroite * (c - capteurCentre) / (capteurDroite - capteurCentre);
    return roue.buteeGauche * (capteurCentre - c) / (capteurCentre - capteurGauche);
}

std::string Pelion2Bridge::Ligne() const
{
    char capteur[32];
    std::snprintf(capteur, sizeof capteur, "%.0f", Capteur());
    return std::string(capteur) + "|" + etat + "|" + poignee + "|" + brut;
}

ValeurPlugin Pelion2Bridge::Appeler(const std::string& methode, const ArgumentsPlugin& arguments)
{
    // A scripted failure throws here, before the call changes anything.
    Noter(methode, arguments);
    if (methode == AppelsVolant::InitPelion2)
    {
        Initialiser(arguments);
        attente_ = true;
        return true;
    }
    if (methode == AppelsVolant::DeconnexionPelion2)
        Arreter();
    else if (methode == AppelsVolant::ModeAttente)
    {
        // Waiting, the valve lets the wheels stay where they are.
        attente_ = true;
        roue.consigne = roue.angle;
    }
    else if (methode == AppelsVolant::DirectionDecimal)
    {
        // The controller steers only when ready.
        if (etat == "16" || etat == "20")
        {
            attente_ = false;
            const double c =
                arguments.empty() ? capteurCentre : static_cast<double>(ValeursPlugin::EnEntier(arguments[0]));
            // The inverse scale can pass the stops: 60000 gives about 38.2 degrees, held to 30.
            roue.consigne = std::clamp(VersRoue(c), roue.buteeGauche, roue.buteeDroite);
        }
    }
    else
        throw ErreurPlugin("méthode statique inconnue : " + methode);
    return {};
}

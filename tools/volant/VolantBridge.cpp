/*
 * Simulates a motor that takes relative steering-wheel commands and reports its readings as one
 * line of text. Commands move the wheel's target angle, and the base class brings the wheel
 * towards it frame by frame. Ligne derives the motor angle from the wheel, so the two cannot drift
 * apart.
 */
#include "VolantBridge.h"

#include "AppelsVolant.h"

#include <algorithm>
#include <cmath>

VolantBridge::VolantBridge() : BridgeVolantSimule(AppelsVolant::ClasseVolant) {}

std::string VolantBridge::Ligne() const
{
    // The motor counts its angle the other way round from the terminal.
    const long angle = std::lround(-AngleVolant());
    // With the wheels at 2 degrees and a ratio of 25, the first field is -50 and the last is 2.
    // The current is a double, so 1.5 is written "1.500000".
    return std::to_string(angle) + "|" + std::to_string(mode_) + "|" + std::to_string(detection) + "|" +
           std::to_string(courant) + "|" + std::to_string(temperature) + "|" + std::to_string(version) + "|" +
           std::to_string(std::lround(roue.angle));
}

ValeurPlugin VolantBridge::Appeler(const std::string& methode, const ArgumentsPlugin& arguments)
{
    Noter(methode, arguments);
    const auto entier = [&] { return arguments.empty() ? 0 : ValeursPlugin::EnEntier(arguments[0]); };
    if (methode == AppelsVolant::Init)
    {
        Initialiser(arguments);
        // Relative commands are ignored after initialising until ModeAuto sets the mode to 0.
        mode_ = 1;
        return true;
    }
    if (methode == AppelsVolant::Deconnexion)
        Arreter();
    else if (methode == AppelsVolant::ModeAuto)
        mode_ = 0;
    else if (methode == AppelsVolant::ModeManuel)
        mode_ = 1;
    else if (methode == AppelsVolant::RequeteResetPosition)
        roue.consigne = roue.angle;
    else if (methode == AppelsVolant::DegresDroite || methode == AppelsVolant::DegresGauche)
    {
        // The motor obeys only in automatic mode; the commands are relative.
        if (mode_ == 0)
        {
            // The step adds to the target, not to the present angle, so quick commands accumulate:
            // 50 to the right at ratio 25 adds 2 degrees each time, up to the stop.
            const double d = static_cast<double>(entier()) / rapportVolantRoue;
            roue.consigne = std::clamp(roue.consigne + (methode == AppelsVolant::DegresDroite ? d : -d),
                                       roue.buteeGauche, roue.buteeDroite);
        }
    }
    else if (methode != AppelsVolant::RequeteCourant && methode != AppelsVolant::RequeteTemperature &&
             methode != AppelsVolant::RequeteVersion)
        throw ErreurPlugin("méthode statique inconnue : " + methode);
    return {};
}

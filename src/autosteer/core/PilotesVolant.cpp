/*
 * Turns each operation of the two steering drivers into one static plug-in call. Volant and Pelion
 * pick the class name and both end in Appeler, which turns an exception into a log line and a
 * false result. Only the two Initialisation methods pass that result on; the other commands return
 * nothing, so their callers cannot tell that one failed. Degrees pass through Tronquer before they
 * are sent.
 */
#include "AppelsVolant.h"
#include "Log.h"
#include "Pelion2.h"
#include "Plugin.h"
#include "VolantVelmor.h"

#include <cmath>
#include <exception>
#include <limits>

namespace
{
// One static call of the plug-in class; false after an error, logged as <tag><error>.
bool Appeler(const std::string& classe, const char* tag, const char* methode, const ArgumentsPlugin& arguments = {})
{
    try
    {
        // The plug-in's own answer is not looked at: success means that no exception came back.
        // Only exceptions derived from std::exception are stopped here.
        Plugin::AppelerStatique(classe, methode, arguments);
        return true;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string(tag) + e.what());
        return false;
    }
}

// The class names are built once: a command goes out at every fix.
bool Volant(const char* tag, const char* methode, const ArgumentsPlugin& arguments = {})
{
    static const std::string classe = AppelsVolant::ClasseVolant;
    return Appeler(classe, tag, methode, arguments);
}

bool Pelion(const char* tag, const char* methode, const ArgumentsPlugin& arguments = {})
{
    static const std::string classe = AppelsVolant::ClassePelion2;
    return Appeler(classe, tag, methode, arguments);
}
} // namespace

std::optional<std::int32_t> VolantVelmor::Tronquer(double degres)
{
    const double t = std::trunc(degres);
    if (!std::isfinite(t) || t < std::numeric_limits<std::int32_t>::min() ||
        t > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(t);
}

// True says that the plug-in accepted the call, not that the motor has answered. The two names
// tell the plug-in where to deliver its callbacks.
bool VolantVelmor::Initialisation(const std::string& nomObjet, const std::string& callbackName)
{
    return Volant("[Volant] Init: ", AppelsVolant::Init, {nomObjet, callbackName});
}
void VolantVelmor::Deconnexion()
{
    Volant("[Volant] Deconnexion: ", AppelsVolant::Deconnexion);
}
void VolantVelmor::ModeAuto()
{
    Volant("[Volant] ModeAuto: ", AppelsVolant::ModeAuto);
}
void VolantVelmor::ModeManuel()
{
    Volant("[Volant] ModeManuel: ", AppelsVolant::ModeManuel);
}
void VolantVelmor::RequeteCourant()
{
    Volant("[Volant] RequeteCourant: ", AppelsVolant::RequeteCourant);
}
void VolantVelmor::RequeteTemperature()
{
    Volant("[Volant] RequeteTemperature: ", AppelsVolant::RequeteTemperature);
}
void VolantVelmor::RequeteVersion()
{
    Volant("[Volant] RequeteVersion: ", AppelsVolant::RequeteVersion);
}
void VolantVelmor::RequeteResetPosition()
{
    Volant("[Volant] RequeteResetPosition: ", AppelsVolant::RequeteResetPosition);
}

// The side is carried by the method called, not by the sign: a negative value is sent as it is,
// still as a left command. 0.9 is sent as 0. A value that Tronquer refuses is logged and no call
// is made.
void VolantVelmor::Gauche(double degres)
{
    if (auto d = Tronquer(degres))
        Volant("[Volant] DegresGauche: ", AppelsVolant::DegresGauche, {std::int64_t{*d}});
    else
        Log::Erreur("[Volant] DegresGauche: valeur hors limites, rien n'est envoyé");
}

// Same path as Gauche, with the right-hand method of the plug-in.
void VolantVelmor::Droite(double degres)
{
    if (auto d = Tronquer(degres))
        Volant("[Volant] DegresDroite: ", AppelsVolant::DegresDroite, {std::int64_t{*d}});
    else
        Log::Erreur("[Volant] DegresDroite: valeur hors limites, rien n'est envoyé");
}

bool Pelion2::Initialisation(const std::string& nomObjet, const std::string& callbackName)
{
    return Pelion("[Pelion2] Init: ", AppelsVolant::InitPelion2, {nomObjet, callbackName});
}
void Pelion2::Deconnexion()
{
    Pelion("[Pelion2] Deconnexion: ", AppelsVolant::DeconnexionPelion2);
}
void Pelion2::SetAttenteFC()
{
    Pelion("[Pelion2] SetAttenteFC: ", AppelsVolant::ModeAttente);
}
// The value goes out unchanged, with no range test of its own. In the log its errors appear under
// cmdAngleRaw, not under the name of this method.
void Pelion2::Direction(std::int32_t val)
{
    Pelion("[Pelion2] cmdAngleRaw: ", AppelsVolant::DirectionDecimal, {std::int64_t{val}});
}

/*
 * Holds the strings that name two bridge classes, their methods and one callback, as compile-time
 * constants. To the compiler they are plain text, so a misspelt or renamed entry still builds;
 * each must match the name it stands for exactly.
 */
#pragma once

// The plug-in classes of the steering bridges and their static methods.
namespace AppelsVolant
{
inline constexpr const char* ClasseVolant = "com.lumetra.canplugin.protocoles.autoguidageprotocole.volant.VolantBridge";
inline constexpr const char* Init = "initVolant";
inline constexpr const char* Deconnexion = "deconnexionVolant";
inline constexpr const char* ModeAuto = "modeAutomatique";
inline constexpr const char* ModeManuel = "modeManuel";
inline constexpr const char* RequeteCourant = "requeteCourant";
inline constexpr const char* RequeteTemperature = "requeteTemperature";
inline constexpr const char* RequeteVersion = "requeteVersion";
inline constexpr const char* RequeteResetPosition = "requeteResetPosition";
inline constexpr const char* DegresGauche = "degresGauche";
inline constexpr const char* DegresDroite = "degresDroite";

// Here the init and disconnect methods are spelt without the ending used above (init, not
// initVolant), so each class must be paired with its own group.
inline constexpr const char* ClassePelion2 =
    "com.lumetra.canplugin.protocoles.autoguidageprotocole.pelion2.Pelion2Bridge";
inline constexpr const char* InitPelion2 = "init";
inline constexpr const char* DeconnexionPelion2 = "deconnexion";
inline constexpr const char* ModeAttente = "setModeAttente";
inline constexpr const char* DirectionDecimal = "setDirectionDecimal";

// The callback every steering page names, on its own scene object.
inline constexpr const char* Rappel = "OnVolantUpdate";
} // namespace AppelsVolant

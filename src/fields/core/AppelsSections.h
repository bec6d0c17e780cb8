#pragma once
#include "Plugin.h"

#include <string>
#include <vector>

// The plug-in side of every section-controller bridge: one static call per operation.
namespace AppelsSections
{
inline constexpr const char* Init = "init";
inline constexpr const char* Deconnexion = "deconnexion";
inline constexpr const char* Envoi = "envoiDonneesSection";
inline constexpr const char* ModeAuto = "startModeAuto";
inline constexpr const char* ModeManuel = "startModeManuel";

// The states as the argument list, one integer per section.
ArgumentsPlugin ArgumentsEnvoi(const std::vector<int>& etats);
} // namespace AppelsSections

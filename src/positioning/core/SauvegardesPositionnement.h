/*
 * Gives the positioning code typed load and save calls, so that folder names and most record names
 * stay in one place. Loads return an optional that callers must test before use.
 */
#pragma once
#include "ModeAntennes.h"
#include "ModeAntennesSerie.h"
#include "PortSerie.h"

#include <optional>
#include <string>

// The positioning records in the save tree: one-record current-choice files, overwritten.
class SauvegardesPositionnement
{
public:
    // Part of where existing records are stored: changing it makes earlier saves unreachable.
    static constexpr const char* DossierPortSerie = "PortSerie";
    static constexpr const char* DossierParametres = "Parametres";

    // "PortSerie1Param" or "PortSerie2Param".
    static std::optional<PortSerie> ChargerPortSerie(const std::string& nom);
    // Returns no result, so a failed write shows in the log alone.
    static void SauverPortSerie(const PortSerie& port, const std::string& nom);
    static std::optional<ModeAntennesSerie> ChargerModeAntennesSerie();
    static void SauverModeAntennesSerie(const ModeAntennesSerie& mode);
    static std::optional<ModeAntennes> ChargerModeAntennes();
    static void SauverModeAntennes(const ModeAntennes& mode);
};

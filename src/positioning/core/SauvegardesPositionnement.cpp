#include "SauvegardesPositionnement.h"

#include <map>

// Held in memory until the record format of the save tree is available to this layer.
namespace
{
std::map<std::string, PortSerie> ports;
std::optional<ModeAntennesSerie> modeSerie;
std::optional<ModeAntennes> modeSource;
} // namespace

std::optional<PortSerie> SauvegardesPositionnement::ChargerPortSerie(const std::string& nom)
{
    auto it = ports.find(nom);
    if (it == ports.end())
        return std::nullopt;
    return it->second;
}

void SauvegardesPositionnement::SauverPortSerie(const PortSerie& port, const std::string& nom) { ports[nom] = port; }
std::optional<ModeAntennesSerie> SauvegardesPositionnement::ChargerModeAntennesSerie() { return modeSerie; }
void SauvegardesPositionnement::SauverModeAntennesSerie(const ModeAntennesSerie& m) { modeSerie = m; }
std::optional<ModeAntennes> SauvegardesPositionnement::ChargerModeAntennes() { return modeSource; }
void SauvegardesPositionnement::SauverModeAntennes(const ModeAntennes& m) { modeSource = m; }

void SauvegardesPositionnement::Reinitialiser()
{
    ports.clear();
    modeSerie.reset();
    modeSource.reset();
}

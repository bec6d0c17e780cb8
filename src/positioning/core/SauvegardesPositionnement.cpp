/*
 * Loads and saves the positioning settings through the generic binary store, one named file for
 * each record. The public methods supply the type, folder and name, while Charger and Sauver share
 * the error handling: a std::exception becomes a log line, and the caller gets an empty optional
 * or simply carries on.
 */
#include "SauvegardesPositionnement.h"

#include "Log.h"
#include "SauvegardesBinaireGenerique.h"

namespace
{
// A file that cannot be read counts as no record: the caller falls back to its default.
template <class T>
std::optional<T> Charger(const char* dossier, const std::string& nom)
{
    try
    {
        return SauvegardesBinaireGenerique::ChargerObjet<T>(dossier, nom);
    }
    catch (const std::exception& e)
    {
        // The empty optional does not tell the caller why there is no record, so the cause is kept
        // in the log.
        Log::Erreur("[Sauvegarde] " + nom + " illisible : " + e.what());
        return std::nullopt;
    }
}

// A failed save is logged; the page goes on with the value in memory.
template <class T>
void Sauver(const T& record, const char* dossier, const std::string& nom)
{
    try
    {
        SauvegardesBinaireGenerique::SauvegardeObjet(record, dossier, nom, true);
    }
    catch (const std::exception& e)
    {
        Log::Erreur("[Sauvegarde] " + nom + " non sauvegardé : " + e.what());
    }
}
} // namespace

std::optional<PortSerie> SauvegardesPositionnement::ChargerPortSerie(const std::string& nom)
{
    return Charger<PortSerie>(DossierPortSerie, nom);
}

void SauvegardesPositionnement::SauverPortSerie(const PortSerie& port, const std::string& nom)
{
    Sauver(port, DossierPortSerie, nom);
}

std::optional<ModeAntennesSerie> SauvegardesPositionnement::ChargerModeAntennesSerie()
{
    // Type, folder and name must match those in SauverModeAntennesSerie, or the saved choice is
    // not found again.
    return Charger<ModeAntennesSerie>(DossierParametres, "ModeAntennesSerieParam");
}

void SauvegardesPositionnement::SauverModeAntennesSerie(const ModeAntennesSerie& m)
{
    Sauver(m, DossierParametres, "ModeAntennesSerieParam");
}

std::optional<ModeAntennes> SauvegardesPositionnement::ChargerModeAntennes()
{
    // The stored name has "Antenne" in the singular, unlike the type; load and save must keep the
    // same spelling.
    return Charger<ModeAntennes>(DossierParametres, "ModeAntenneParam");
}

void SauvegardesPositionnement::SauverModeAntennes(const ModeAntennes& m) { Sauver(m, DossierParametres, "ModeAntenneParam"); }

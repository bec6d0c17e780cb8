#pragma once
#include "LiensChamps.h"

#include <memory>
#include <optional>
#include <string>

class Champ;

// The active field and its activation. Class-level, main thread only. Once a field is active
// some field stays active until the application ends.
class CanvasChamps
{
public:
    CanvasChamps() = delete;

    static const std::shared_ptr<Champ>& ChampActif() { return champActif; }
    static void ChampActif(std::shared_ptr<Champ> champ) { champActif = std::move(champ); }

    // Makes the record the active field. When another record object was active, its field's
    // coverage, line, task, headlands and boundary are cleared first (a record loaded again
    // from its file counts as another record). Writes the last-field record only when
    // sauvDernierChamp holds true.
    static void ValiderChamp(const std::shared_ptr<Champ>& champs, std::optional<bool> sauvDernierChamp = std::nullopt);

    // Loads the field of that name and activates it without rewriting the last-field record;
    // a missing or empty record does nothing.
    static void ChargerDernierChamp(const std::string& nomChamp);

    // Text of the active-field label after the last activation.
    static const std::string& TexteNomChamp() { return textNomChamp; }

    static LiensChamps& Liens() { return liens; }

    static void Reinitialiser();

    static inline std::shared_ptr<Champ> champActif;

private:
    static inline std::string textNomChamp;
    static inline LiensChamps liens;
};

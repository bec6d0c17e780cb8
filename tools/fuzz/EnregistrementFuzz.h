/*
 * Defines a record and the smaller record nested in its list, each with a table tying stored names
 * to members. DescriptionChamps builds its table on the first call and returns the same object
 * afterwards.
 */
#pragma once
// The record both list fuzzers read: every kind of stored field, and a nested list of records.
#include "BinarySerializer.h"

#include <cstdint>
#include <string>
#include <vector>

struct SousFuzz : IBinaireSerializable
{
    // Starts at 1.0, not 0, so a default section differs from an all-zero one.
    double largeur = 1.0;
    std::string etiquette;
    TARNIS_ENREGISTREMENT
};
inline const DescriptionType& SousFuzz::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<SousFuzz>(
        "SousFuzz", {ChampStocke("largeur", &SousFuzz::largeur), ChampStocke("etiquette", &SousFuzz::etiquette)});
    return d;
}

struct EnregistrementFuzz : IBinaireSerializable
{
    std::string nom;
    std::int32_t entier = 0;
    float flottant = 0;
    bool actif = false;
    Vector3d point;
    std::vector<SousFuzz> sections;
    TARNIS_ENREGISTREMENT
};
inline const DescriptionType& EnregistrementFuzz::DescriptionChamps()
{
    // The table is separate from the member declarations: a new member needs its own ChampStocke
    // entry here to be described.
    static const DescriptionType d = DescriptionType::De<EnregistrementFuzz>(
        "EnregistrementFuzz",
        {ChampStocke("nom", &EnregistrementFuzz::nom), ChampStocke("entier", &EnregistrementFuzz::entier),
         ChampStocke("flottant", &EnregistrementFuzz::flottant), ChampStocke("actif", &EnregistrementFuzz::actif),
         ChampStocke("point", &EnregistrementFuzz::point), ChampStocke("sections", &EnregistrementFuzz::sections)});
    return d;
}

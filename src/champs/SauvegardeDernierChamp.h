#pragma once
#include "BinarySerializer.h"

#include <cstdint>
#include <string>

// The last used field, Champs/ChampParam_SauvegardeDernierChamp.bin; only nomChamp carries
// information, the three integers are always -1.
class SauvegardeDernierChamp : public IBinaireSerializable
{
public:
    std::string nomChamp;
    std::int32_t indexTache = -1;
    std::int32_t indexLigne = -1;
    std::int32_t ligneDroite = -1;

    TARNIS_ENREGISTREMENT
};

#pragma once
#include "BinarySerializer.h"

#include <cstdint>

// The appearance last chosen: the index of its button. Stored as "ApparenceParam" in "Parametres".
class Apparence : public IBinaireSerializable
{
public:
    static constexpr const char* Dossier = "Parametres";
    static constexpr const char* NomFichier = "ApparenceParam";

    std::int32_t apparence = 0;

    TARNIS_ENREGISTREMENT
};

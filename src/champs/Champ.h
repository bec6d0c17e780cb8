#pragma once
#include "BinarySerializer.h"

#include <string>

// One field: its name (also its folder and record file name under "Champs"), its area and the
// origin of its local frame. Stored content: the public fields, in this order.
class Champ : public IBinaireSerializable
{
public:
    std::string nom;
    // Hectares.
    double surface = 0.0;
    // Origin of the local frame, signed decimal degrees; 0 means not yet set.
    double refLatitude = 0.0;
    double refLongitude = 0.0;

    TARNIS_ENREGISTREMENT
};

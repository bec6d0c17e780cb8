#pragma once
#include "BinarySerializer.h"
#include "Vector3d.h"

#include <string>

// One piece of work done on a field. Stored content: the public fields, in this order.
class Tache : public IBinaireSerializable
{
public:
    std::string nom;
    // Hectares of the saved coverage, rounded to 2 decimals.
    double surface = 0.0;
    // Never computed: always 0.
    double tempsTotalTravail = 0.0;
    // "dd/MM/yyyy\r\nHH:mm".
    std::string dateDebutTravail;
    // Never set: always empty.
    std::string dateFinTravail;
    Vector3d dernierePositionLocale;
    // Degrees, 0 to 360.
    double derniereRotationLocale = 0.0;
    // Full path of the thumbnail.
    std::string cheminImage;

    TARNIS_ENREGISTREMENT
};

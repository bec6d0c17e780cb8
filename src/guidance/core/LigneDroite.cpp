#include "LigneDroite.h"

const DescriptionType& LigneDroite::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<LigneDroite>("LigneDroite", {
        Champ("nom", &LigneDroite::nom),
        Champ("pointA", &LigneDroite::pointA),
        Champ("pointB", &LigneDroite::pointB),
        Champ("largeur", &LigneDroite::largeur),
        Champ("bordure", &LigneDroite::bordure),
        Champ("typeLigne", &LigneDroite::typeLigne),
        Champ("save", &LigneDroite::save),
    });
    return d;
}

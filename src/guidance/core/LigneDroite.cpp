/*
 * Lists the stored fields of a straight line, its two points included, for its binary record; the
 * table is built on the first call and then reused.
 */
#include "LigneDroite.h"

const DescriptionType& LigneDroite::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<LigneDroite>("LigneDroite", {
        ChampStocke("nom", &LigneDroite::nom),
        ChampStocke("pointA", &LigneDroite::pointA),
        ChampStocke("pointB", &LigneDroite::pointB),
        ChampStocke("largeur", &LigneDroite::largeur),
        ChampStocke("bordure", &LigneDroite::bordure),
        ChampStocke("typeLigne", &LigneDroite::typeLigne),
        ChampStocke("save", &LigneDroite::save),
    });
    return d;
}

/*
 * Lists the stored fields of a recorded path for its binary record; the table is built on the
 * first call and the same one returned afterwards.
 */
#include "LigneChemin.h"

const DescriptionType& LigneChemin::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<LigneChemin>("LigneChemin", {
        ChampStocke("nom", &LigneChemin::nom),
        ChampStocke("ligneEnCourbe3D", &LigneChemin::ligneEnCourbe3D),
        ChampStocke("typeLigne", &LigneChemin::typeLigne),
        ChampStocke("bordure", &LigneChemin::bordure),
        ChampStocke("largeur", &LigneChemin::largeur),
        ChampStocke("save", &LigneChemin::save),
    });
    return d;
}

/*
 * Lists the stored fields of a recorded curve for its binary record; the table is built on the
 * first call and shared afterwards.
 */
#include "LigneC.h"

const DescriptionType& LigneC::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<LigneC>("LigneC", {
        ChampStocke("nom", &LigneC::nom),
        ChampStocke("ligneEnCourbe3D", &LigneC::ligneEnCourbe3D),
        ChampStocke("typeLigne", &LigneC::typeLigne),
        ChampStocke("bordure", &LigneC::bordure),
        ChampStocke("largeur", &LigneC::largeur),
        ChampStocke("save", &LigneC::save),
    });
    return d;
}

#include "LigneC.h"

const DescriptionType& LigneC::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<LigneC>("LigneC", {
        Champ("nom", &LigneC::nom),
        Champ("ligneEnCourbe3D", &LigneC::ligneEnCourbe3D),
        Champ("typeLigne", &LigneC::typeLigne),
        Champ("bordure", &LigneC::bordure),
        Champ("largeur", &LigneC::largeur),
        Champ("save", &LigneC::save),
    });
    return d;
}

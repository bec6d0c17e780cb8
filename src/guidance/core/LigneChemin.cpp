#include "LigneChemin.h"

const DescriptionType& LigneChemin::DescriptionChamps()
{
    static const DescriptionType d = DescriptionType::De<LigneChemin>("LigneChemin", {
        Champ("nom", &LigneChemin::nom),
        Champ("ligneEnCourbe3D", &LigneChemin::ligneEnCourbe3D),
        Champ("typeLigne", &LigneChemin::typeLigne),
        Champ("bordure", &LigneChemin::bordure),
        Champ("largeur", &LigneChemin::largeur),
        Champ("save", &LigneChemin::save),
    });
    return d;
}

/*
 * Describes the last-used-field record. The three integers stay listed although they carry
 * nothing, so the record keeps its four entries in order.
 */
#include "SauvegardeDernierChamp.h"

const DescriptionType& SauvegardeDernierChamp::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<SauvegardeDernierChamp>("SauvegardeDernierChamp", {
        Champ("nomChamp", &SauvegardeDernierChamp::nomChamp),
        Champ("indexTache", &SauvegardeDernierChamp::indexTache),
        Champ("indexLigne", &SauvegardeDernierChamp::indexLigne),
        Champ("ligneDroite", &SauvegardeDernierChamp::ligneDroite),
    });
    return description;
}

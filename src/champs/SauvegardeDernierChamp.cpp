/*
 * Describes the last-field record: the field's name, then the task and line indexes and the
 * straight-line flag, built once on the first call.
 */
#include "SauvegardeDernierChamp.h"

const DescriptionType& SauvegardeDernierChamp::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<SauvegardeDernierChamp>("SauvegardeDernierChamp", {
        ChampStocke("nomChamp", &SauvegardeDernierChamp::nomChamp),
        ChampStocke("indexTache", &SauvegardeDernierChamp::indexTache),
        ChampStocke("indexLigne", &SauvegardeDernierChamp::indexLigne),
        ChampStocke("ligneDroite", &SauvegardeDernierChamp::ligneDroite),
    });
    return description;
}

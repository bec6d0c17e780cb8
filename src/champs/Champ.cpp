/*
 * Lists the members of a field record that are stored, in a description built on the first call
 * and then reused.
 */
#include "Champ.h"

const DescriptionType& Champ::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Champ>("Champ", {
        ChampStocke("nom", &Champ::nom),
        ChampStocke("surface", &Champ::surface),
        ChampStocke("refLatitude", &Champ::refLatitude),
        ChampStocke("refLongitude", &Champ::refLongitude),
    });
    return description;
}

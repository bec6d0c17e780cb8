/*
 * Lists four members under their stored names, in a single description built on the first call.
 */
#include "Champ.h"

const DescriptionType& Champ::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Champ>("Champ", {
        ::Champ("nom", &Champ::nom),
        ::Champ("surface", &Champ::surface),
        ::Champ("refLatitude", &Champ::refLatitude),
        ::Champ("refLongitude", &Champ::refLongitude),
    });
    return description;
}

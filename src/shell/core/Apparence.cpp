/*
 * Describes the single stored field of Apparence, building the description on the first call and
 * reusing it afterwards.
 */
#include "Apparence.h"

const DescriptionType& Apparence::DescriptionChamps()
{
    static const DescriptionType description =
        DescriptionType::De<Apparence>("Apparence", {
                                                        ChampStocke("apparence", &Apparence::apparence),
                                                    });
    return description;
}

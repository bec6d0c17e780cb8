/*
 * Describes the single stored member of the vertex record, built once and reused.
 */
#include "Points.h"

const DescriptionType& Points::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Points>("Points", {
        ChampStocke("points", &Points::points),
    });
    return description;
}

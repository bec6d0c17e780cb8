/*
 * Describes a record whose single entry is points, built once.
 */
#include "Points.h"

const DescriptionType& Points::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Points>("Points", {
        Champ("points", &Points::points),
    });
    return description;
}

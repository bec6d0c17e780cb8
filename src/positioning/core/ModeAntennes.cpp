#include "ModeAntennes.h"

// Stored fields in declaration order; the names are the stored names.
const DescriptionType& ModeAntennes::DescriptionChamps()
{
    static const DescriptionType description =
        DescriptionType::De<ModeAntennes>("ModeAntennes", {ChampStocke("mode", &ModeAntennes::mode)});
    return description;
}

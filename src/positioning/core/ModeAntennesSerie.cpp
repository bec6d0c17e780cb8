#include "ModeAntennesSerie.h"

// Stored fields in declaration order; the names are the stored names.
const DescriptionType& ModeAntennesSerie::DescriptionChamps()
{
    static const DescriptionType description =
        DescriptionType::De<ModeAntennesSerie>("ModeAntennesSerie", {ChampStocke("mode", &ModeAntennesSerie::mode)});
    return description;
}

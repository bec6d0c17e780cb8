/*
 * Builds the field table once, on first call, and shares it; the quoted names are the JSON keys.
 */
#include "InfoApk.h"

const DescriptionType& InfoApk::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<InfoApk>("InfoApk", {
        ChampStocke("nom", &InfoApk::nom),
        ChampStocke("date", &InfoApk::date),
        ChampStocke("description", &InfoApk::description),
    });
    return description;
}

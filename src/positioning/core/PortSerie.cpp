#include "PortSerie.h"

// Stored fields in declaration order; the names are the stored names.
const DescriptionType& PortSerie::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<PortSerie>("PortSerie", {
        ChampStocke("nom", &PortSerie::nom),
        ChampStocke("bauds", &PortSerie::bauds),
        ChampStocke("numPort", &PortSerie::numPort),
        ChampStocke("indexDropDown", &PortSerie::indexDropDown),
        ChampStocke("modeAnt", &PortSerie::modeAnt),
    });
    return description;
}

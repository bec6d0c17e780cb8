#include "PortSerie.h"

// Stored fields in declaration order; the names are the stored names.
const DescriptionType& PortSerie::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<PortSerie>("PortSerie", {
        Champ("nom", &PortSerie::nom),
        Champ("bauds", &PortSerie::bauds),
        Champ("numPort", &PortSerie::numPort),
        Champ("indexDropDown", &PortSerie::indexDropDown),
        Champ("modeAnt", &PortSerie::modeAnt),
    });
    return description;
}

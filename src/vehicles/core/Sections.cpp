#include "Sections.h"

const DescriptionType& Sections::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Sections>("Sections", {
        Champ("largeurSection", &Sections::largeurSection),
    });
    return description;
}

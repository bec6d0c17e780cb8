/*
 * Describes a section's stored content to the serializer: its width and nothing else.
 */
#include "Sections.h"

const DescriptionType& Sections::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Sections>("Sections", {
        ChampStocke("largeurSection", &Sections::largeurSection),
    });
    return description;
}

/*
 * Pairs eight members with their stored names, so that the generic binary serializer can handle
 * the record.
 */
#include "Tache.h"

const DescriptionType& Tache::DescriptionChamps()
{
    // Built on the first call and shared by later ones; the language makes this initialisation
    // thread-safe. The entries follow the order of the members in the class, which is the stored
    // order, so moving one changes the layout.
    static const DescriptionType description =
        DescriptionType::De<Tache>("Tache", {
                                                ChampStocke("nom", &Tache::nom),
                                                ChampStocke("surface", &Tache::surface),
                                                ChampStocke("tempsTotalTravail", &Tache::tempsTotalTravail),
                                                ChampStocke("dateDebutTravail", &Tache::dateDebutTravail),
                                                ChampStocke("dateFinTravail", &Tache::dateFinTravail),
                                                ChampStocke("dernierePositionLocale", &Tache::dernierePositionLocale),
                                                ChampStocke("derniereRotationLocale", &Tache::derniereRotationLocale),
                                                ChampStocke("cheminImage", &Tache::cheminImage),
                                            });
    return description;
}

/*
 * Describes the stored fields of a caster profile for the binary serializer; the description is
 * built on the first call and shared afterwards.
 */
#include "Ntrip.h"

const DescriptionType& Ntrip::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Ntrip>("Ntrip", {
        ChampStocke("utilisateur", &Ntrip::utilisateur),
        ChampStocke("motDePasse", &Ntrip::motDePasse),
        ChampStocke("pointDeMontage", &Ntrip::pointDeMontage),
        ChampStocke("url", &Ntrip::url),
        ChampStocke("port", &Ntrip::port),
        ChampStocke("index", &Ntrip::index),
    });
    return description;
}

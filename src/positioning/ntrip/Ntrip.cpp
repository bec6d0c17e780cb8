#include "Ntrip.h"

const DescriptionType& Ntrip::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Ntrip>("Ntrip", {
        Champ("utilisateur", &Ntrip::utilisateur),
        Champ("motDePasse", &Ntrip::motDePasse),
        Champ("pointDeMontage", &Ntrip::pointDeMontage),
        Champ("url", &Ntrip::url),
        Champ("port", &Ntrip::port),
        Champ("index", &Ntrip::index),
    });
    return description;
}

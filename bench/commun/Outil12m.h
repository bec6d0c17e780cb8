#pragma once
#include "Outil.h"
#include "Sections.h"

#include <memory>

// The implement the painting and chain benchmarks drive: 12 m mounted, six 2 m sections,
// 50 % overlap, 1 s of anticipation either way.
inline std::shared_ptr<Outil> Outil12m()
{
    auto outil = std::make_shared<Outil>();
    outil->nom = "Pulvé 12 m";
    outil->typeAttelage = "Porte";
    outil->nbSection = 6;
    outil->sections.assign(6, Sections{});
    for (auto& s : outil->sections)
        s.largeurSection = 2.0;
    outil->largeur = 12;
    outil->largeurTravail = 12;
    outil->distOutilCentreVehicule = -6;
    outil->distAttelagePtApplicataion = -2;
    outil->chevauchement = 50;
    outil->anticipationCoupureOuverture = 1;
    outil->anticipationCoupureFermeture = 1;
    return outil;
}

#pragma once
#include "Outil.h"
#include "Vehicule.h"

// The tractor and seeder a driver has entered on the tablet: a Deere 6R 155 and a mounted
// 6 m seeder of three 2 m sections.
inline Vehicule TracteurDeere()
{
    Vehicule vehicule;
    vehicule.marque = "Deere";
    vehicule.modele = "6R 155";
    vehicule.empattement = 2.6;
    vehicule.distanceEssieuArBrasRelevage = -1.2;
    return vehicule;
}

inline Outil Semoir6m()
{
    Outil outil;
    outil.nom = "Semoir 6 m";
    outil.typeAttelage = "Porte";
    outil.nbSection = 3;
    outil.sections.assign(3, Sections{});
    for (auto& s : outil.sections)
        s.largeurSection = 2.0;
    outil.largeur = 6.0;
    outil.largeurTravail = 6.0;
    outil.distOutilCentreVehicule = -3.0;
    outil.distAttelagePtApplicataion = 0.5;
    outil.chevauchement = 50;
    return outil;
}

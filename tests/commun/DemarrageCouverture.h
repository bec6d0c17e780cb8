#pragma once
#include "BoucleFrame.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "ComposantsCouverture.h"
#include "Outil.h"
#include "Vehicule.h"

#include <memory>

// The painting and cut-off started as the terminal starts them, with this implement active on
// a plain vehicle.
inline void DemarrerCouverture(ComposantsCouverture& c, const std::shared_ptr<Outil>& outil)
{
    auto vehicule = std::make_shared<Vehicule>();
    CanvasOutils::outilActif = outil;
    CanvasVehicule::vehiculeActif = vehicule;
    c.Demarrer();
    BoucleFrame::Pas(0.1);
    c.InitSectionOutil();
    c.InitSectionVehicule(vehicule);
}

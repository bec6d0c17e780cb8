/*
 * Builds the coverage components, passes them each other's addresses and starts them in a fixed
 * order.
 */
#include "ComposantsCouverture.h"

#include "Vehicule.h"

// peinture is declared after controleDeSections, so its address is passed before it is built; the
// receiving constructor may only store it.
ComposantsCouverture::ComposantsCouverture()
    : controleDeSections(&peinture), coupureAutomatique(&peinture, &controleDeSections)
{
    peinture.SetControleDeSections(&controleDeSections);
    peinture.SetCompteurHectares(&compteurHectares);
}

ComposantsCouverture::~ComposantsCouverture()
{
    if (principal == this)
        principal = nullptr;
}

void ComposantsCouverture::Demarrer()
{
    compteurHectares.Demarrer();
    controleDeSections.Demarrer();
    coupureAutomatique.Demarrer();
    peinture.Demarrer();
}

void ComposantsCouverture::InitSectionVehicule(const std::shared_ptr<Vehicule>& vehicule)
{
    controleDeSections.SetVehicule(vehicule);
    controleDeSections.InitSectionVehicule();
}

/*
 * Wires the steering host to its pages and publishes both objects as the current ones; the host
 * receives the addresses of members, so this object must not move.
 */
#include "EnsembleVolant.h"

EnsembleVolant::EnsembleVolant()
{
    hote.AjouterPage(CanvasVolantVelmor::Nom, &moteur);
    hote.AjouterPage(CanvasVolantPelion2::Nom, &can);
    hote.AjouterPage(CanvasVolantDemonstration::Nom, &demonstration);
    CanvasVolant::Principal(&hote);
    principal = this;
}

EnsembleVolant::~EnsembleVolant()
{
    hote.Arreter();
    // Only its own entry is cleared: a later instance may have taken the place.
    if (principal == this)
        principal = nullptr;
    if (CanvasVolant::Principal() == &hote)
        CanvasVolant::Principal(nullptr);
}

PageVolant* EnsembleVolant::Page(const std::string& nom)
{
    if (nom == CanvasVolantVelmor::Nom)
        return &moteur;
    if (nom == CanvasVolantPelion2::Nom)
        return &can;
    if (nom == CanvasVolantDemonstration::Nom)
        return &demonstration;
    return nullptr;
}

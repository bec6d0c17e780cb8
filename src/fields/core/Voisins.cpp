/*
 * Answers the painting code's questions about the rest of the terminal, either from the canvas
 * classes' static state or through function slots filled from outside. An empty slot gives a
 * neutral answer: no boundary, no master button, or a log line in place of an alert. Reinitialiser
 * empties the slots again.
 */
#include "Voisins.h"

#include "ArborescenceChamp.h"
#include "AutoGuidage.h"
#include "CanvasChamps.h"
#include "CanvasLimites.h"
#include "Champ.h"
#include "Log.h"
#include "Outil.h"
#include "SauvegardesBinaire.h"
#include "Vehicule.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"

Outil* Voisins::OutilActif() { return CanvasOutils::outilActif.get(); }

std::shared_ptr<Outil> Voisins::OutilActifPartage() { return CanvasOutils::outilActif; }

Vehicule* Voisins::VehiculeActif() { return CanvasVehicule::vehiculeActif.get(); }

std::string Voisins::DossierTachesActif()
{
    // A name that NomValide refuses gives the same empty result as having no field, so it never
    // becomes part of a path.
    const auto& champ = CanvasChamps::champActif;
    if (!champ || !ArborescenceChamp::NomValide(champ->nom))
        return {};
    return SauvegardesBinaire::DossierSauvegardes() + "/" + ArborescenceChamp::DossierTaches(champ->nom);
}

const std::vector<std::pair<double, double>>* Voisins::LimiteActive()
{
    return anneauLimite ? anneauLimite() : nullptr;
}

bool Voisins::Autoguidage() { return AutoGuidage::Autoguidage; }

void Voisins::Alerte(const std::string& titre, const std::string& texte)
{
    if (alerte)
        alerte(titre, texte);
    else
        Log::Avertissement("[Peinture] " + titre + " " + texte);
}

bool Voisins::BoutonGeneralAffiche()
{
    // Each slot is tested before it is called, because calling an empty std::function throws.
    return lienSections.init && lienSections.init() && lienSections.boutonGeneralVisible &&
           lienSections.boutonGeneralVisible();
}

void Voisins::Reinitialiser()
{
    lienSections = {};
    alerte = nullptr;
    vibrer = nullptr;
    anneauLimite = nullptr;
}

#include "CanvasVehicule.h"

#include "Log.h"
#include "SauvegardesBinaireGenerique.h"
#include "Vehicule.h"

#include <exception>

void CanvasVehicule::VehiculeSelect(const std::shared_ptr<Vehicule>& vehicule)
{
    if (!vehicule)
        return;
    vehiculeActif = vehicule;
    if (liens.initSectionVehicule)
        liens.initSectionVehicule(vehicule);
    if (liens.choixCouleur)
        liens.choixCouleur(vehicule);
    if (liens.selectVehiculeEnSurbrillance)
        liens.selectVehiculeEnSurbrillance(vehicule->indexVehicule, true);
    if (liens.initialisationProtocoleVolant)
        liens.initialisationProtocoleVolant();
    // The vehicle is active either way; a failed copy only loses the restore at next start.
    try
    {
        SauvegardesBinaireGenerique::SauvegardeObjet(*vehicule, Vehicule::Dossier, Vehicule::NomParam, true);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Vehicules] Enregistrement du véhicule actif impossible : ") + e.what());
    }
    if (liens.syncGpioAvecVehiculeActif)
        liens.syncGpioAvecVehiculeActif();
}

void CanvasVehicule::InitDernierVehicule()
{
    std::optional<Vehicule> copie;
    std::vector<Vehicule> liste;
    try
    {
        copie = SauvegardesBinaireGenerique::ChargerObjet<Vehicule>(Vehicule::Dossier, Vehicule::NomParam);
        if (!copie)
            return;
        liste = SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Vehicules] Lecture du dernier véhicule impossible : ") + e.what());
        return;
    }
    const int index = copie->indexVehicule;
    if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
        return;
    VehiculeSelect(std::make_shared<Vehicule>(std::move(liste[static_cast<std::size_t>(index)])));
}

void CanvasVehicule::Reinitialiser()
{
    vehiculeActif.reset();
    liens = Liens{};
}

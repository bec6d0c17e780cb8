#pragma once
#include "ComposantsCouverture.h"
#include "DeplacementVehicules.h"
#include "PagesChamps.h"
#include "VehiculeSimule.h"

class ControleManuel;

// The vehicle object of the scene and its per-fix chain, wired across the subsystems in the
// system's order: steering step, pass search, lightbar, section painting, cut-off. The
// terminal owns one; integration tests and benchmarks build their own.
class ChaineTerminal
{
public:
    ChaineTerminal();
    ~ChaineTerminal();
    ChaineTerminal(const ChaineTerminal&) = delete;
    ChaineTerminal& operator=(const ChaineTerminal&) = delete;

    // The manual-mode controls and the body colours shown by the scene; undone on destruction.
    void BrancherControleManuel(ControleManuel& controle);

    // First frame of the vehicle object: section switching, painting, cut-off and area start.
    void Demarrer();

    DeplacementVehicules deplacement;
    ComposantsCouverture couverture;
    // The field, boundary and task pages: activating a field reloads its boundary, task and
    // live coverage through them.
    PagesChamps pagesChamps;
    // Manual mode: the simulated body drives the same chain in its own order.
    VehiculeSimule simule{deplacement};
};

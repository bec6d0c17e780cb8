#pragma once
#include "CompteurHectares.h"
#include "ControleDeSections.h"
#include "CoupureAutomatique.h"
#include "Peinture.h"

#include <memory>

class Outil;
class Vehicule;

// The coverage components of the vehicle object, wired to one another: section switching,
// painting, automatic cut-off and the area counter. The terminal makes one and starts it; its
// pages and the 3D scene reach it through Principal().
class ComposantsCouverture
{
public:
    ComposantsCouverture();
    ~ComposantsCouverture();
    ComposantsCouverture(const ComposantsCouverture&) = delete;
    ComposantsCouverture& operator=(const ComposantsCouverture&) = delete;

    // First frame of the vehicle object: each component starts as the system starts it.
    void Demarrer();

    // Per-fix chain: after the lightbar, in this order.
    void PeintureSection(const Vector3d& pos, double cap) { controleDeSections.PeintureSection(pos, cap); }
    void CoupureAuto() { coupureAutomatique.CoupureAuto(); }

    // Implement and vehicle choices.
    void InitSectionOutil() { controleDeSections.InitSectionOutil(); }
    void InitSectionVehicule(const std::shared_ptr<Vehicule>& vehicule);

    ControleDeSections controleDeSections;
    Peinture peinture;
    CoupureAutomatique coupureAutomatique;
    CompteurHectares compteurHectares;

    // The instance of the scene's vehicle object, or none.
    static ComposantsCouverture* Principal() { return principal; }
    static void Principal(ComposantsCouverture* composants) { principal = composants; }

private:
    static inline ComposantsCouverture* principal = nullptr;
};

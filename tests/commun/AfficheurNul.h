#pragma once
#include "IAfficheurDeLignes.h"

// A pass display that draws nothing: for runs of the guidance chain without a window.
class AfficheurNul : public IAfficheurDeLignes
{
public:
    void AfficherNouvelleLignes(const LigneVector3d&) override {}
    void AfficherLigneEnCour(int) override {}
    void AfficherLigneTemporaire(const LigneVector3d&) override {}
    void AfficherLigneSimulation(const LigneVector3d&) override {}
    void SupprimerLigneEloigner(int) override {}
    void AfficherLigneTourniere(int) override {}
    void AfficherLigneLimite(const std::vector<Vector3d>&) override {}
};

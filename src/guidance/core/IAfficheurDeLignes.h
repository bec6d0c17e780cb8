#pragma once
#include "LigneVector3d.h"
#include "Vector3d.h"

#include <vector>

// The pass display through which every line set and the headland set draw.
class IAfficheurDeLignes
{
public:
    virtual ~IAfficheurDeLignes() = default;

    // A pass entered the pool.
    virtual void AfficherNouvelleLignes(const LigneVector3d& ligneEnCourbe3D) = 0;
    // This line or path pass is now the current one.
    virtual void AfficherLigneEnCour(int numeroLigne) = 0;
    // Shows or moves the temporary line of a line being recorded.
    virtual void AfficherLigneTemporaire(const LigneVector3d& ligneEnCourbe3D) = 0;
    // Shows or moves the preview line that guides before the line is finished.
    virtual void AfficherLigneSimulation(const LigneVector3d& ligneEnCourbe3D) = 0;
    // A pass left the pool.
    virtual void SupprimerLigneEloigner(int numLigne) = 0;
    // This headland pass is now the current one.
    virtual void AfficherLigneTourniere(int numLigne) = 0;
    // One more ring of a headland pass already shown: on a field whose inset splits, a pass goes
    // round each piece. It is drawn, styled and removed with the pass's first ring.
    virtual void AfficherAnneauTourniere(const LigneVector3d& anneau) { AfficherNouvelleLignes(anneau); }
    // The inner limit of the headlands, drawn as a closed loop.
    virtual void AfficherLigneLimite(const std::vector<Vector3d>& points) = 0;
};

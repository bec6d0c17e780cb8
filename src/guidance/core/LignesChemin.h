#pragma once
#include "EnregistrementLigne.h"
#include "IAfficheurDeLignes.h"
#include "IEnsembleLignes.h"
#include "LigneVector3d.h"
#include "Vector3d.h"

// A recorded path, followed exactly as driven: its one pass (number 0) is the kept points,
// with no side passes and no end extensions.
class LignesChemin : public EnregistrementLigne, public IEnsembleLignes
{
public:
    explicit LignesChemin(IAfficheurDeLignes* afficheur);

    // The reference becomes the kept points (number 0) and is drawn.
    void InitLigneEnCourbe();
    // Draws the pass when it has points.
    void AjoutLigne(const LigneVector3d& ligne);
    void InitialisationLignes() override { _initialisationLigne = true; }
    bool Arme() const { return _initialisationLigne; }
    // Nearest segment of the path; nothing while unarmed or without a segment.
    void TrieListe(const Vector3d& positionVehicule) override;

    const LigneVector3d& LigneDeReference() const { return _ligneDeReference; }

private:
    LigneVector3d _ligneDeReference;
    bool _initialisationLigne = false;
};

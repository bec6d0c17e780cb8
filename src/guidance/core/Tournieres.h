#pragma once
#include "IAfficheurDeLignes.h"
#include "IEnsembleLignes.h"
#include "LigneVector3d.h"
#include "Vector3d.h"

#include <vector>

// The headland passes: closed rings following the boundary inwards, numbered 0, 1, 2 from the
// boundary, and the inner limit of the band. Once armed it is the first set the per-fix pass
// choice asks. Memory only.
class Tournieres : public IEnsembleLignes
{
public:
    explicit Tournieres(IAfficheurDeLignes* afficheur) : _afficheur(afficheur) {}

    // Hands every pass to the display, then arms the set.
    void InitialisationLignes() override;
    // The nearest segment of any pass becomes the guidance segment; nothing while unarmed.
    void TrieListe(const Vector3d& positionVehicule) override;
    // Keeps the inner limit and draws it as a closed loop.
    void AfficherLimiteInterrieure(const std::vector<Vector3d>& pointsLimiteInterrieur);

    std::vector<LigneVector3d>& ListeLigne() { return _listeLignes; }
    const std::vector<LigneVector3d>& ListeLigne() const { return _listeLignes; }
    const std::vector<Vector3d>& PointsLimiteInterrieur() const { return _pointsLimiteInterrieur; }
    bool Arme() const { return _initialisationLigne; }

private:
    IAfficheurDeLignes* _afficheur;
    std::vector<LigneVector3d> _listeLignes;
    std::vector<Vector3d> _pointsLimiteInterrieur;
    bool _initialisationLigne = false;
};

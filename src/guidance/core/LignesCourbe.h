#pragma once
#include "EnregistrementLigne.h"
#include "IAfficheurDeLignes.h"
#include "IEnsembleLignes.h"
#include "LigneVector3d.h"
#include "Vector3d.h"

#include <optional>
#include <vector>

// The passes of a recorded curve: the reference lengthened by 10 km at both ends, moved
// sideways by whole working widths, the five passes nearest to the vehicle kept in a pool;
// at each fix the nearest segment of any pass is the one to follow.
class LignesCourbe : public EnregistrementLigne, public IEnsembleLignes
{
public:
    // Metres added at each end of the reference.
    static constexpr double distanceInfini = 10000.0;
    static constexpr double hauteurLigne = 0.2;
    // Passes kept on each side of the pass nearest to the vehicle.
    static constexpr int ligneVisible = 2;
    // A reference whose ends are closer than this (m) is a closed loop: it has no side passes.
    static constexpr double distanceBoucleFermee = 1.0;
    // Kept points of a pass closer than this (m) to the previous one are dropped.
    static constexpr double epsilonNettoyage = 0.2;

    explicit LignesCourbe(IAfficheurDeLignes* afficheur);

    // Reference = the kept points (number 0); extension = the reference lengthened.
    void InitLigneEnCourbe();
    void InitialisationLignes() override { _initialisationLigne = true; }
    bool Arme() const { return _initialisationLigne; }
    void TrieListe(const Vector3d& positionVehicule) override;

    const LigneVector3d& LigneDeReference() const { return _ligneDeReference; }
    void LigneDeReference(LigneVector3d ligne) { _ligneDeReference = std::move(ligne); }
    // The polyline the passes are made from, or none (fewer than 2 kept points).
    const std::optional<LigneVector3d>& LigneDeReferenceExtention() const { return _ligneDeReferenceExtention; }
    void LigneDeReferenceExtention(LigneVector3d ligne) { _ligneDeReferenceExtention = std::move(ligne); }
    const std::vector<LigneVector3d>& ListeLigne() const { return _listeLignes; }

    // The points lengthened by distanceInfini at both ends, heights kept; empty for fewer
    // than 2 points.
    static std::vector<Vector3d> AjoutExtention(const std::vector<Vector3d>& points);
    // The polyline parallel to `ligne` at the signed distance `decalage` (right of its
    // direction when positive), in the same direction; empty when impossible.
    static std::vector<Vector3d> DupliquerLigneCourbeExacte(const std::vector<Vector3d>& ligne, double decalage);
    // Drops points closer than epsilonPoint to the last kept one, then trailing turn-backs.
    static std::vector<Vector3d> NettoyerPolylineDoux(const std::vector<Vector3d>& points, double epsilonPoint);

    // The pass spacing now: the active implement's working width in metres (NaN without one).
    static double TailleOutils();
    // Makes pass n and adds it to the pool unless present.
    void AjoutLigne(int n);
    // Keeps exactly passes m-2..m+2 around the vehicle.
    void GererPoolLignes(const Vector3d& positionVehicule);

private:
    void ViderPool();

    LigneVector3d _ligneDeReference;
    std::optional<LigneVector3d> _ligneDeReferenceExtention;
    std::vector<LigneVector3d> _listeLignes;
    bool _initialisationLigne = false;
    // Spacing at which the pool's passes were made; a new width rebuilds the pool.
    double _largeurPool = 0.0;
};

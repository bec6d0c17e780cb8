#pragma once
#include "IAfficheurDeLignes.h"
#include "IEnsembleLignes.h"
#include "LigneVector3d.h"
#include "Routine.h"
#include "Vector3d.h"

#include <vector>

// The passes of a straight A-B line: a pool of the five passes nearest to the vehicle,
// spaced by the active implement's working width, and the preview that guides along A
// through the vehicle before B is set.
class LignesDroite : public IEnsembleLignes
{
public:
    // Passes kept on each side of the pass nearest to the vehicle.
    static constexpr int ligneVisible = 2;
    // Height in metres of every point of a pass or preview.
    static constexpr double hauteurLigne = 0.2;
    // Metres added at each end of a short pass; half-length of the preview.
    static constexpr double distanceInfini = 2000.0;
    // Distance from A (m) after which the preview is handed to guidance.
    static constexpr double distanceActivationSimulation = 5.0;

    explicit LignesDroite(IAfficheurDeLignes* afficheur);

    const Vector3d& PointA() const { return _pointARef; }
    void PointA(const Vector3d& a) { _pointARef = a; }
    const Vector3d& PointB() const { return _pointBRef; }
    void PointB(const Vector3d& b) { _pointBRef = b; }

    void InitialisationLignes() override { _initialisationLigne = true; }
    bool Arme() const { return _initialisationLigne; }
    void TrieListe(const Vector3d& positionVehicule) override;

    const std::vector<LigneVector3d>& ListeLignes() const { return _listeLignes; }
    void ListeLignes(std::vector<LigneVector3d> liste) { _listeLignes = std::move(liste); }

    // The preview routine, one step per frame until stopped; afficherLigneSim is false while
    // headlands are present, and then only the temporary line is drawn.
    Routine LigneSimulation(bool afficherLigneSim);
    // One step of the preview at the vehicle's position; the routine calls it every frame.
    void PasSimulation(const Vector3d& positionVehicule, bool afficherLigneSim);

    // The pass spacing now: the active implement's working width in metres (NaN without one).
    static double TailleOutils();

    // Makes pass n and adds it to the pool unless present.
    void AjoutLigne(int n);
    // Keeps exactly passes m-2..m+2 around the vehicle.
    void GererPoolLignes(const Vector3d& positionVehicule);
    // Number of the pass nearest to the vehicle at this spacing, halves to even; false when
    // the spacing gives no usable pass.
    static bool NumeroPasseProche(double decalage, double largeur, int& numero);
    // Drops the pool's passes numbered outside premier..dernier, and their drawing.
    static void RetirerPassesHors(std::vector<LigneVector3d>& passes, int premier, int dernier,
                                  IAfficheurDeLignes* afficheur);

private:
    bool LargeurUtilisable(double largeur) const;
    void ViderPool();

    IAfficheurDeLignes* _afficheur;
    std::vector<LigneVector3d> _listeLignes;
    Vector3d _pointARef{};
    Vector3d _pointBRef{};
    Vector3d _pointASim{};
    Vector3d _pointBSim{};
    bool _ligneSimulation = false;
    bool _initialisationLigne = false;
    bool _premierPasSimulation = true;
    // Spacing at which the pool's passes were made; a new width rebuilds the pool.
    double _largeurPool = 0.0;
};

#pragma once
#include "IAfficheurDeLignes.h"
#include "LigneVector3d.h"
#include "Routine.h"
#include "Vector3d.h"

#include <optional>
#include <vector>

// Recording of a curve or a path by driving it, shared by both sets: one trail position per
// frame drawn as the temporary line, a thinned subset kept by distance that becomes the line,
// pause and resume, and a straight tangent preview that guides while recording.
class EnregistrementLigne
{
public:
    // Height in metres of every recorded point.
    static constexpr double hauteurLigne = 0.2;
    // Length in metres of the preview line and of the paused continuation.
    static constexpr double longueurPrevisualisation = 10000.0;
    // Lightbar offset (cm) from which the preview is re-anchored at the vehicle.
    static constexpr double decalageReancrage = 30.0;
    // Number of the preview pass of a curve or a path.
    static constexpr int numeroPrevisualisation = 1;

    explicit EnregistrementLigne(IAfficheurDeLignes* afficheur);
    virtual ~EnregistrementLigne() = default;

    // The recording routine, one step per frame until its owner stops it (before dropping the
    // set: the routine works on it); afficherLigneSim is false while headlands are present, and
    // then guidance is left alone.
    Routine RecupPoints(bool afficherLigneSim);
    // One step of the routine at this vehicle position (the routine calls it every frame).
    void PasRecupPoints(const Vector3d& positionVehicule, bool afficherLigneSim);

    // Pauses (false) or resumes (true); each pause starts from a fresh copy of the trail.
    void SetPlayPause(bool playPause);
    bool PlayPause() const { return _playPauseRecupPoints; }

    // Keeps a point; it becomes the one the keeping distance is measured from.
    void AjoutPoints(const Vector3d& posVe);
    // Recomputes the keeping distance from the active implement's end speeds and width.
    void DistanceEntrePoints();
    // One step of the preview from the last two trail points.
    void LigneSimulation();

    const std::vector<Vector3d>& ListePoints() const { return _listePoints; }
    void ListePoints(std::vector<Vector3d> points) { _listePoints = std::move(points); }
    // The trail, numbered as the temporary line.
    const LigneVector3d& ListePointsTemp() const { return _listePointsTemp; }
    double DeclanchementRecupPointPeinture() const { return declanchementRecupPointPeinture; }
    double DistanceSectionEntreDeuxPoints() const { return distanceSectionEntreDeuxPoints; }

    // Keeping distance in metres for these end speeds (m/s) and working width (m).
    static double DistanceDeclenchement(double vitesseGauche, double vitesseDroite, double largeur);

protected:
    IAfficheurDeLignes* _afficheur;
    std::vector<Vector3d> _listePoints;

private:
    LigneVector3d _listePointsTemp{{}, LigneVector3d::numeroTemporaire};
    std::optional<LigneVector3d> _listeTemp;
    Vector3d pointARef{};
    Vector3d positionPrecedente{};
    double declanchementRecupPointPeinture = 0.0;
    double distanceSectionEntreDeuxPoints = 0.0;
    Vector3d _pointASim{};
    Vector3d _pointBSim{};
    bool _ligneSimulation = false;
    bool _playPauseRecupPoints = true;
    bool _premierPas = true;
};

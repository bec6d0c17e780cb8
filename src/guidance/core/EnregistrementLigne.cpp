/*
 * Turns vehicle positions into a recorded line, one step per frame. While recording, each step
 * extends a dense trail for display, and a position also joins the thinned list once it is far
 * enough from the last kept one. The last two trail points then give the heading of a straight
 * preview, which is written to the guidance state shared through CanvasLignes. While paused,
 * neither list grows and a copy of the trail is drawn with a moving end.
 */
#include "EnregistrementLigne.h"

#include "BarreDecalage.h"
#include "Calcul.h"
#include "CanvasLignes.h"
#include "Localisation.h"
#include "OutilGuidage.h"

#include <algorithm>
#include <cmath>

EnregistrementLigne::EnregistrementLigne(IAfficheurDeLignes* afficheur) : _afficheur(afficheur) {}

double EnregistrementLigne::DistanceDeclenchement(double g, double d, double largeur)
{
    double ratio = g < d ? g / d : d / g;
    // Both ends still (no fix has placed the implement yet): as if driving straight.
    if (!std::isfinite(ratio))
        ratio = 1.0;
    double a = ratio * ratio;
    // With one end standing still the ratio is 0; the floor leaves 0.04 of the capped width (0.2 m
    // at 5 m) rather than zero, which would keep a point on every frame with movement.
    if (a < 0.2)
        a = 0.2;
    // The ratio counts to the fourth power, so points crowd together in turns: ends at 1 and 2 m/s
    // with a 6 m width give 0.25 * 0.25 * 5 = 0.31 m, against 5 m when straight.
    return a * a * std::min(largeur, 5.0);
}

void EnregistrementLigne::DistanceEntrePoints()
{
    const Outil* outil = OutilGuidage::Actif();
    declanchementRecupPointPeinture =
        outil ? DistanceDeclenchement(outil->VitesseGauche(), outil->VitesseDroite(), outil->largeurTravail)
              : DistanceDeclenchement(0.0, 0.0, OutilGuidage::TailleOutils());
}

void EnregistrementLigne::AjoutPoints(const Vector3d& posVe)
{
    _listePoints.push_back(posVe);
    positionPrecedente = posVe;
}

void EnregistrementLigne::SetPlayPause(bool playPause)
{
    _playPauseRecupPoints = playPause;
    _listeTemp.reset();
}

Routine EnregistrementLigne::RecupPoints(bool afficherLigneSim)
{
    _premierPas = true;
    while (true)
    {
        PasRecupPoints(Localisation::PositionLocale(), afficherLigneSim);
        co_await AttendreFrame{};
    }
}

void EnregistrementLigne::PasRecupPoints(const Vector3d& positionVehicule, bool afficherLigneSim)
{
    // The fixed height keeps the vehicle's vertical movement out of the distances between points.
    const Vector3d cur(positionVehicule.x, hauteurLigne, positionVehicule.z);
    if (_premierPas)
    {
        AjoutPoints(cur); // the start point is always kept
        _premierPas = false;
    }
    std::vector<Vector3d>& trace = _listePointsTemp.Points;
    if (_playPauseRecupPoints)
    {
        trace.push_back(cur);
        if (_afficheur)
            _afficheur->AfficherLigneTemporaire(_listePointsTemp);
        DistanceEntrePoints();
        distanceSectionEntreDeuxPoints = Calcul::Distance(cur, positionPrecedente);
        if (distanceSectionEntreDeuxPoints > declanchementRecupPointPeinture)
            AjoutPoints(cur);
        if (afficherLigneSim)
            LigneSimulation();
        return;
    }
    // Paused before any trail point: nothing to continue from, so nothing is drawn.
    if (trace.empty())
        return;
    if (!_listeTemp)
    {
        _listeTemp = LigneVector3d(trace, LigneVector3d::numeroTemporaire);
        // The last point is doubled: one copy stays as the anchor, the other is the moving end
        // overwritten at each paused step.
        _listeTemp->Points.push_back(trace.back());
        pointARef = trace.back();
    }
    const Vector3d suite = cur + longueurPrevisualisation * (cur - pointARef).Normalized();
    _listeTemp->Points.back() = Vector3d(suite.x, hauteurLigne, suite.z);
    if (_afficheur)
        _afficheur->AfficherLigneTemporaire(*_listeTemp);
}

void EnregistrementLigne::LigneSimulation()
{
    const std::vector<Vector3d>& trace = _listePointsTemp.Points;
    if (trace.size() < 2)
        return;
    const Vector3d& l = trace[trace.size() - 1];
    const Vector3d& m = trace[trace.size() - 2];
    if (std::fabs(l.x - m.x) < 1e-6 && std::fabs(l.z - m.z) < 1e-6)
        return; // no movement between the two frames: no heading
    const double cap = Calcul::CalculCap(l, m);
    _pointASim = Vector3d(l.x, hauteurLigne, l.z);
    _pointBSim = Vector3d(l.x + longueurPrevisualisation * std::sin(cap), hauteurLigne,
                          l.z + longueurPrevisualisation * std::cos(cap));
    // Between re-anchorings the published segment stays still, so the offset can build up against
    // it; the first preview is published whatever the offset.
    if (std::fabs(BarreDecalage::Decalage) >= decalageReancrage || !_ligneSimulation)
    {
        CanvasLignes::PointA = _pointASim;
        CanvasLignes::PointB = _pointBSim;
        CanvasLignes::LigneEnCours = LigneVector3d(_pointASim, _pointBSim, numeroPrevisualisation);
        if (_afficheur)
            _afficheur->AfficherLigneSimulation(CanvasLignes::LigneEnCours);
        _ligneSimulation = true;
        CanvasLignes::LigneValide = true;
    }
}

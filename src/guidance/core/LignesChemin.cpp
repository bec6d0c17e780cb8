/*
 * Follows a recorded path as its single pass: the kept points become the reference, and once armed
 * each position is matched to its nearest segment, which goes to CanvasLignes with the pass.
 */
#include "LignesChemin.h"

#include "Calcul.h"
#include "CanvasLignes.h"

LignesChemin::LignesChemin(IAfficheurDeLignes* afficheur) : EnregistrementLigne(afficheur) {}

void LignesChemin::InitLigneEnCourbe()
{
    _ligneDeReference = LigneVector3d(_listePoints, 0);
    AjoutLigne(_ligneDeReference);
}

void LignesChemin::AjoutLigne(const LigneVector3d& ligne)
{
    if (!ligne.Points.empty() && _afficheur)
        _afficheur->AfficherNouvelleLignes(ligne);
}

void LignesChemin::TrieListe(const Vector3d& positionVehicule)
{
    if (!_initialisationLigne)
        return;
    const std::vector<Vector3d>& p = _ligneDeReference.Points;
    // A path of one point has no segment to follow: the state is left as it is.
    if (p.size() < 2)
        return;
    std::size_t meilleur = 0;
    double distance = Calcul::DistancePointToSegmentSqr(positionVehicule, p[0], p[1]);
    // Every segment is scanned from the second on, the first being the starting best; on a tie the
    // earlier segment stays.
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
    {
        const double d = Calcul::DistancePointToSegmentSqr(positionVehicule, p[i], p[i + 1]);
        if (d < distance)
        {
            distance = d;
            meilleur = i;
        }
    }
    CanvasLignes::EcrireSegment(p[meilleur], p[meilleur + 1], _ligneDeReference, _afficheur);
}

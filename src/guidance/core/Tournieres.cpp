/*
 * Hands the headland rings to the display and picks the ring segment nearest the vehicle for
 * guidance. The list is filled from outside through ListeLigne, then InitialisationLignes draws it
 * and arms the set; until then TrieListe does nothing. The display may be null when drawing.
 */
#include "Tournieres.h"

#include "Calcul.h"
#include "CanvasLignes.h"

#include <limits>

void Tournieres::InitialisationLignes()
{
    if (_afficheur)
        for (std::size_t i = 0; i < _listeLignes.size(); ++i)
        {
            // Only the previous entry is compared, so rings of one number must be adjacent: 0, 0,
            // 1 gives a new line, an added ring, a new line.
            const LigneVector3d& ligne = _listeLignes[i];
            // The rings of one pass follow one another.
            if (i > 0 && _listeLignes[i - 1].NumeroLigne == ligne.NumeroLigne)
                _afficheur->AfficherAnneauTourniere(ligne);
            else
                _afficheur->AfficherNouvelleLignes(ligne);
        }
    _initialisationLigne = true;
}

void Tournieres::TrieListe(const Vector3d& positionVehicule)
{
    if (!_initialisationLigne)
        return;
    const LigneVector3d* meilleure = nullptr;
    std::size_t segment = 0;
    double distance = std::numeric_limits<double>::infinity();
    for (const LigneVector3d& ligne : _listeLignes)
    {
        const std::vector<Vector3d>& p = ligne.Points;
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
        {
            // Squared distances suffice for comparing; on a tie the earlier segment stays.
            const double d = Calcul::DistancePointToSegmentSqr(positionVehicule, p[i], p[i + 1]);
            if (d < distance)
            {
                distance = d;
                meilleure = &ligne;
                segment = i;
            }
        }
    }
    if (!meilleure)
        return;
    CanvasLignes::EcrireSegment(meilleure->Points[segment], meilleure->Points[segment + 1], *meilleure, _afficheur,
                                true);
}

void Tournieres::AfficherLimiteInterrieure(const std::vector<Vector3d>& pointsLimiteInterrieur)
{
    _pointsLimiteInterrieur = pointsLimiteInterrieur;
    if (_afficheur)
        _afficheur->AfficherLigneLimite(_pointsLimiteInterrieur);
}

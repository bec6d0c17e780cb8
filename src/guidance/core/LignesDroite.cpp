/*
 * Builds the passes parallel to the line through A and B and hands the one nearest to the vehicle
 * to guidance. Once armed, TrieListe first chooses among the passes already pooled and then
 * recentres the pool through GererPoolLignes, so a call that finds the pool empty chooses nothing
 * and only fills it. The pool is valid for one spacing, kept in _largeurPool, and is emptied when
 * the implement's width differs. The preview does not use the pool: its routine redraws a line
 * from A through the vehicle at each frame and publishes it once to CanvasLignes.
 */
#include "LignesDroite.h"

#include "Calcul.h"
#include "CanvasLignes.h"
#include "Localisation.h"
#include "OutilGuidage.h"

#include <algorithm>
#include <cmath>

namespace
{
// Beyond this many passes from the reference the pass number no longer fits comfortably in
// an int: such a spacing is treated as unusable.
constexpr double kPassesMax = 1.0e8;

Vector3d AHauteur(const Vector3d& p) { return Vector3d(p.x, LignesDroite::hauteurLigne, p.z); }
} // namespace

LignesDroite::LignesDroite(IAfficheurDeLignes* afficheur) : _afficheur(afficheur) {}

double LignesDroite::TailleOutils() { return OutilGuidage::TailleOutils(); }

bool LignesDroite::LargeurUtilisable(double largeur) const { return std::isfinite(largeur) && largeur > 0.0; }

void LignesDroite::RetirerPassesHors(std::vector<LigneVector3d>& passes, int premier, int dernier,
                                     IAfficheurDeLignes* afficheur)
{
    for (auto it = passes.begin(); it != passes.end();)
    {
        if (it->NumeroLigne < premier || it->NumeroLigne > dernier)
        {
            // The number is copied first because erase destroys the pass it is read from.
            const int numero = it->NumeroLigne;
            it = passes.erase(it);
            if (afficheur)
                afficheur->SupprimerLigneEloigner(numero);
        }
        else
            ++it;
    }
}

bool LignesDroite::NumeroPasseProche(double decalage, double largeur, int& numero)
{
    if (!std::isfinite(largeur) || !(largeur > 0.0) || !std::isfinite(decalage))
        return false;
    // A tiny width can make this quotient infinite, hence the second test. On failure numero is
    // left untouched.
    const double q = decalage / largeur;
    if (!std::isfinite(q) || std::fabs(q) > kPassesMax)
        return false;
    // Halves go to the even neighbour.
    double m = std::floor(q);
    // Since floor rounds down, reste lies in [0, 1) for negative offsets too. At width 3, an
    // offset of 7.5 gives q = 2.5 and stays at pass 2, 10.5 gives 3.5 and goes to 4, and -4.5
    // gives -1.5 and goes to -2.
    const double reste = q - m;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(m, 2.0) != 0.0))
        m += 1.0;
    numero = static_cast<int>(m);
    return true;
}

void LignesDroite::AjoutLigne(int n)
{
    for (const LigneVector3d& l : _listeLignes)
        if (l.NumeroLigne == n)
            return;
    const double w = TailleOutils();
    const Vector3d d = (_pointBRef - _pointARef).Normalized();
    // A quarter turn of d in the ground plane: heading along +z gives +x. At width 3, pass 2 then
    // lies 6 m towards +x and pass -2 as far on the other side.
    const Vector3d r(d.z, 0.0, -d.x);
    const Vector3d o = r * (w * n);
    Vector3d a = _pointARef + o;
    Vector3d b = _pointBRef + o;
    if (Calcul::Distance(a, b) < distanceInfini)
    {
        // With A and B 100 m apart, the pass becomes 4100 m long.
        a = a - distanceInfini * d;
        b = b + distanceInfini * d;
    }
    _listeLignes.emplace_back(AHauteur(a), AHauteur(b), n);
    if (_afficheur)
        _afficheur->AfficherNouvelleLignes(_listeLignes.back());
}

void LignesDroite::ViderPool()
{
    std::vector<LigneVector3d> anciennes;
    anciennes.swap(_listeLignes);
    if (_afficheur)
        for (const LigneVector3d& l : anciennes)
            _afficheur->SupprimerLigneEloigner(l.NumeroLigne);
}

void LignesDroite::GererPoolLignes(const Vector3d& positionVehicule)
{
    // The test below is a negated equality so that a NaN width also counts as a change and empties
    // the pool.
    const double largeur = TailleOutils();
    // Passes made at another spacing would sit between the new ones: start over.
    if (!_listeLignes.empty() && !(largeur == _largeurPool))
        ViderPool();
    _largeurPool = largeur;

    // The sign of s must agree with the side AjoutLigne shifts to, or the pool would be built
    // across the reference from the vehicle.
    const double s = Calcul::DistanceLigne(positionVehicule, _pointBRef, _pointARef);
    int m = 0;
    if (!NumeroPasseProche(s, largeur, m))
        return; // no usable spacing: no pass at all
    // Passes already present are kept, so moving from pass 3 to pass 4 only makes pass 6 and then
    // drops pass 1.
    for (int n = m - ligneVisible; n <= m + ligneVisible; ++n)
        AjoutLigne(n);
    RetirerPassesHors(_listeLignes, m - ligneVisible, m + ligneVisible, _afficheur);
}

void LignesDroite::TrieListe(const Vector3d& positionVehicule)
{
    if (!_initialisationLigne)
        return;
    // A new working width rebuilds the pool before the choice, so no stale pass is chosen.
    if (!_listeLignes.empty() && !(TailleOutils() == _largeurPool))
        GererPoolLignes(positionVehicule);

    // Points into the pool, so it must not be used once GererPoolLignes has run. On equal
    // distances the earlier pass in the pool wins.
    const LigneVector3d* meilleure = nullptr;
    double meilleureDistance = 0.0;
    for (const LigneVector3d& l : _listeLignes)
    {
        const double dist = std::fabs(Calcul::DistanceLigne(positionVehicule, l.Points[1], l.Points[0]));
        if (!meilleure || dist < meilleureDistance)
        {
            meilleure = &l;
            meilleureDistance = dist;
        }
    }
    if (meilleure)
    {
        // The pool may change below; the state keeps its own copy.
        const LigneVector3d passe = *meilleure;
        CanvasLignes::EcrireSegment(passe.Points[0], passe.Points[1], passe, _afficheur);
    }
    GererPoolLignes(positionVehicule);
}

void LignesDroite::PasSimulation(const Vector3d& positionVehicule, bool afficherLigneSim)
{
    if (_premierPasSimulation)
    {
        _pointASim = AHauteur(_pointARef);
        _premierPasSimulation = false;
    }
    const Vector3d p = AHauteur(positionVehicule);
    const Vector3d d = (p - _pointARef).Normalized();
    // The preview runs from 2000 m behind A to 2000 m beyond the vehicle.
    const Vector3d e = distanceInfini * d;
    _pointBSim = AHauteur(p + e);
    _pointASim = AHauteur(_pointARef - e);
    if (_afficheur)
        _afficheur->AfficherLigneTemporaire(LigneVector3d(_pointASim, _pointBSim, LigneVector3d::numeroTemporaire));

    if (afficherLigneSim && !_ligneSimulation &&
        Calcul::Distance(_pointARef, positionVehicule) >= distanceActivationSimulation)
    {
        CanvasLignes::PointA = _pointASim;
        CanvasLignes::PointB = _pointBSim;
        CanvasLignes::LigneEnCours = LigneVector3d(_pointASim, _pointBSim, 0);
        if (_afficheur)
            _afficheur->AfficherLigneSimulation(CanvasLignes::LigneEnCours);
        CanvasLignes::LigneValide = true;
        // Handed over once: later steps still redraw the temporary line, but the segment given to
        // guidance no longer turns with the vehicle.
        _ligneSimulation = true;
    }
}

Routine LignesDroite::LigneSimulation(bool afficherLigneSim)
{
    _premierPasSimulation = true;
    while (true)
    {
        PasSimulation(Localisation::PositionLocale(), afficherLigneSim);
        co_await AttendreFrame{};
    }
}

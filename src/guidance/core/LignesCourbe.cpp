#include "LignesCourbe.h"

#include "Calcul.h"
#include "CanvasLignes.h"
#include "DecalagePolyligne.h"
#include "LignesDroite.h"
#include "OutilGuidage.h"

#include <cmath>

namespace
{
// Index of the first segment nearest to p, or -1 for fewer than 2 points.
int SegmentLePlusProche(const std::vector<Vector3d>& points, const Vector3d& p, double& meilleure)
{
    int indice = -1;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const double d = Calcul::DistancePointToSegmentSqr(p, points[i], points[i + 1]);
        if (indice < 0 || d < meilleure)
        {
            indice = static_cast<int>(i);
            meilleure = d;
        }
    }
    return indice;
}
} // namespace

LignesCourbe::LignesCourbe(IAfficheurDeLignes* afficheur) : EnregistrementLigne(afficheur) {}

double LignesCourbe::TailleOutils() { return OutilGuidage::TailleOutils(); }

void LignesCourbe::InitLigneEnCourbe()
{
    _ligneDeReference = LigneVector3d(_listePoints, 0);
    std::vector<Vector3d> extension = AjoutExtention(_ligneDeReference.Points);
    if (extension.empty())
        _ligneDeReferenceExtention.reset(); // no direction: no pass at all
    else
        _ligneDeReferenceExtention = LigneVector3d(std::move(extension), 0);
}

std::vector<Vector3d> LignesCourbe::AjoutExtention(const std::vector<Vector3d>& points)
{
    const std::size_t n = points.size();
    if (n < 2)
        return {};
    std::vector<Vector3d> r;
    r.reserve(n + 2);
    r.push_back(points[0] - distanceInfini * (points[1] - points[0]).Normalized());
    r.insert(r.end(), points.begin(), points.end());
    r.push_back(points[n - 1] + distanceInfini * (points[n - 1] - points[n - 2]).Normalized());
    return r;
}

std::vector<Vector3d> LignesCourbe::DupliquerLigneCourbeExacte(const std::vector<Vector3d>& ligne, double decalage)
{
    if (ligne.size() <= 1)
        return {};
    const Vector3d& a = ligne.size() < 4 ? ligne[0] : ligne[1];
    const Vector3d& b = ligne.size() < 4 ? ligne[1] : ligne[ligne.size() - 2];
    if (Vector3d::Distance(a, b) < distanceBoucleFermee)
        return {};
    if (std::fabs(decalage) < 1e-9)
        return ligne;
    if (!std::isfinite(decalage))
        return {};

    DecalagePolyligne::Polyligne plan;
    plan.reserve(ligne.size());
    for (const Vector3d& p : ligne)
        plan.push_back({p.x, p.z});
    std::vector<Vector3d> commun;
    for (const DecalagePolyligne::Polyligne& piece : DecalagePolyligne::Decaler(plan, decalage))
    {
        if (piece.size() < 2)
            continue;
        for (const DecalagePolyligne::Point& p : piece)
            commun.emplace_back(p.x, hauteurLigne, p.y);
    }
    return NettoyerPolylineDoux(commun, epsilonNettoyage);
}

std::vector<Vector3d> LignesCourbe::NettoyerPolylineDoux(const std::vector<Vector3d>& points, double epsilonPoint)
{
    if (points.size() < 2)
        return points;
    // Marked first, copied after: the kept points are a subsequence of the input.
    std::vector<char> garde(points.size(), 0);
    garde[0] = 1;
    const double eps2 = epsilonPoint * epsilonPoint;
    std::size_t dernier = 0, nombre = 1;
    for (std::size_t i = 1; i < points.size(); ++i)
        if ((points[i] - points[dernier]).SqrMagnitude() >= eps2)
        {
            garde[i] = 1;
            dernier = i;
            ++nombre;
        }
    std::vector<Vector3d> gardes;
    gardes.reserve(nombre);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (garde[i])
            gardes.push_back(points[i]);
    while (gardes.size() > 2)
    {
        const Vector3d& k1 = gardes[gardes.size() - 3];
        const Vector3d& k2 = gardes[gardes.size() - 2];
        const Vector3d& k3 = gardes[gardes.size() - 1];
        const Vector3d d1 = (k3 - k2).Normalized();
        const Vector3d d2 = (k2 - k1).Normalized();
        if (d1.x * d2.x + d1.z * d2.z < -0.8)
            gardes.pop_back();
        else
            break;
    }
    return gardes;
}

void LignesCourbe::AjoutLigne(int n)
{
    if (!_ligneDeReferenceExtention)
        return;
    for (const LigneVector3d& l : _listeLignes)
        if (l.NumeroLigne == n)
            return;
    // Pass 0 is the extension itself, even on a closed loop, which gets no other pass.
    std::vector<Vector3d> points = n == 0
                                       ? _ligneDeReferenceExtention->Points
                                       : DupliquerLigneCourbeExacte(_ligneDeReferenceExtention->Points, TailleOutils() * n);
    _listeLignes.emplace_back(std::move(points), n);
    if (_afficheur)
        _afficheur->AfficherNouvelleLignes(_listeLignes.back());
}

void LignesCourbe::ViderPool()
{
    std::vector<LigneVector3d> anciennes;
    anciennes.swap(_listeLignes);
    if (_afficheur)
        for (const LigneVector3d& l : anciennes)
            _afficheur->SupprimerLigneEloigner(l.NumeroLigne);
}

void LignesCourbe::GererPoolLignes(const Vector3d& positionVehicule)
{
    if (!_ligneDeReferenceExtention)
        return;
    const double largeur = TailleOutils();
    // Passes made at another spacing would sit between the new ones: start over.
    if (!_listeLignes.empty() && !(largeur == _largeurPool))
        ViderPool();
    _largeurPool = largeur;

    const std::vector<Vector3d>& ext = _ligneDeReferenceExtention->Points;
    double meilleure = 0.0;
    const int i = SegmentLePlusProche(ext, positionVehicule, meilleure);
    if (i < 0)
        return;
    const double s = Calcul::DistanceLigne(positionVehicule, ext[static_cast<std::size_t>(i) + 1],
                                           ext[static_cast<std::size_t>(i)]);
    int m = 0;
    if (!LignesDroite::NumeroPasseProche(s, largeur, m))
        return; // no usable spacing: no pass at all
    for (int n = m - ligneVisible; n <= m + ligneVisible; ++n)
        AjoutLigne(n);
    LignesDroite::RetirerPassesHors(_listeLignes, m - ligneVisible, m + ligneVisible, _afficheur);
}

void LignesCourbe::TrieListe(const Vector3d& positionVehicule)
{
    if (!_initialisationLigne)
        return;
    // A new working width rebuilds the pool before the choice, so no stale pass is chosen.
    if (!_listeLignes.empty() && !(TailleOutils() == _largeurPool))
        GererPoolLignes(positionVehicule);

    const LigneVector3d* passe = nullptr;
    std::size_t segment = 0;
    double meilleure = 0.0;
    for (const LigneVector3d& l : _listeLignes)
    {
        double d = 0.0;
        const int i = SegmentLePlusProche(l.Points, positionVehicule, d);
        if (i >= 0 && (!passe || d < meilleure))
        {
            passe = &l;
            segment = static_cast<std::size_t>(i);
            meilleure = d;
        }
    }
    if (passe)
        CanvasLignes::EcrireSegment(passe->Points[segment], passe->Points[segment + 1], *passe, _afficheur);
    GererPoolLignes(positionVehicule);
}

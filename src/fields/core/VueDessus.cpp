/*
 * Rasterises the boundary and the coverage triangles into the RGBA buffer, one scanline at a time.
 * Placer fixes the ground-to-view transform, and VersVue applies it to boundary points and
 * triangle corners alike. Rows are cleared, then filled with the boundary, then covered, so
 * coverage overwrites the boundary. DessinerLignes queries the triangle index once per requested
 * row, while DessinerTout queries it once for the whole picture. Boundary and index are held as
 * bare pointers, so both must outlive the drawing.
 */
#include "VueDessus.h"

#include <algorithm>
#include <cmath>

namespace
{
// Edge function of p against the edge a → b, computed from the lexicographically smaller end
// so that the two triangles sharing an edge get exactly opposite values.
double Arete(double au, double av, double bu, double bv, double pu, double pv)
{
    // For the edge (0,0) to (10,0) and the point (5,2) the result is 20, positive on the left of
    // the edge. The reversed edge is swapped back, computes the same 20 with the same rounding,
    // and returns -20.
    const bool inverse = (bu < au) || (bu == au && bv < av);
    if (inverse)
    {
        std::swap(au, bu);
        std::swap(av, bv);
    }
    const double e = (bu - au) * (pv - av) - (bv - av) * (pu - au);
    return inverse ? -e : e;
}

// Top-left rule for a counter-clockwise triangle with rows growing upwards: left edges go
// down, a top edge is horizontal and goes left.
bool HautGauche(double au, double av, double bu, double bv)
{
    return (bv < av) || (bv == av && bu < au);
}
} // namespace

VueDessus::VueDessus() : pixels_(static_cast<std::size_t>(Largeur) * Hauteur * 4, 0)
{
    // Alpha starts opaque, so a row that has not been drawn yet reads exactly like CouleurFond.
    for (std::size_t i = 3; i < pixels_.size(); i += 4)
        pixels_[i] = 255;
}

void VueDessus::Placer(double centreX, double centreZ, double capRadian)
{
    // Heading 0 gives forward (0,1), north, and right (1,0), east. A quarter turn gives forward
    // (1,0) and right (0,-1), so headings grow clockwise from north.
    centreX_ = centreX;
    centreZ_ = centreZ;
    avantX_ = std::sin(capRadian);
    avantZ_ = std::cos(capRadian);
    droiteX_ = std::cos(capRadian);
    droiteZ_ = -std::sin(capRadian);
    // The cached ring is in view coordinates, so every move makes it stale and it is projected
    // again from the ground points.
    limiteVue_.clear();
    if (limite_ != nullptr)
        for (const auto& [x, y] : *limite_)
            limiteVue_.push_back(VersVue(x, y));
}

void VueDessus::DefinirLimite(const std::vector<std::pair<double, double>>* anneau)
{
    // Only the pointer is kept, and Placer reads through it again. Points changed in place show up
    // after the next Placer or DefinirLimite.
    limite_ = anneau;
    limiteVue_.clear();
    if (limite_ != nullptr)
        for (const auto& [x, y] : *limite_)
            limiteVue_.push_back(VersVue(x, y));
}

std::pair<double, double> VueDessus::VersVue(double x, double z) const
{
    const double dx = x - centreX_, dz = z - centreZ_;
    // With heading 0, a point 5 m east and 10 m north of the centre lands at u = 5 * 10 + 250 =
    // 300 and v = 10 * 10 + 250 = 350.
    const double u = (dx * droiteX_ + dz * droiteZ_) * PixelsParMetre + Largeur / 2.0;
    const double v = (dx * avantX_ + dz * avantZ_) * PixelsParMetre + Hauteur / 2.0;
    return {u, v};
}

bool VueDessus::PreparerTriangle(const IndexTriangles::Triangle& t, TriangleVue& s) const
{
    const double xs[3] = {t.x0, t.x1, t.x2};
    const double zs[3] = {t.z0, t.z1, t.z2};
    for (int k = 0; k < 3; ++k)
    {
        const auto [u, v] = VersVue(xs[k], zs[k]);
        s.u[k] = u;
        s.v[k] = v;
    }
    const double aire = (s.u[1] - s.u[0]) * (s.v[2] - s.v[0]) - (s.v[1] - s.v[0]) * (s.u[2] - s.u[0]);
    // Drops flat triangles, and those whose area is NaN or infinite, since neither has an
    // orientation to normalise.
    if (!(aire != 0.0) || !std::isfinite(aire))
        return false;
    // Swapping two corners makes the triangle counter-clockwise. CouvrirLigne relies on that:
    // inside means a positive value on all three edges, and HautGauche reads the edge directions
    // the same way.
    if (aire < 0)
    {
        std::swap(s.u[1], s.u[2]);
        std::swap(s.v[1], s.v[2]);
    }
    return true;
}

void VueDessus::Ecrire(int colonne, int ligne, Couleur c)
{
    // There is no range check here: the callers clip columns to the picture, and rows are limited
    // before any row is drawn.
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(ligne) * Largeur + colonne) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

VueDessus::Couleur VueDessus::Pixel(int colonne, int ligne) const
{
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(ligne) * Largeur + colonne) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void VueDessus::EffacerLigne(int ligne)
{
    for (int c = 0; c < Largeur; ++c)
        Ecrire(c, ligne, CouleurFond);
}

void VueDessus::RemplirLimiteLigne(int ligne)
{
    const std::size_t n = limiteVue_.size();
    if (n < 3)
        return;
    const double y = ligne + 0.5;
    croisements_.clear();
    for (std::size_t i = 0; i < n; ++i)
    {
        const auto& a = limiteVue_[i];
        // The last point joins the first, so the ring need not repeat it. Horizontal edges fail
        // the half-open test below, which also keeps the division from dividing by zero.
        const auto& b = limiteVue_[(i + 1) % n];
        // Half-open in rows, so a vertex on the scanline is counted once.
        if ((a.second <= y && y < b.second) || (b.second <= y && y < a.second))
            croisements_.push_back(a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second));
    }
    std::sort(croisements_.begin(), croisements_.end());
    // Sorted crossings alternate between entering and leaving the ring, so each pair bounds one
    // filled run.
    for (std::size_t k = 0; k + 1 < croisements_.size(); k += 2)
    {
        // Centres in [début, fin): left-inclusive like the triangles.
        const int c0 = std::max(0, static_cast<int>(std::ceil(croisements_[k] - 0.5)));
        // Crossings at 10.5 and 14.2 give c0 = 10 and c1 = 14: columns 10 to 13 are filled, with
        // centres 10.5 to 13.5.
        const int c1 = std::min(Largeur, static_cast<int>(std::ceil(croisements_[k + 1] - 0.5)));
        for (int c = c0; c < c1; ++c)
            Ecrire(c, ligne, CouleurLimite);
    }
}

void VueDessus::CouvrirLigne(const TriangleVue& t, int ligne)
{
    const double y = ligne + 0.5;
    const double vmin = std::min({t.v[0], t.v[1], t.v[2]});
    const double vmax = std::max({t.v[0], t.v[1], t.v[2]});
    // Both limits stay inclusive, because a centre exactly on a bottom or top edge must still
    // reach the edge test.
    if (y < vmin || y > vmax)
        return;
    // Span of the scanline inside the triangle, widened by a pixel; the edge test decides.
    double umin = std::numeric_limits<double>::infinity(), umax = -umin;
    for (int k = 0; k < 3; ++k)
    {
        const int m = (k + 1) % 3;
        const double av = t.v[k], bv = t.v[m];
        if ((av <= y && y <= bv) || (bv <= y && y <= av))
        {
            double u;
            // An edge lying on the scanline contributes both its ends; interpolating along it
            // would divide by zero.
            if (av == bv)
            {
                umin = std::min({umin, t.u[k], t.u[m]});
                umax = std::max({umax, t.u[k], t.u[m]});
                continue;
            }
            u = t.u[k] + (y - av) * (t.u[m] - t.u[k]) / (bv - av);
            umin = std::min(umin, u);
            umax = std::max(umax, u);
        }
    }
    // Keeps the infinite start values out of the integer conversions below.
    if (!(umin <= umax))
        return;
    // The extra column on each side absorbs rounding in the interpolated span. A span from 20.3 to
    // 24.8 tests columns 18 to 26.
    const int c0 = std::max(0, static_cast<int>(std::floor(umin - 0.5)) - 1);
    const int c1 = std::min(Largeur - 1, static_cast<int>(std::ceil(umax - 0.5)) + 1);
    for (int c = c0; c <= c1; ++c)
    {
        const double x = c + 0.5;
        bool dedans = true;
        for (int k = 0; k < 3 && dedans; ++k)
        {
            const int m = (k + 1) % 3;
            const double e = Arete(t.u[k], t.v[k], t.u[m], t.v[m], x, y);
            // Two triangles sharing an edge run along it in opposite directions, so a centre
            // exactly on it passes HautGauche for just one of them. A vertical edge going down is
            // accepted as a left edge; its neighbour sees it going up and refuses.
            dedans = e > 0 || (e == 0 && HautGauche(t.u[k], t.v[k], t.u[m], t.v[m]));
        }
        if (dedans)
            Ecrire(c, ligne, CouleurCouverture);
    }
}

void VueDessus::DessinerLignes(const std::vector<int>& lignes)
{
    for (int ligne : lignes)
    {
        if (ligne < 0 || ligne >= Hauteur)
            continue;
        EffacerLigne(ligne);
        RemplirLimiteLigne(ligne);
        if (couverture_ == nullptr)
            continue;
        // The scanline on the ground, from the left edge of the picture to its right edge.
        const double avant = (ligne + 0.5 - Hauteur / 2.0) / PixelsParMetre;
        // The half width is 500 / 2 / 10 = 25 m. Row 0 has its centre at (0.5 - 250) / 10 = -24.95
        // m, behind the origin.
        const double gauche = -Largeur / 2.0 / PixelsParMetre, droite = -gauche;
        const double ax = centreX_ + avant * avantX_ + gauche * droiteX_;
        const double az = centreZ_ + avant * avantZ_ + gauche * droiteZ_;
        const double bx = centreX_ + avant * avantX_ + droite * droiteX_;
        const double bz = centreZ_ + avant * avantZ_ + droite * droiteZ_;
        // All triangles write the same colour, so neither the order of the ids nor a repeated one
        // changes the row.
        candidats_.clear();
        couverture_->ParcourirSegment(ax, az, bx, bz, candidats_);
        TriangleVue tv;
        for (std::uint32_t id : candidats_)
            if (PreparerTriangle((*couverture_)[id], tv))
                CouvrirLigne(tv, ligne);
    }
}

void VueDessus::DessinerTout()
{
    for (int ligne = 0; ligne < Hauteur; ++ligne)
    {
        EffacerLigne(ligne);
        RemplirLimiteLigne(ligne);
    }
    if (couverture_ == nullptr)
        return;
    // Ground box of the rotated picture.
    const double demi = Largeur / 2.0 / PixelsParMetre;
    // Half extents of the axis-aligned box around the turned square: 25 m at heading 0, about 35.4
    // m at 45 degrees. One half side serves both axes only because Largeur equals Hauteur.
    const double ex = demi * (std::fabs(avantX_) + std::fabs(droiteX_));
    const double ez = demi * (std::fabs(avantZ_) + std::fabs(droiteZ_));
    candidats_.clear();
    couverture_->ParcourirBoite(centreX_ - ex, centreZ_ - ez, centreX_ + ex, centreZ_ + ez, candidats_);
    TriangleVue tv;
    for (std::uint32_t id : candidats_)
    {
        if (!PreparerTriangle((*couverture_)[id], tv))
            continue;
        const double vmin = std::min({tv.v[0], tv.v[1], tv.v[2]});
        const double vmax = std::max({tv.v[0], tv.v[1], tv.v[2]});
        // The row range is rounded outwards and CouvrirLigne rejects the excess. For v from 12.2
        // to 14.9 it spans rows 11 to 15, and rows 11 and 15 are refused because their centres,
        // 11.5 and 15.5, fall outside.
        const int l0 = std::max(0, static_cast<int>(std::floor(vmin - 0.5)));
        const int l1 = std::min(Hauteur - 1, static_cast<int>(std::ceil(vmax - 0.5)));
        for (int ligne = l0; ligne <= l1; ++ligne)
            CouvrirLigne(tv, ligne);
    }
}

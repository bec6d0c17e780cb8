#include "PolygonesTournieres.h"

#include <algorithm>
#include <cmath>

PolygonesTournieres::Chemin PolygonesTournieres::CheminLimite(const std::vector<Vector3d>& points)
{
    Chemin chemin;
    chemin.reserve(points.size());
    for (const Vector3d& p : points)
        chemin.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * scale)),
                            static_cast<ClipperLib::cInt>(std::llround(p.z * scale)));
    if (Aire(chemin) < 0)
        std::reverse(chemin.begin(), chemin.end());
    return chemin;
}

std::optional<PolygonesTournieres::Chemin> PolygonesTournieres::AnneauInterieur(const Chemin& anneau, double delta,
                                                                                Forme forme)
{
    const double d = std::fabs(delta);
    // No inset at all leaves the ring itself, which is no hole.
    if (!(d >= 0.5) || !std::isfinite(d) || anneau.size() < 3)
        return std::nullopt;
    ClipperLib::ClipperOffset offset(limiteOnglet, toleranceArc);
    Chemins resultat;
    if (forme == Forme::ligneFermee)
    {
        offset.AddPath(anneau, ClipperLib::jtRound, ClipperLib::etClosedLine);
        offset.Execute(resultat, d);
        for (Chemin& c : resultat)
            if (c.size() > 3 && Aire(c) < 0)
                return std::move(c);
        return std::nullopt;
    }
    Chemin oriente = anneau;
    if (Aire(oriente) < 0)
        std::reverse(oriente.begin(), oriente.end());
    offset.AddPath(oriente, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    offset.Execute(resultat, -d);
    for (Chemin& c : resultat)
        if (c.size() > 3)
        {
            if (Aire(c) > 0)
                std::reverse(c.begin(), c.end());
            return std::move(c);
        }
    return std::nullopt;
}

void PolygonesTournieres::Fermer(Chemin& chemin)
{
    if (!chemin.empty() && !(chemin.back() == chemin.front()))
        chemin.push_back(chemin.front());
}

std::vector<Vector3d> PolygonesTournieres::VersPoints(const Chemin& chemin, double y)
{
    std::vector<Vector3d> points;
    points.reserve(chemin.size());
    for (const auto& p : chemin)
        points.emplace_back(static_cast<double>(p.X) / scale, y, static_cast<double>(p.Y) / scale);
    return points;
}

std::vector<std::pair<double, double>> PolygonesTournieres::VersContour(const Chemin& chemin)
{
    std::vector<std::pair<double, double>> contour;
    contour.reserve(chemin.size());
    for (const auto& p : chemin)
        contour.emplace_back(static_cast<double>(p.X) / scale, static_cast<double>(p.Y) / scale);
    return contour;
}

/*
 * Feeds one slice of the boundary trace to the ribbon geometry and checks it once per frame. A
 * full slice keeps its length, so a growing trace does not rebuild it.
 */
#include "MorceauTrace.h"

#include "BoucleFrame.h"
#include "PagesChamps.h"
#include "TraceLimite.h"

#include <algorithm>

MorceauTrace::MorceauTrace(QQuick3DObject* parent) : GeometrieRuban(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
}

MorceauTrace::~MorceauTrace()
{
    BoucleFrame::Retirer(rappel_);
}

void MorceauTrace::setIndex(int index)
{
    if (index == index_)
        return;
    index_ = index;
    // Forces a rebuild even when the new slice is as long as the old one.
    longueur_ = -1;
    Actualiser();
    emit indexChanged();
}

void MorceauTrace::Actualiser()
{
    const PagesChamps* pages = PagesChamps::Principal();
    if (!pages || index_ < 0)
        return;
    const auto& l = pages->limites;
    const auto& trace = l.Trace();
    const std::size_t debut = static_cast<std::size_t>(index_) * TraceLimite::TailleMorceau;
    // The extra vertex is shared with the next piece, so the ribbons join. With pieces of 100,
    // index 2 would take vertices 200 to 300.
    const std::size_t fin = std::min(trace.size(), debut + TraceLimite::TailleMorceau + 1);
    const int longueur = fin > debut ? static_cast<int>(fin - debut) : 0;
    if (longueur == longueur_ && l.GenerationTrace() == generation_)
        return;
    longueur_ = longueur;
    generation_ = l.GenerationTrace();
    QList<QVector3D> points;
    points.reserve(longueur);
    for (std::size_t i = debut; i < fin; ++i)
        points.append(
            QVector3D(static_cast<float>(trace[i].x), static_cast<float>(trace[i].y), static_cast<float>(trace[i].z)));
    setPoints(points);
}

/*
 * Polls the boundaries page each frame and copies the trace's summary only when its version
 * counter has moved, so an unchanged trace costs one comparison and emits nothing.
 */
#include "TraceLimite.h"

#include "BoucleFrame.h"
#include "PagesChamps.h"

#include <algorithm>

namespace
{
QVector3D Q(const Vector3d& v)
{
    return QVector3D(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}
} // namespace

TraceLimite::TraceLimite(QObject* parent) : QObject(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
    Actualiser();
}

TraceLimite::~TraceLimite()
{
    BoucleFrame::Retirer(rappel_);
}

void TraceLimite::Actualiser()
{
    const PagesChamps* pages = PagesChamps::Principal();
    if (!pages)
        return;
    const auto& l = pages->limites;
    if (l.VersionTrace() == version_)
        return;
    version_ = l.VersionTrace();
    const auto& trace = l.Trace();
    sommets_ = static_cast<int>(trace.size());
    // One piece covers 512 segments: 513 vertices give 511 / 512 + 1 = 1 piece, 514 give 512 / 512
    // + 1 = 2.
    morceaux_ = Morceaux(sommets_);
    morceauxCrees_ = std::max(morceauxCrees_, morceaux_);
    visible_ = l.TraceVisible();
    boucle_ = l.TraceBoucle();
    fermeture_.clear();
    if (boucle_ && trace.size() >= 3)
        fermeture_ = {Q(trace.back()), Q(trace.front())};
    emit changed();
}

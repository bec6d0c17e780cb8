#include "TraceLimite.h"

#include "BoucleFrame.h"
#include "PagesChamps.h"

TraceLimite::TraceLimite(QObject* parent) : QObject(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
    Actualiser();
}

TraceLimite::~TraceLimite() { BoucleFrame::Retirer(rappel_); }

// The trace grows by a vertex every recording frame: it is handed over once per frame at most.
void TraceLimite::Actualiser()
{
    const PagesChamps* pages = PagesChamps::Principal();
    if (!pages)
        return;
    const auto& l = pages->limites;
    if (l.VersionTrace() == version_ && l.TraceVisible() == visible_ && l.TraceBoucle() == boucle_)
        return;
    version_ = l.VersionTrace();
    visible_ = l.TraceVisible();
    boucle_ = l.TraceBoucle();
    const auto& trace = l.Trace();
    points_.resize(static_cast<qsizetype>(trace.size()));
    for (std::size_t i = 0; i < trace.size(); ++i)
        points_[static_cast<qsizetype>(i)] =
            QVector3D(static_cast<float>(trace[i].x), static_cast<float>(trace[i].y), static_cast<float>(trace[i].z));
    emit changed();
}

/*
 * Mirrors the active boundary's fill into a flat mesh, rebuilt from the per-frame callback when
 * the fill version changes. Without field pages the mesh is emptied.
 */
#include "GeometrieLimite.h"

#include "BoucleFrame.h"
#include "MaillagePlat.h"
#include "PagesChamps.h"

GeometrieLimite::GeometrieLimite(QQuick3DObject* parent) : QQuick3DGeometry(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
    Actualiser();
}

GeometrieLimite::~GeometrieLimite()
{
    BoucleFrame::Retirer(rappel_);
}

void GeometrieLimite::Actualiser()
{
    const PagesChamps* pages = PagesChamps::Principal();
    const unsigned version = pages ? pages->limites.VersionRemplissage() : 0;
    // version_ starts at the largest unsigned value, so the first call fills the geometry even at
    // version 0.
    if (version == version_)
        return;
    version_ = version;
    const int avant = triangles_;
    triangles_ = pages ? RemplirMaillagePlat(*this, pages->limites.Remplissage().sommets,
                                             pages->limites.Remplissage().indices, -0.5f)
                       : RemplirMaillagePlat(*this, {}, {}, -0.5f);
    update();
    // A rebuild that keeps the same triangle count redraws without notifying.
    if (triangles_ != avant)
        emit nombreTrianglesChanged();
}

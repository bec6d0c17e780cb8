/*
 * Mirrors the main headlands page's mesh into a Qt Quick 3D geometry. A frame callback, removed in
 * the destructor, refills it when the page or its mesh version changes.
 */
#include "GeometrieTourniere.h"

#include "BoucleFrame.h"
#include "LogiqueCanvasTourniere.h"
#include "MaillagePlat.h"

GeometrieTourniere::GeometrieTourniere(QQuick3DObject* parent) : QQuick3DGeometry(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
    Actualiser();
}

GeometrieTourniere::~GeometrieTourniere()
{
    BoucleFrame::Retirer(rappel_);
}

void GeometrieTourniere::Actualiser()
{
    const LogiqueCanvasTourniere* page = LogiqueCanvasTourniere::Principal();
    const unsigned version = page ? page->versionMaillage : 0;
    // The pointer is compared too, since another page could carry the same version number. The
    // initial version ~0u makes the first call fill the geometry even without a page.
    if (page == page_ && version == version_)
        return;
    page_ = page;
    version_ = version;
    const int avant = triangles_;
    triangles_ = page && page->maillage
                     ? RemplirMaillagePlat(*this, page->maillage->sommets, page->maillage->indices,
                                           static_cast<float>(LogiqueCanvasTourniere::hauteurMaillage))
                     : RemplirMaillagePlat(*this, {}, {}, 0.0f);
    update();
    if (triangles_ != avant)
        emit nombreTrianglesChanged();
}

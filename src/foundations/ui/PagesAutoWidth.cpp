/*
 * Signals from the viewport and the content all lead to Ajuster, which gives each child the
 * viewport's width. The viewport may be set before or after the component completes, as Ajuster
 * does nothing until both items are known.
 */
#include "PagesAutoWidth.h"

#include "BoucleFrame.h"

PagesAutoWidth::~PagesAutoWidth() { BoucleFrame::Retirer(rappelFrame_); }

void PagesAutoWidth::DefinirViewport(QQuickItem* v)
{
    // Otherwise resizes of the former viewport would still trigger Ajuster.
    QObject::disconnect(largeurViewport_);
    viewport_ = v;
    if (viewport_)
        largeurViewport_ = connect(viewport_, &QQuickItem::widthChanged, this, &PagesAutoWidth::Ajuster);
    Ajuster();
}

void PagesAutoWidth::componentComplete()
{
    contenu_ = qobject_cast<QQuickItem*>(parent());
    if (contenu_)
    {
        connect(contenu_, &QQuickItem::childrenChanged, this, &PagesAutoWidth::Ajuster);
        connect(contenu_, &QQuickItem::widthChanged, this, &PagesAutoWidth::Ajuster);
        connect(contenu_, &QQuickItem::heightChanged, this, &PagesAutoWidth::Ajuster);
    }
    // And once at the first frame, when the layout has settled.
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] {
        // The callback is called every frame, so it removes itself to run once.
        BoucleFrame::Retirer(rappelFrame_);
        rappelFrame_ = 0;
        Ajuster();
    });
    Ajuster();
}

void PagesAutoWidth::Ajuster()
{
    if (!viewport_ || !contenu_)
        return;
    // Setting an unchanged width emits no signal, so a layout change caused by this loop does not
    // keep calling it back.
    for (QQuickItem* page : contenu_->childItems())
        page->setWidth(viewport_->width());
}

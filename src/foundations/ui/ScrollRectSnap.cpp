/*
 * Moves the scroll view a step towards a page each frame, using a page count cached by
 * CompterPages. The count is taken at completion and whenever the item becomes visible, so pages
 * changed while it stays visible need a call to CompterPages.
 */
#include "ScrollRectSnap.h"

#include "BoucleFrame.h"
#include "Carrousel.h"
#include "Horloge.h"
#include "PositionDefilement.h"

ScrollRectSnap::ScrollRectSnap(QQuickItem* parent) : QQuickItem(parent)
{
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] {
        if (!isVisible() || isDragging_ || activePageCount_ <= 1 || !scrollRect)
            return;
        double p = PositionDefilement::Lire(scrollRect);
        double q = Carrousel::PasSnap(p, activePageCount_, Horloge::DeltaTemps(), snapSpeed);
        // A carousel already at rest is not rewritten each frame.
        if (q != p)
            PositionDefilement::Ecrire(scrollRect, q);
    });
}

ScrollRectSnap::~ScrollRectSnap() { BoucleFrame::Retirer(rappelFrame_); }

void ScrollRectSnap::CompterPages() { activePageCount_ = PositionDefilement::PagesActives(pagesParent); }

void ScrollRectSnap::componentComplete()
{
    QQuickItem::componentComplete();
    if (isVisible())
        CompterPages();
}

void ScrollRectSnap::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Visibility can change before the properties are all set; componentComplete does the first
    // count in that case.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete())
        CompterPages();
}

/*
 * Converts between a Flickable's contentX and a position from 0 to 1, using the distance it can
 * scroll: content width minus view width, counted from originX.
 */
#include "PositionDefilement.h"

#include <QQuickItem>
#include <QVariant>

namespace
{
double Etendue(QQuickItem* f) { return f->property("contentWidth").toDouble() - f->width(); }
} // namespace

double PositionDefilement::Lire(QQuickItem* f)
{
    if (!f)
        return 0.0;
    double e = Etendue(f);
    if (e <= 0.0)
        return 0.0;
    // With content 3000 wide, a view of 1000 and originX 0, contentX 500 gives 500 / 2000 = 0.25.
    return (f->property("contentX").toDouble() - f->property("originX").toDouble()) / e;
}

void PositionDefilement::Ecrire(QQuickItem* f, double position)
{
    if (!f)
        return;
    double e = Etendue(f);
    // The position is not clamped: 1.1 goes past the right end. Content that fits in the view
    // stays at its origin.
    f->setProperty("contentX", f->property("originX").toDouble() + (e > 0.0 ? position * e : 0.0));
}

int PositionDefilement::PagesActives(QQuickItem* pagesParent)
{
    int n = 0;
    if (pagesParent)
        for (QQuickItem* p : pagesParent->childItems())
            if (p->isVisible())
                ++n;
    return n;
}

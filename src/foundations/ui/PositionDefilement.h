#pragma once

class QQuickItem;

// The horizontal scroll position of a Flickable, 0 at its left end and 1 at its right end.
class PositionDefilement
{
public:
    static double Lire(QQuickItem* flickable);
    static void Ecrire(QQuickItem* flickable, double position);
    // Children of the content that are shown.
    static int PagesActives(QQuickItem* pagesParent);
};

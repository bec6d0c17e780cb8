/*
 * Turns mouse events on a handle into drags of its parent panel. The logic object is created once
 * the component completes and reaches the panel only through two callbacks, one reading and one
 * setting its position. A press records the start, moves count once they pass the drag distance,
 * and a release or a lost grab ends the drag.
 */
#include "DeplacementObjetUI.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

DeplacementObjetUI::DeplacementObjetUI(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void DeplacementObjetUI::componentComplete()
{
    QQuickItem::componentComplete();
    // The callbacks hold a guarded pointer, so they do nothing harmful to a panel destroyed before
    // the logic: reading gives a default point and writing is skipped.
    QPointer<QQuickItem> panneau = parentItem();
    if (!panneau)
        return;
    logique_ = std::make_unique<LogiqueDeplacementObjetUI>(
        panneau->objectName().toStdString(),
        [panneau]() -> LogiqueDeplacementObjetUI::Point {
            return panneau ? LogiqueDeplacementObjetUI::Point{panneau->x(), panneau->y()}
                           : LogiqueDeplacementObjetUI::Point{};
        },
        [panneau](LogiqueDeplacementObjetUI::Point p) {
            if (panneau)
                panneau->setPosition(QPointF(p.x, p.y));
        });
}

LogiqueDeplacementObjetUI::Point DeplacementObjetUI::DansCanvas(QMouseEvent* e) const
{
    // The canvas is the panel's parent: positions are in its coordinates.
    QQuickItem* panneau = parentItem();
    QQuickItem* canvas = panneau ? panneau->parentItem() : nullptr;
    // Scene coordinates are the starting point because this item moves with its panel, so its
    // local coordinates would shift during the drag.
    QPointF p = canvas ? canvas->mapFromScene(e->scenePosition()) : e->scenePosition();
    return {p.x(), p.y()};
}

void DeplacementObjetUI::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (!logique_)
        return;
    appuye_ = true;
    glisse_ = false;
    pointAppui_ = e->scenePosition();
    logique_->PointeurBas(DansCanvas(e));
}

void DeplacementObjetUI::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (!logique_ || !appuye_)
        return;
    if (!glisse_)
    {
        // A finger held still trembles a little: only a move past the drag distance is a drag.
        QPointF d = e->scenePosition() - pointAppui_;
        double seuil = QGuiApplication::styleHints()->startDragDistance();
        // Squared lengths avoid a root: with a distance of 10, a move of (6, 7) gives 85 < 100 and
        // is ignored, while (8, 7) gives 113 and starts the drag.
        if (d.x() * d.x() + d.y() * d.y() < seuil * seuil)
            return;
        glisse_ = true;
    }
    // Read before the move so that only the one that may start the drag sends the signal.
    bool avant = logique_->IsDragging();
    logique_->Glisser(DansCanvas(e));
    if (!avant)
        emit etatChange();
}

void DeplacementObjetUI::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!logique_ || !appuye_)
        return;
    appuye_ = false;
    logique_->PointeurHaut();
    emit etatChange();
}

void DeplacementObjetUI::mouseUngrabEvent()
{
    if (logique_ && appuye_)
    {
        // Cleared by whichever of release and lost grab comes first, so the press is not ended
        // twice.
        appuye_ = false;
        logique_->PointeurHaut();
        emit etatChange();
    }
}

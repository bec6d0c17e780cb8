/*
 * Draws one flat icon chosen by name, in one colour. The two setters store the name and colour,
 * notify and ask for a repaint; paint() then maps a 100 by 100 drawing square onto the item and
 * runs the one branch whose name matches. A name with no branch draws nothing.
 */
#include "IconeCoque.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

IconeCoque::IconeCoque(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void IconeCoque::setForme(const QString& forme)
{
    if (forme_ == forme)
        return;
    forme_ = forme;
    emit formeChange();
    update();
}

// Shares formeChange with the shape, so a binding on either property is evaluated again when one
// of them changes.
void IconeCoque::setCouleur(const QColor& couleur)
{
    if (couleur_ == couleur)
        return;
    couleur_ = couleur;
    emit formeChange();
    update();
}

void IconeCoque::paint(QPainter* p)
{
    // The shapes below use a 100-unit square, scaled to the shorter side and centred. An item of
    // 48 by 32 gives c = 32, an offset of (8, 0) and a scale of 0.32, so the 8-unit pen is 2.56
    // wide. An item without area stops here.
    const double c = std::min(width(), height());
    if (c <= 0)
        return;
    p->setRenderHint(QPainter::Antialiasing);
    p->translate((width() - c) / 2, (height() - c) / 2);
    p->scale(c / 100.0, c / 100.0);
    QPen trait(couleur_, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setPen(trait);
    p->setBrush(Qt::NoBrush);

    if (forme_ == QLatin1String("recepteur"))
    {
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: these
        // arcs run from 30 to 150 degrees, over the top.
        p->drawArc(QRectF(20, 20, 60, 60), 30 * 16, 120 * 16);
        p->drawArc(QRectF(35, 35, 30, 30), 30 * 16, 120 * 16);
        p->setBrush(couleur_);
        p->drawEllipse(QPointF(50, 62), 7, 7);
        p->drawLine(QPointF(50, 69), QPointF(50, 88));
    }
    else if (forme_ == QLatin1String("vehicule"))
    {
        p->drawRect(QRectF(22, 30, 36, 30));
        p->drawRect(QRectF(58, 44, 22, 16));
        p->setBrush(couleur_);
        p->drawEllipse(QPointF(34, 72), 12, 12);
        p->drawEllipse(QPointF(72, 74), 8, 8);
    }
    else if (forme_ == QLatin1String("outil"))
    {
        p->drawLine(QPointF(12, 40), QPointF(88, 40));
        // Five slanted strokes, at x = 18, 34, 50, 66 and 82, each ending 6 units further left.
        for (int x = 18; x <= 82; x += 16)
            p->drawLine(QPointF(x, 40), QPointF(x - 6, 72));
    }
    else if (forme_ == QLatin1String("lignes"))
    {
        for (int x = 24; x <= 76; x += 26)
            p->drawLine(QPointF(x, 14), QPointF(x, 86));
    }
    else if (forme_ == QLatin1String("parametres"))
    {
        for (int i = 0; i < 8; ++i)
        {
            // Eight teeth, 45 degrees apart, running from radius 26 to 38 around the centre; the
            // ring drawn after them has radius 24.
            const double a = i * M_PI / 4;
            p->drawLine(QPointF(50 + 26 * std::cos(a), 50 + 26 * std::sin(a)),
                        QPointF(50 + 38 * std::cos(a), 50 + 38 * std::sin(a)));
        }
        p->drawEllipse(QPointF(50, 50), 24, 24);
        p->drawEllipse(QPointF(50, 50), 8, 8);
    }
    else if (forme_ == QLatin1String("menu"))
    {
        for (int y = 28; y <= 72; y += 22)
            p->drawLine(QPointF(18, y), QPointF(82, y));
    }
    else if (forme_ == QLatin1String("taches"))
    {
        p->drawRect(QRectF(20, 16, 60, 70));
        p->drawPolyline(QPolygonF({QPointF(34, 52), QPointF(46, 64), QPointF(68, 36)}));
    }
    else if (forme_ == QLatin1String("sauver"))
    {
        p->drawRect(QRectF(18, 18, 64, 64));
        p->drawRect(QRectF(32, 18, 36, 20));
        p->drawRect(QRectF(30, 54, 40, 28));
    }
    else if (forme_ == QLatin1String("supprimer"))
    {
        p->drawLine(QPointF(22, 26), QPointF(78, 26));
        p->drawLine(QPointF(40, 16), QPointF(60, 16));
        p->drawPolygon(QPolygonF({QPointF(28, 30), QPointF(72, 30), QPointF(66, 86), QPointF(34, 86)}));
    }
    else if (forme_ == QLatin1String("continuer"))
    {
        p->setBrush(couleur_);
        p->drawPolygon(QPolygonF({QPointF(32, 20), QPointF(80, 50), QPointF(32, 80)}));
    }
    else if (forme_ == QLatin1String("fermer"))
    {
        p->setBrush(couleur_);
        p->drawRect(QRectF(26, 26, 48, 48));
    }
}

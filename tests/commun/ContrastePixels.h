#pragma once
// What the driver reads, from grabbed pixels: the WCAG contrast between a text's box's
// background (its most frequent colour) and the pixel that stands out most from it.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace ContrastePixels
{
inline double Luminance(const QColor& c)
{
    auto lineaire = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
}

// WCAG's ratio, 1 (same colour) to 21 (black on white).
inline double Rapport(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a zone of a picture: background = the zone's most frequent colour.
inline double RapportZone(const QImage& image, QRect zone)
{
    zone = zone.intersected(image.rect());
    if (zone.isEmpty())
        return 1.0;
    QHash<QRgb, int> comptes;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            ++comptes[image.pixel(x, y) | 0xff000000u];
    QRgb fond = 0;
    int max = -1;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > max)
        {
            max = it.value();
            fond = it.key();
        }
    double meilleur = 1.0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        meilleur = std::max(meilleur, Rapport(QColor(fond), QColor(it.key())));
    return meilleur;
}

// The contrast inside an item's box, read from its window as it is drawn now.
inline double RapportItem(QQuickItem* item)
{
    if (!item || !item->window())
        return 1.0;
    const QImage image = item->window()->grabWindow();
    const double echelle = image.width() / std::max(1.0, static_cast<double>(item->window()->width()));
    const QRectF boite = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return RapportZone(image, QRect(static_cast<int>(boite.x() * echelle), static_cast<int>(boite.y() * echelle),
                                    static_cast<int>(boite.width() * echelle),
                                    static_cast<int>(boite.height() * echelle)));
}
} // namespace ContrastePixels

/*
 * Fills a 32 by 4 RGBA image with one white dash and hands it to Qt Quick 3D.
 */
#include "TextureTirets.h"

#include <QByteArray>
#include <QSize>

TextureTirets::TextureTirets(QQuick3DObject* parent) : QQuick3DTextureData(parent)
{
    constexpr int largeur = 32;
    constexpr int hauteur = 4;
    QByteArray pixels(largeur * hauteur * 4, '\0');
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
        {
            const int i = (y * largeur + x) * 4;
            // Columns 0 to 15 are opaque and 16 to 31 clear, so repeating the image gives equal
            // dashes and gaps.
            const char alpha = x < largeur / 2 ? char(255) : char(0);
            pixels[i] = char(255);
            pixels[i + 1] = char(255);
            pixels[i + 2] = char(255);
            pixels[i + 3] = alpha;
        }
    setSize(QSize(largeur, hauteur));
    setFormat(QQuick3DTextureData::RGBA8);
    setHasTransparency(true);
    setTextureData(pixels);
}

/*
 * Draws a square ground texture pixel by pixel and hands it to Qt Quick 3D. The constructor draws
 * the initial pattern; setMotif redraws only on a real change, and before it emits motifChange.
 * Patterns other than 0 and 1 leave the pixels white.
 */
#include "TextureSol.h"

#include <QByteArray>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// A small fixed hash: the same picture on every run.
double Bruit(int x, int y)
{
    // Unsigned arithmetic wraps by definition, so the overflow here is valid, also for negative
    // coordinates.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}
} // namespace

TextureSol::TextureSol(QQuick3DObject* parent) : QQuick3DTextureData(parent)
{
    Generer();
}

void TextureSol::setMotif(int motif)
{
    if (motif_ == motif)
        return;
    motif_ = motif;
    Generer();
    emit motifChange();
}

void TextureSol::Generer()
{
    // Left uninitialised because the loops write all four bytes of each pixel.
    QByteArray pixels(Taille * Taille * 4, Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(pixels.data());
    for (int y = 0; y < Taille; ++y)
        for (int x = 0; x < Taille; ++x)
        {
            double r = 1, g = 1, b = 1;
            if (motif_ == 0)
            {
                // Furrows across the texture, with clods.
                const double sillon = 0.5 + 0.5 * std::sin(y * 2.0 * M_PI / 16.0);
                // A furrow is 16 rows, so 128 rows hold 8 whole ones and the wave meets itself
                // when tiled.
                const double t = 0.72 + 0.18 * sillon + 0.1 * Bruit(x, y);
                r = t * 1.35;
                g = t * 0.95;
                b = t * 0.6;
            }
            else if (motif_ == 1)
            {
                // Dividing by 4 gives each 4 by 4 block one shared noise value, for larger
                // patches; t stays between 0.74 and 1.
                const double t = 0.82 + 0.18 * Bruit(x, y) - 0.08 * Bruit(x / 4, y / 4);
                r = t * 0.97;
                g = t;
                b = t * 0.9;
            }
            const auto octet = [](double v) { return static_cast<unsigned char>(std::clamp(v, 0.0, 1.0) * 255.0); };
            unsigned char* q = p + (y * Taille + x) * 4;
            q[0] = octet(r);
            q[1] = octet(g);
            q[2] = octet(b);
            q[3] = 255;
        }
    setSize(QSize(Taille, Taille));
    setFormat(QQuick3DTextureData::RGBA8);
    setHasTransparency(false);
    setTextureData(pixels);
}

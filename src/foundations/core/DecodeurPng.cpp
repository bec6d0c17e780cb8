/*
 * Loads an image file through QImage and repacks it as contiguous RGBA bytes, top row first.
 */
#include "DecodeurPng.h"

#include <QImage>
#include <QString>

#include <cstring>

std::optional<ImageRgba> DecodeurPng::Decoder(const std::string& chemin)
{
    QImage qimage;
    if (!qimage.load(QString::fromStdString(chemin)))
        return std::nullopt;
    qimage = qimage.convertToFormat(QImage::Format_RGBA8888);
    ImageRgba image;
    image.largeur = qimage.width();
    image.hauteur = qimage.height();
    const std::size_t ligne = static_cast<std::size_t>(image.largeur) * 4u;
    image.pixels.resize(ligne * static_cast<std::size_t>(image.hauteur));
    // Copying row by row keeps the result independent of the stride QImage uses between scan
    // lines.
    for (int y = 0; y < image.hauteur; ++y)
        std::memcpy(image.pixels.data() + ligne * static_cast<std::size_t>(y), qimage.constScanLine(y), ligne);
    return image;
}

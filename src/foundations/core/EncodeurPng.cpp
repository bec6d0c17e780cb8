/*
 * Turns an RGBA picture into PNG bytes in memory: the checked pixels go into a QImage, which Qt's
 * codec then writes to a buffer.
 */
#include "EncodeurPng.h"

#include "ErreurSauvegarde.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstring>

// Picture I/O goes through Qt's codecs, the same ones the pages decode with.
std::vector<std::uint8_t> EncodeurPng::Encoder(const ImageRgba& image)
{
    if (!image.Valide())
        throw ErreurSauvegarde("image invalide : " + std::to_string(image.largeur) + "x" +
                               std::to_string(image.hauteur) + ", " + std::to_string(image.pixels.size()) + " octets");
    QImage qimage(image.largeur, image.hauteur, QImage::Format_RGBA8888);
    const std::size_t ligne = static_cast<std::size_t>(image.largeur) * 4u;
    // Source rows are packed, row y starting at y * largeur * 4, while each destination address
    // comes from QImage, so its own row stride is respected.
    for (int y = 0; y < image.hauteur; ++y)
        std::memcpy(qimage.scanLine(y), image.pixels.data() + ligne * static_cast<std::size_t>(y), ligne);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!qimage.save(&tampon, "PNG"))
        throw ErreurSauvegarde("encodage PNG impossible");
    return {octets.begin(), octets.end()};
}

/*
 * Converts the view's pixel buffer to a QImage and saves it as PNG.
 */
#include "ImageVueDessus.h"

#include "VueDessus.h"

#include <cstring>

QImage ImageVueDessus::VersImage(const VueDessus& vue)
{
    QImage image(VueDessus::Largeur, VueDessus::Hauteur, QImage::Format_RGBA8888);
    const std::uint8_t* pixels = vue.Pixels().data();
    // Rows are copied in reverse: view row 0, the rearmost, becomes image row 499 at the bottom.
    for (int ligne = 0; ligne < VueDessus::Hauteur; ++ligne)
        std::memcpy(image.scanLine(VueDessus::Hauteur - 1 - ligne),
                    pixels + static_cast<std::size_t>(ligne) * VueDessus::Largeur * 4, VueDessus::Largeur * 4);
    return image;
}

bool ImageVueDessus::Enregistrer(const VueDessus& vue, const QString& chemin)
{
    return VersImage(vue).save(chemin, "PNG");
}

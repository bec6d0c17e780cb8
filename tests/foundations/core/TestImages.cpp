/*
 * Saves small generated pictures as PNG below the save root, then reads them back with Qt's
 * decoder to compare them byte for byte. Malformed pictures must throw, whereas refused names or
 * folders are only logged and write nothing.
 */
#include "TestSauvegardes.h"

#include <QImage>

namespace fs = std::filesystem;

class ImagesTest : public TestSauvegardes
{
};

namespace
{
// A picture whose every pixel differs, so that rows or channels in the wrong order show.
ImageRgba Degrade(int largeur, int hauteur)
{
    ImageRgba image{largeur, hauteur, std::vector<std::uint8_t>(static_cast<std::size_t>(largeur * hauteur * 4))};
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
        {
            // Rows are packed without padding, four bytes per pixel: in a 5-wide image, pixel (2,
            // 1) starts at (1 * 5 + 2) * 4 = 28.
            std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * largeur + x) * 4)];
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 60);
            p[2] = static_cast<std::uint8_t>(255 - x - y);
            // Alpha stays below 255 at these sizes, so a lost or premultiplied alpha channel would
            // show.
            p[3] = static_cast<std::uint8_t>(128 + x);
        }
    return image;
}
} // namespace

TEST_F(ImagesTest, PngRelueParUnDecodeurStandard)
{
    const ImageRgba image = Degrade(5, 3);
    SauvegardesBinaire::SauvegardeImage(image, "Champs/Nord/Limites/Limite_du_Champ", "Limite_du_Champ");
    fs::path fichier = Racine() / "Champs/Nord/Limites/Limite_du_Champ/Limite_du_Champ.png";
    ASSERT_TRUE(fs::exists(fichier));

    QImage lue;
    ASSERT_TRUE(lue.load(QString::fromStdString(fichier.string()), "PNG"));
    // The decoder may pick another pixel layout; this one fixes the byte order to R, G, B, A, as
    // in the source buffer.
    lue = lue.convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(lue.width(), 5);
    ASSERT_EQ(lue.height(), 3);
    for (int y = 0; y < 3; ++y)
    {
        const uchar* ligne = lue.constScanLine(y);
        // One row is 5 pixels * 4 bytes = 20 bytes, so row 2 starts at byte 40.
        EXPECT_TRUE(std::equal(ligne, ligne + 20, image.pixels.begin() + y * 20)) << "ligne " << y;
    }

    // A second save replaces the first.
    SauvegardesBinaire::SauvegardeImage(Degrade(2, 2), "Champs/Nord/Limites/Limite_du_Champ", "Limite_du_Champ");
    ASSERT_TRUE(lue.load(QString::fromStdString(fichier.string()), "PNG"));
    EXPECT_EQ(lue.width(), 2);
    EXPECT_EQ(Contenu(fichier.parent_path()).size(), 1u);
}

TEST_F(ImagesTest, ImageInvalideOuNomRefuse)
{
    ImageRgba tronquee = Degrade(4, 4);
    // A 4 x 4 picture needs 64 bytes; this leaves 63.
    tronquee.pixels.pop_back();
    EXPECT_THROW(SauvegardesBinaire::SauvegardeImage(tronquee, "Taches", "t"), ErreurSauvegarde);
    EXPECT_THROW(SauvegardesBinaire::SauvegardeImage(ImageRgba{}, "Taches", "t"), ErreurSauvegarde);
    EXPECT_FALSE(fs::exists(Racine() / "Taches" / "t.png"));

    SauvegardesBinaire::SauvegardeImage(Degrade(1, 1), "Taches", "../t");
    SauvegardesBinaire::SauvegardeImage(Degrade(1, 1), "..", "t");
    EXPECT_TRUE(Log::Contient("[Sauvegardes] Chemin refusé"));
    EXPECT_EQ(Contenu(Donnees()), std::vector<fs::path>{Racine()});
}

// The passes drawn in white over the boundary picture, read back from the page's picture.
#include "EncodeurPng.h"
#include "FixtureTournieres.h"
#include "ImageLimite.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
bool Blanc(const ImageRgba& i, int x, int y)
{
    return ImageLimite::GetPixel(i, x, y) == ImageLimite::Couleur{255, 255, 255, 255};
}
bool EstChamp(const ImageRgba& i, int x, int y)
{
    return ImageLimite::GetPixel(i, x, y) == ImageLimite::CouleurChamp;
}
} // namespace

class TestImageTourniere : public FixtureTournieres
{
protected:
    void EcrireImageLimite()
    {
        const auto image = ImageLimite::CreeImageChamp(*limite);
        ASSERT_TRUE(image);
        const auto octets = EncodeurPng::Encoder(*image);
        const auto chemin = Racine() / "Champs" / champ->nom / "Limites" / limite->nom / (limite->nom + ".png");
        EcrireFichier(chemin, std::string(octets.begin(), octets.end()));
    }
};

// The square as driven, a point a metre: a picture's top row (row 720) is left out of the fill,
// so a square of four corners would draw nothing.

// On the 100 m square (7.2 px/m), pass 0 lies 3 m, so 21.6 px, inside the fill's edge on
// every side; the picture's own framing, not the passes', places it.
TEST_F(TestImageTourniere, PasseZeroA21Virgule6PixelsDuBord)
{
    Activer(tourniere::CarreEchantillonne());
    EcrireImageLimite();
    page->Init();
    ASSERT_TRUE(page->textureOrigine);
    ASSERT_TRUE(page->image);
    Taper("1");
    ASSERT_EQ(Passes().size(), 1u);
    const ImageRgba& img = *page->image;
    ASSERT_EQ(img.largeur, 1280);
    ASSERT_EQ(img.hauteur, 720);
    EXPECT_DOUBLE_EQ(page->scaleImg, 7.2);

    // Along the middle row (z = 80): from the west edge and from the east edge.
    int champOuest = -1, blancOuest = -1, champEst = -1, blancEst = -1;
    for (int x = 0; x < img.largeur; ++x)
    {
        if (champOuest < 0 && EstChamp(img, x, 360))
            champOuest = x;
        if (blancOuest < 0 && Blanc(img, x, 360))
            blancOuest = x;
        if (EstChamp(img, x, 360))
            champEst = x;
        if (Blanc(img, x, 360))
            blancEst = x;
    }
    // Along the middle column (x = 70): from the south edge.
    int champSud = -1, blancSud = -1;
    for (int y = 0; y < img.hauteur; ++y)
    {
        if (champSud < 0 && EstChamp(img, 640, y))
            champSud = y;
        if (blancSud < 0 && Blanc(img, 640, y))
            blancSud = y;
    }
    ASSERT_GE(champOuest, 0);
    ASSERT_GE(blancOuest, 0);
    ASSERT_GE(champSud, 0);
    ASSERT_GE(blancSud, 0);
    EXPECT_NEAR(blancOuest - champOuest, 21.6, 1.0);
    EXPECT_NEAR(champEst - blancEst, 21.6, 1.0);
    EXPECT_NEAR(blancSud - champSud, 21.6, 1.0);

    // Deleting puts the boundary picture back as it was loaded.
    page->SupprimerTourniere(true, true);
    EXPECT_EQ(page->image->pixels, page->textureOrigine->pixels);
}

// With the switch on and no inner limit yet, the page shows the boundary alone; once made, the
// inner limit is drawn (12 m inside: 86.4 px).
TEST_F(TestImageTourniere, LimiteInterieureSurLImage)
{
    Activer(tourniere::CarreEchantillonne());
    EcrireImageLimite();
    page->toggleSwitchLimiteTourniere = true;
    page->Init();
    ASSERT_TRUE(page->image);
    EXPECT_EQ(page->image->pixels, page->textureOrigine->pixels);

    page->OnEndEditValue("2");
    const ImageRgba& img = *page->image;
    int champOuest = -1, blancOuest = -1;
    for (int x = 0; x < img.largeur && (champOuest < 0 || blancOuest < 0); ++x)
    {
        if (champOuest < 0 && EstChamp(img, x, 360))
            champOuest = x;
        if (blancOuest < 0 && Blanc(img, x, 360))
            blancOuest = x;
    }
    EXPECT_NEAR(blancOuest - champOuest, 86.4, 1.0);
}

// Without the boundary's picture the passes still show, on a clear picture of the same size.
TEST_F(TestImageTourniere, SansImageDeLimite)
{
    Activer(tourniere::CarreEchantillonne());
    page->Init();
    EXPECT_FALSE(page->textureOrigine);
    Taper("2");
    ASSERT_TRUE(page->image);
    EXPECT_EQ(page->image->largeur, 1280);
    int blancs = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            blancs += Blanc(*page->image, x, y);
    EXPECT_GT(blancs, 2 * 4 * 500);
}

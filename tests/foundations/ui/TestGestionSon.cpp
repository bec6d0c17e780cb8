/*
 * Checks audio clips in two ways: amplification in memory, and a round trip through WAV bytes,
 * with damaged input refused.
 */
#include "FichierWav.h"
#include "GestionSon.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(GestionSon, AmplifieEtEcreteChaqueEchantillon)
{
    // With a gain of 20, 0.01 becomes 0.2, while -0.2 and 0.06 reach -4 and 1.2 and are clipped to
    // -1 and 1. Four samples on two channels make two per channel.
    ClipAudio source{"Clic", {0.01f, -0.2f, 0.0f, 0.06f}, 2, 44100};
    ClipAudio c = GestionSon::AmplifyClip(source, 20.0f);
    EXPECT_EQ(c.nom, "Clic_amplified");
    EXPECT_EQ(c.canaux, 2);
    EXPECT_EQ(c.frequence, 44100);
    EXPECT_EQ(c.EchantillonsParCanal(), 2u);
    ASSERT_EQ(c.echantillons.size(), 4u);
    EXPECT_FLOAT_EQ(c.echantillons[0], 0.2f);
    EXPECT_FLOAT_EQ(c.echantillons[1], -1.0f);
    EXPECT_FLOAT_EQ(c.echantillons[2], 0.0f);
    EXPECT_FLOAT_EQ(c.echantillons[3], 1.0f);
    EXPECT_FLOAT_EQ(source.echantillons[1], -0.2f); // the source is left as it was
}

TEST(FichierWav, AllerRetourEtFichiersAbimes)
{
    ClipAudio clip{"x", {0.5f, -0.5f, 0.25f}, 1, 22050};
    auto octets = FichierWav::Ecrire(clip);
    std::string texte(octets.begin(), octets.end());
    auto relu = FichierWav::Lire(texte, "x");
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->frequence, 22050);
    ASSERT_EQ(relu->echantillons.size(), 3u);
    // Integer PCM rounds the sample, so equality is not expected.
    EXPECT_NEAR(relu->echantillons[1], -0.5f, 1e-4);

    // The header still announces the full size, so the clip is refused rather than returned
    // shortened.
    EXPECT_FALSE(FichierWav::Lire(texte.substr(0, texte.size() - 2), "x")) << "data shorter than its size";
    EXPECT_FALSE(FichierWav::Lire("RIFF", "x"));
    EXPECT_FALSE(FichierWav::Lire("", "x"));
    std::string sansFormat = texte;
    // Byte 20 begins the format tag, which is 1 for PCM.
    sansFormat[20] = 3; // not PCM
    EXPECT_FALSE(FichierWav::Lire(sansFormat, "x"));
}
} // namespace

#include "CameraApercu.h"
#include "ReinitialisationPlateforme.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
void ProcheDe(const QVector3D& a, const QVector3D& b, float tolerance = 1e-4f)
{
    EXPECT_LT((a - b).length(), tolerance) << a.x() << " " << a.y() << " " << a.z() << " / " << b.x() << " "
                                          << b.y() << " " << b.z();
}

// Vehicle views in the vehicle's frame: height view (2) and wheelbase view (6).
const QVector3D Hauteur = CameraApercu::PositionScene({5.0f, 2.0f, 0.0f});
const QVector3D Empattement = CameraApercu::PositionScene({2.911f, 0.85f, 1.214f});
} // namespace

class CameraApercuTest : public TestPlateforme
{
};

TEST_F(CameraApercuTest, MouvementLisseSurUneSecondeEtDemie)
{
    CameraApercu c;
    const QVector3D depart = c.position();
    Frames(1, 0.25);
    c.deplacer(2);
    EXPECT_TRUE(c.enCours());
    Frames(2, 0.25); // 0.75 s: half way, the smooth step's middle
    ProcheDe(c.position(), (depart + Hauteur) / 2.0f);
    Frames(3, 0.25); // 1.5 s: on the target; the next frame sets it exactly and ends the move
    ProcheDe(c.position(), Hauteur);
    Frames(1, 0.25);
    EXPECT_FALSE(c.enCours());
    EXPECT_EQ(c.position(), Hauteur);
    EXPECT_EQ(c.rotation(), CameraApercu::RotationScene({7.0f, -90.0f, 0.0f}));

    // A new move starts from the pose reached and lasts its full 1.5 s.
    c.deplacer(6);
    Frames(2, 0.25);
    const QVector3D arret = c.position();
    c.deplacer(2);
    Frames(2, 0.25);
    ProcheDe(c.position(), (arret + Hauteur) / 2.0f);
    EXPECT_TRUE(c.enCours());

    // A first frame of 1.5 s or more lands on the target at once.
    Frames(1, 2.0);
    c.deplacer(6);
    ProcheDe(c.position(), Empattement);
    Frames(1, 2.0);
    EXPECT_EQ(c.position(), Empattement);
    EXPECT_FALSE(c.enCours());
    // The close wheel views take the wide lens with them; the height view keeps the normal one.
    EXPECT_EQ(c.champVision(), CameraApercu::ChampLarge);
    c.deplacer(2);
    Frames(2, 2.0);
    EXPECT_EQ(c.champVision(), CameraApercu::ChampNormal);
}

TEST_F(CameraApercuTest, VuesEtLignesDansLesAxesDeLaScene)
{
    // Turned -90 (counter-clockwise from above) the camera looks to the vehicle's left (-x);
    // a positive tilt looks down. The scene's forward is -z.
    ProcheDe(CameraApercu::RotationScene({0, -90, 0}).rotatedVector({0, 0, -1}), {-1, 0, 0});
    EXPECT_LT(CameraApercu::RotationScene({30, 0, 0}).rotatedVector({0, 0, -1}).y(), -0.49f);
    ProcheDe(CameraApercu::PositionScene({0, 3.9f, -2.75f}), {0, 3.9f, 2.75f});

    CameraApercu c;
    c.setLigneCote("HauteurAntenne");
    const auto segments = c.segments();
    ASSERT_EQ(segments.size(), 5);
    const auto premier = segments[0].toMap();
    EXPECT_NEAR(premier["longueur"].toDouble(), 2.5, 1e-5);
    EXPECT_NEAR(std::abs(premier["angle"].toDouble()), 90.0, 1e-4);
    c.setLigneCote("Inconnue");
    EXPECT_TRUE(c.segments().isEmpty());
    EXPECT_TRUE(CameraApercu::LigneDeCote("Moissoneuse", "RayonRoue").empty());
}

#include "MultipleCameras.h"
#include "TerrainInfini.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Toucher = MultipleCameras::Toucher;

std::vector<Toucher> Deux(double x0, double y0, double dx0, double dy0, double x1, double y1, double dx1, double dy1)
{
    return {{0, x0, y0, dx0, dy0, false}, {1, x1, y1, dx1, dy1, false}};
}
} // namespace

// A zoom that would bring the camera to 12 m or lower, or to 100 m or higher, leaves it there.
TEST(MultipleCameras, ZoomBorne)
{
    struct Cas
    {
        PoseCamera depart;
        float vitesse;
        bool applique;
    };
    const Cas cas[] = {
        {MultipleCameras::pos2D, 18.0f, false},  // to 12 m
        {MultipleCameras::pos2D, 17.9f, true},   // to 12.1 m
        {MultipleCameras::pos2D, -70.0f, false}, // to 100 m
        {MultipleCameras::pos2D, -69.9f, true},
        {MultipleCameras::pos3D, 11.8f, false},  // 16.02 - sin 20° × 11.8 < 12
        {MultipleCameras::pos3D, 11.7f, true},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.vitesse);
        MultipleCameras m;
        m.camera = c.depart;
        m.Zoom(c.vitesse);
        if (!c.applique)
            EXPECT_EQ(m.Camera(), c.depart);
        else
        {
            const float p = c.depart.tangage * 3.14159265f / 180.0f;
            EXPECT_NEAR(m.Camera().y, c.depart.y - std::sin(p) * c.vitesse, 1e-4);
            EXPECT_NEAR(m.Camera().z, c.depart.z + std::cos(p) * c.vitesse, 1e-4);
        }
    }
}

// Fingers moving apart zoom by their distance change times the speed factor (0.5..5); fingers
// moving together pan at constant height; anything else only shows the recentre button.
TEST(MultipleCameras, PincementEtDeplacement)
{
    const double dt = 0.01;
    struct Cas
    {
        const char* nom;
        double d; // each finger's movement apart, pixels
        double facteur;
    };
    for (const Cas& c : {Cas{"lent", 0.1, 0.5}, Cas{"moyen", 2.0, 2.0}, Cas{"rapide", 100.0, 5.0}})
    {
        SCOPED_TRACE(c.nom);
        MultipleCameras m;
        m.camera = MultipleCameras::pos2D;
        m.ZoomPincement(Deux(100 - c.d, 300, -c.d, 0, 300 + c.d, 300, c.d, 0), dt);
        EXPECT_NEAR(MultipleCameras::pos2D.y - m.Camera().y, 2 * c.d * c.facteur * dt, 1e-4);
        EXPECT_TRUE(m.RecentrageVisible());
    }

    MultipleCameras m;
    m.ZoomPincement(Deux(100, 300, 4, 2, 300, 300, 4, 2), dt);
    EXPECT_FLOAT_EQ(m.Camera().y, MultipleCameras::pos3D.y);
    EXPECT_NEAR(m.Camera().x, -4 * 4.47213595 * dt, 1e-4);
    EXPECT_NEAR(m.Camera().z, MultipleCameras::pos3D.z - 2 * 4.47213595 * dt * std::cos(20 * M_PI / 180), 1e-4);
    m.OnClickRecentrage();
    EXPECT_EQ(m.Camera(), MultipleCameras::pos3D);
    EXPECT_FALSE(m.RecentrageVisible());

    // Apart by 0.1 px or less, or standing still: nothing moves, the recentre button shows.
    for (auto touches : {Deux(100, 300, -0.04, 0, 300, 300, 0.04, 0), Deux(100, 300, 0, 0, 300, 300, 0, 0)})
    {
        MultipleCameras n;
        n.ZoomPincement(touches, dt);
        EXPECT_EQ(n.Camera(), MultipleCameras::pos3D);
        EXPECT_TRUE(n.RecentrageVisible());
    }
    // One finger, three fingers, or the joystick held: no gesture.
    MultipleCameras j;
    j.joystickTenu = [] { return true; };
    j.ZoomPincement(Deux(90, 300, -10, 0, 310, 300, 10, 0), dt);
    j.ZoomPincement({{0, 1, 1, 5, 5, false}}, dt);
    EXPECT_EQ(j.Camera(), MultipleCameras::pos3D);
    EXPECT_FALSE(j.RecentrageVisible());
}

// Taps on the bottom menu: the paint button hides it even with other elements under the touch,
// the ground toggles it, 10 s without touch hide it.
TEST(MultipleCameras, AppuisEtMenuBas)
{
    MultipleCameras m;
    std::vector<std::string> sous;
    std::string touche;
    int rayons = 0;
    m.elementsSous = [&](double, double) { return sous; };
    m.objetTouche = [&](double, double) {
        ++rayons;
        return touche;
    };
    const std::vector<Toucher> appui{{0, 640, 400, 0, 0, true}};
    const std::vector<Toucher> tenu{{0, 640, 400, 0, 0, false}};

    touche = "PlanePrefeb(Clone)";
    m.Frame(appui, 0.01, 1.0);
    EXPECT_FALSE(m.MenuBasAffiche());
    EXPECT_EQ(m.DerniereAnimationMenu(), 1);
    m.Frame(tenu, 0.01, 1.1); // a held touch is no new tap
    EXPECT_FALSE(m.MenuBasAffiche());
    m.Frame(appui, 0.01, 1.2);
    EXPECT_TRUE(m.MenuBasAffiche());
    EXPECT_EQ(m.DerniereAnimationMenu(), -1);

    touche = "Tracteur";
    m.Frame(appui, 0.01, 1.3);
    EXPECT_TRUE(m.MenuBasAffiche());

    rayons = 0;
    touche = "PlanePrefeb(Clone)";
    sous = {"Fond", "ButtonPeinture"};
    m.Frame(appui, 0.01, 2.0);
    EXPECT_FALSE(m.MenuBasAffiche());
    m.AnimationStart(true);
    sous = {"BarreDecalage"};
    m.Frame(appui, 0.01, 2.1);
    EXPECT_TRUE(m.MenuBasAffiche()) << "a tap over another element does nothing";
    EXPECT_EQ(rayons, 0) << "no ray is cast through the interface";

    // Touched last at 2.1 s: still shown at 12.0 s, hidden at 12.1 s.
    m.Frame({}, 0.01, 12.0);
    EXPECT_TRUE(m.MenuBasAffiche());
    m.Frame({}, 0.01, 12.1);
    EXPECT_FALSE(m.MenuBasAffiche());
    m.AnimationStart(); // toggles
    EXPECT_TRUE(m.MenuBasAffiche());
    m.AnimationStart(true);
    EXPECT_TRUE(m.MenuBasAffiche());
}

// From the start the switch goes to 2D (animation backward from its end, text "3D"), then
// back to 3D (forward, text "2D"), the camera arriving at each view's pose.
TEST(MultipleCameras, BasculeDeuxFois)
{
    MultipleCameras m;
    EXPECT_STREQ(m.TexteBouton(), "2D");
    m.SwitchCam();
    EXPECT_FALSE(m.Is3D());
    EXPECT_STREQ(m.TexteBouton(), "3D");
    EXPECT_EQ(m.Sprite(), 1);
    EXPECT_EQ(m.VitesseAnimation(), -1.0);
    EXPECT_EQ(m.TempsAnimation(), MultipleCameras::DureeAnimation);
    for (int i = 0; i < 120; ++i)
        m.Frame({}, 1.0 / 100.0, 0.0);
    EXPECT_EQ(m.Camera(), MultipleCameras::pos2D);
    EXPECT_EQ(m.VitesseAnimation(), 0.0);

    m.SwitchCam();
    EXPECT_TRUE(m.Is3D());
    EXPECT_STREQ(m.TexteBouton(), "2D");
    EXPECT_EQ(m.Sprite(), 0);
    EXPECT_EQ(m.VitesseAnimation(), 1.0);
    EXPECT_EQ(m.TempsAnimation(), 0.0);
    m.Frame({}, 0.5, 0.0);
    EXPECT_GT(m.Camera().z, MultipleCameras::pos3D.z);
    EXPECT_LT(m.Camera().z, MultipleCameras::pos2D.z);
    for (int i = 0; i < 60; ++i)
        m.Frame({}, 1.0 / 100.0, 0.0);
    EXPECT_EQ(m.Camera(), MultipleCameras::pos3D);
}

TEST(MultipleCameras, MenuLateralBas)
{
    MultipleCameras m;
    std::vector<bool> enfants;
    m.enfantsMenuLat = [&] { return enfants; };
    m.TestMenuLat();
    EXPECT_FALSE(m.MenuLatVisible());
    enfants = {false, true};
    m.TestMenuLat();
    EXPECT_TRUE(m.MenuLatVisible());
    enfants = {};
    m.TestMenuLat();
    EXPECT_TRUE(m.MenuLatVisible()) << "no children: the last result stays";
    enfants = {false, false};
    m.TestMenuLat();
    EXPECT_FALSE(m.MenuLatVisible());
}

// A viewer at (12000, -3000) stands in tile (2, -1): the 3 × 3 tiles around it are made hidden,
// and from the next frame on those within 3750 m of it are shown.
TEST(TerrainInfini, TuilesAutourDuSpectateur)
{
    TerrainInfini t;
    EXPECT_TRUE(t.UpdateVisibleChunks(12000, -3000));
    ASSERT_EQ(t.Nombre(), 9u);
    for (int cz = -2; cz <= 0; ++cz)
        for (int cx = 1; cx <= 3; ++cx)
        {
            const auto* tuile = t.Tuile(cx, cz);
            ASSERT_TRUE(tuile) << cx << "," << cz;
            EXPECT_FALSE(tuile->visible);
            EXPECT_EQ(tuile->x, cx * 5000.0);
            EXPECT_EQ(tuile->z, cz * 5000.0);
        }
    t.UpdateVisibleChunks(12000, -3000);
    int visibles = 0;
    for (const auto& tuile : t.Tuiles())
    {
        const double dx = std::max(std::fabs(12000 - tuile.x) - 2500, 0.0);
        const double dz = std::max(std::fabs(-3000 - tuile.z) - 2500, 0.0);
        EXPECT_EQ(tuile.visible, std::hypot(dx, dz) <= 3750) << tuile.cx << "," << tuile.cz;
        visibles += tuile.visible;
    }
    EXPECT_EQ(visibles, 4); // (2,-1), (3,-1), (2,0), (3,0)
    EXPECT_FALSE(t.UpdateVisibleChunks(12000, -3000));
}

// Driving 50 km east and back north: tiles only accumulate, the ones left behind keep their state.
TEST(TerrainInfini, AucuneTuileDetruiteApres50Km)
{
    TerrainInfini t;
    std::set<std::pair<int, int>> vues;
    for (double x = 0; x <= 50000; x += 100)
    {
        t.UpdateVisibleChunks(x, 1000);
        for (const auto& tuile : t.Tuiles())
            vues.insert({tuile.cx, tuile.cz});
    }
    EXPECT_EQ(t.Nombre(), vues.size());
    EXPECT_EQ(t.Nombre(), 3u * 13u); // columns -1..11, rows -1..1
    for (const auto& [cx, cz] : vues)
        EXPECT_TRUE(t.Tuile(cx, cz));
    EXPECT_FALSE(t.Tuile(0, 0)->visible);
    EXPECT_FALSE(t.Tuile(-1, 0)->visible) << "left behind: hidden on its last update";
}

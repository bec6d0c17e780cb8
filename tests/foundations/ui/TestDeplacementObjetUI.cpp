/*
 * Drags a panel with simulated pointer events and frames, and checks both where it ends up and
 * what the preferences hold. The logic under test sees the panel only through a read and a write
 * callback on the fixture's position. Each test runs a frame after creating the logic, before it
 * reads a restored place or presses.
 */
#include "LogiqueDeplacementObjetUI.h"
#include "Preferences.h"
#include "PreferencesTemporaires.h"
#include "ReinitialisationPlateforme.h"

#include <memory>

namespace
{
using Point = LogiqueDeplacementObjetUI::Point;

class DeplacementObjetUI : public TestPlateforme
{
protected:
    void SetUp() override
    {
        // Comes first, because the folder must be set before anything in the process opens the
        // preferences.
        PreferencesTemporaires();
        TestPlateforme::SetUp();
        // Keys left by one test would move the panel in the next.
        for (const char* k : {"DraggedObject_PosX_Panneau", "DraggedObject_PosY_Panneau"})
            Preferences::Supprimer(k);
    }

    std::unique_ptr<LogiqueDeplacementObjetUI> Creer()
    {
        return std::make_unique<LogiqueDeplacementObjetUI>(
            "Panneau", [this] { return position; }, [this](Point p) { position = p; });
    }

    Point position{10, 20}; // layout position
};

TEST_F(DeplacementObjetUI, UnPanneauGlisseRetrouveSaPlaceApresRedemarrage)
{
    auto d = Creer();
    EXPECT_EQ(d->SaveKeyX(), "DraggedObject_PosX_Panneau");
    EXPECT_EQ(d->SaveKeyY(), "DraggedObject_PosY_Panneau");
    Frames(1);
    d->PointeurBas({15, 25}); // grabbed 5 px inside
    Frames(1);
    d->Glisser({60, 0});
    // The grab offset of (5, 5) is kept during the drag: 125 - 5 = 120 and -35 - 5 = -40. Negative
    // positions are not clamped.
    d->Glisser({125, -35});
    EXPECT_DOUBLE_EQ(position.x, 120);
    EXPECT_DOUBLE_EQ(position.y, -40);
    d->PointeurHaut();
    EXPECT_FLOAT_EQ(Preferences::LireFloat("DraggedObject_PosX_Panneau"), 120.0f);
    EXPECT_FLOAT_EQ(Preferences::LireFloat("DraggedObject_PosY_Panneau"), -40.0f);

    d.reset();
    // Back to the layout position, so 120 can only come from the preferences.
    position = {10, 20};
    d = Creer();
    Frames(1);
    EXPECT_DOUBLE_EQ(position.x, 120);
    EXPECT_DOUBLE_EQ(position.y, -40);
    EXPECT_DOUBLE_EQ(d->InitialPosition().x, 10);
}

TEST_F(DeplacementObjetUI, SansCleGarderaitSaPositionDeMiseEnPage)
{
    Preferences::DefinirFloat("DraggedObject_PosX_Panneau", 300); // only one of the two keys
    auto d = Creer();
    Frames(3);
    EXPECT_DOUBLE_EQ(position.x, 10);
    EXPECT_DOUBLE_EQ(position.y, 20);
}

TEST_F(DeplacementObjetUI, UnAppuiImmobileDeUneSecondeEtDemieRemetLaPositionDOrigine)
{
    Preferences::DefinirFloat("DraggedObject_PosX_Panneau", 300);
    Preferences::DefinirFloat("DraggedObject_PosY_Panneau", 200);
    auto d = Creer();
    Frames(1);
    ASSERT_DOUBLE_EQ(position.x, 300);
    d->PointeurBas({300, 200});
    // 168 frames stay below the 1.5 s hold; the 24 that follow bring it to 1.6 s.
    Frames(int(1.4 * 120));
    EXPECT_DOUBLE_EQ(position.x, 300);
    Frames(int(0.2 * 120));
    EXPECT_DOUBLE_EQ(position.x, 10);
    EXPECT_DOUBLE_EQ(position.y, 20);
    // The reset also overwrites the saved keys, while the pointer is still down.
    EXPECT_FLOAT_EQ(Preferences::LireFloat("DraggedObject_PosX_Panneau"), 10.0f);
    EXPECT_FLOAT_EQ(Preferences::LireFloat("DraggedObject_PosY_Panneau"), 20.0f);
    d->PointeurHaut();
}

TEST_F(DeplacementObjetUI, UnAppuiQuiAGlisseNeRemetJamaisEnPlace)
{
    auto d = Creer();
    Frames(1);
    d->PointeurBas({10, 20});
    d->Glisser({50, 50});
    Frames(3 * 120); // the finger stays still afterwards
    EXPECT_DOUBLE_EQ(position.x, 50);
    d->PointeurHaut();
    EXPECT_FLOAT_EQ(Preferences::LireFloat("DraggedObject_PosX_Panneau"), 50.0f);
}
} // namespace

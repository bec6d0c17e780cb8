/*
 * Drives the frame loop by hand, giving the length of each frame, and checks what runs in it, how
 * often and in which order. Callbacks note their passage in local variables, which are compared
 * once the frames have run. The clock is checked the same way, since it advances with the frames.
 */
#include "ReinitialisationPlateforme.h"
#include "Routine.h"

#include <string>
#include <vector>

class TestBoucleFrame : public TestPlateforme
{
};

TEST_F(TestBoucleFrame, OrdreDesPhasesDUneFrame)
{
    std::vector<std::string> ordre;
    GestionnaireRoutines routines;
    auto r = [&]() -> Routine {
        while (true)
        {
            co_await AttendreFrame{};
            ordre.push_back("routine");
            co_await AttendreFinFrame{};
            ordre.push_back("fin");
        }
    };
    routines.Demarrer(r());
    BoucleFrame::AjouterApresDessin([&] { ordre.push_back("apres"); });
    BoucleFrame::AjouterPasFixe([&] { ordre.push_back("fixe"); });
    BoucleFrame::AjouterParFrame([&] { ordre.push_back("frame"); });
    FilPrincipal::Poster([&] { ordre.push_back("poste"); });
    BoucleFrame::Pas(0.02);
    // The callbacks were registered in another order, so this sequence comes from the phases
    // alone; the routine appears twice because it waits at two points of the frame.
    EXPECT_EQ(ordre, (std::vector<std::string>{"poste", "frame", "routine", "fixe", "apres", "fin"}));
}

TEST_F(TestBoucleFrame, PasFixeASaPropreCadence)
{
    int pas = 0;
    BoucleFrame::DefinirPasFixe(0.02);
    BoucleFrame::AjouterPasFixe([&] { ++pas; });
    Frames(120, 1.0 / 120.0); // 1 s of frames: 50 physics steps
    EXPECT_EQ(pas, 50);
    // 0.1 / 0.02 = 5 steps within one frame, hence 50 + 5 = 55.
    BoucleFrame::Pas(0.1);    // a slow frame catches up
    EXPECT_EQ(pas, 55);
}

TEST_F(TestBoucleFrame, RappelQuiSeRetireLuiMeme)
{
    int n = 0;
    int id = 0;
    // Captured by reference because the id is known only after AjouterParFrame returns, before the
    // first frame reads it.
    id = BoucleFrame::AjouterParFrame([&] {
        ++n;
        BoucleFrame::Retirer(id);
    });
    Frames(3);
    EXPECT_EQ(n, 1);
}

TEST_F(TestBoucleFrame, HorlogeAvanceAvecLesFrames)
{
    const double reel = Horloge::TempsReel();
    Frames(10, 0.01);
    EXPECT_NEAR(Horloge::Temps(), 0.1, 1e-12);
    EXPECT_EQ(Horloge::NombreFrames(), 10u);
    EXPECT_DOUBLE_EQ(Horloge::DeltaTemps(), 0.01);
    EXPECT_NEAR(Horloge::TempsReel() - reel, 0.1, 1e-9);
}

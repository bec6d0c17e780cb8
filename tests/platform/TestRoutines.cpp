/*
 * Runs coroutines under a GestionnaireRoutines and steps the frame loop to see at which frame each
 * kind of wait resumes. Starting a routine executes it up to its first wait; later frames resume
 * it once the wait is met. The tests also cover how a routine leaves the manager: by finishing, by
 * being stopped, by its own request, by an exception or with the manager's destruction.
 */
#include "ReinitialisationPlateforme.h"
#include "Routine.h"

#include <memory>
#include <vector>

class TestRoutines : public TestPlateforme
{
};

namespace
{
Routine AttendreEtNoter(double secondes, std::vector<double>* reprises)
{
    co_await AttendreSecondes{secondes};
    reprises->push_back(Horloge::Temps());
}
} // namespace

// Frame lengths that do not divide 0.8 s, and ones that sum to it with rounding error.
TEST_F(TestRoutines, AttenteDeTempsDeJeuRepriseALaPremiereFrameAtteinte)
{
    for (double dt : {0.1, 0.3, 1.0 / 120.0, 0.25, 0.016})
    {
        // Puts the clock back to 0, so that the 0.8 s wait and the 2 s limit count from the start
        // for this frame length too.
        Reinitialiser();
        GestionnaireRoutines routines;
        std::vector<double> reprises;
        routines.Demarrer(AttendreEtNoter(0.8, &reprises));
        double precedent = 0.0;
        while (reprises.empty() && Horloge::Temps() < 2.0)
        {
            precedent = Horloge::Temps();
            BoucleFrame::Pas(dt);
        }
        ASSERT_EQ(reprises.size(), 1u) << "dt=" << dt;
        EXPECT_GE(reprises[0], 0.8 - 1e-9) << "dt=" << dt;
        // With the check above, this frames the resumption: at dt = 0.3 the clock goes 0.6, 0.9,
        // so the routine resumes at 0.9 and the frame before was still short of 0.8. The 1e-9
        // absorbs sums such as eight times 0.1.
        EXPECT_LT(precedent, 0.8 - 1e-9) << "resumed late, dt=" << dt;
    }
}

TEST_F(TestRoutines, AttenteDeTempsReelSuitLHorlogeReelle)
{
    GestionnaireRoutines routines;
    bool repris = false;
    // The lambda stays in a named variable because the coroutine reads its captures through it
    // after each wait; calling a temporary would leave them dangling.
    auto r = [&]() -> Routine {
        co_await AttendreSecondesReelles{1.0};
        repris = true;
    };
    routines.Demarrer(r());
    Horloge::AvancerReel(0.9);
    Frames(1);
    EXPECT_FALSE(repris);
    // 0.9 + 0.2 = 1.1 s of real time passes the 1 s wait, although only two frames have run.
    Horloge::AvancerReel(0.2);
    Frames(1);
    EXPECT_TRUE(repris);
}

TEST_F(TestRoutines, AttendreFrameEtConditionNeReprennentPasDansLaMemeFrame)
{
    GestionnaireRoutines routines;
    std::vector<std::uint64_t> frames;
    bool condition = false;
    auto r = [&]() -> Routine {
        frames.push_back(Horloge::NombreFrames());
        co_await AttendreFrame{};
        frames.push_back(Horloge::NombreFrames());
        co_await AttendreQue{[&] { return condition; }};
        frames.push_back(Horloge::NombreFrames());
    };
    auto id = routines.Demarrer(r());
    ASSERT_EQ(frames.size(), 1u); // runs up to its first wait at once
    Frames(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    // The condition is still false, so three more frames must add nothing.
    Frames(3);
    EXPECT_EQ(frames.size(), 2u);
    condition = true;
    Frames(1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_FALSE(routines.EnCours(id));
    EXPECT_EQ(routines.Nombre(), 0u);
}

TEST_F(TestRoutines, RoutineAnnuleeNeReprendJamais)
{
    std::vector<double> reprises;
    auto routines = std::make_unique<GestionnaireRoutines>();
    auto id = routines->Demarrer(AttendreEtNoter(0.1, &reprises));
    routines->Demarrer(AttendreEtNoter(0.1, &reprises));
    routines->Arreter(id);
    EXPECT_FALSE(routines->EnCours(id));
    routines.reset(); // the owner dies: its other routine dies with it
    // 60 x 0.05 = 3 s, far beyond the 0.1 s both routines were waiting for.
    Frames(60, 0.05);
    EXPECT_TRUE(reprises.empty());
}

TEST_F(TestRoutines, RoutineQuiSArreteElleMemePendantSonPas)
{
    GestionnaireRoutines routines;
    // Declared before the lambda, and still 0 during the first pass, which runs inside Demarrer
    // before the id is returned; hence the stop on the second pass.
    GestionnaireRoutines::Id id = 0;
    int passages = 0;
    auto r = [&]() -> Routine {
        while (true)
        {
            ++passages;
            if (passages == 2)
                routines.Arreter(id);
            // Still reached after Arreter: the coroutine is running when it stops itself, so it
            // goes on to this wait and is not resumed from it.
            co_await AttendreFrame{};
        }
    };
    id = routines.Demarrer(r());
    Frames(5);
    EXPECT_EQ(passages, 2);
    EXPECT_EQ(routines.Nombre(), 0u);
}

TEST_F(TestRoutines, ExceptionDansUneRoutineEstJournaliseeEtLaTermine)
{
    GestionnaireRoutines routines;
    auto r = []() -> Routine {
        co_await AttendreFrame{};
        throw std::runtime_error("panne");
    };
    routines.Demarrer(r());
    Frames(2);
    EXPECT_EQ(routines.Nombre(), 0u);
    EXPECT_TRUE(Log::Contient("panne"));
}

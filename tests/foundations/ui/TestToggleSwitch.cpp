/*
 * Checks the logic behind a sliding on/off switch, the group that makes several switches act as
 * radio buttons, and the blending of two colours. Time moves only through Frames, so a slide's
 * position at a given step can be worked out exactly. A click changes the state and runs the
 * slide's first step within the call, while later steps need frames. A group receives raw pointers
 * to its switches and makes its opening choice on the next frame, so registration and options must
 * come before that frame.
 */
#include "CouleurRvba.h"
#include "LogiqueToggleSwitch.h"
#include "LogiqueToggleSwitchGroupManager.h"
#include "ReinitialisationPlateforme.h"

#include <memory>
#include <vector>

namespace
{
constexpr double Dt = 1.0 / 120.0;

class ToggleSwitch : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        // The tests below count steps from the click itself, so this frame must pass before a
        // switch is used.
        Frames(1, Dt); // a frame has run: the frame duration is known
    }
};

TEST_F(ToggleSwitch, UnClicBasculeLeveUnEvenementEtGlisseEnUneDemiSeconde)
{
    LogiqueToggleSwitch s;
    int on = 0, off = 0;
    s.onToggleOn = [&] { ++on; };
    s.onToggleOff = [&] { ++off; };
    std::vector<double> curseur;
    s.afficherCurseur = [&](double v) { curseur.push_back(v); };

    s.OnPointerClick();
    EXPECT_TRUE(s.CurrentValue());
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 0);
    // The first step runs at once; halfway through the slide the symmetric ease is at 0.5.
    Frames(29, Dt);
    // The click made one step and the 29 frames made 29 more: 30/120 = 0.25 s, half of the 0.5 s
    // slide.
    EXPECT_NEAR(s.SliderValue(), 0.5, 1e-9);
    EXPECT_TRUE(s.EnAnimation());
    // That brings the count to 61 steps, one past the 60 that fill half a second, so rounding in
    // the summed time can't leave the slide unfinished.
    Frames(31, Dt);
    EXPECT_FALSE(s.EnAnimation());
    EXPECT_DOUBLE_EQ(curseur.back(), 1.0);
    for (std::size_t i = 1; i < curseur.size(); ++i)
        EXPECT_GE(curseur[i], curseur[i - 1]);

    s.OnPointerClick();
    EXPECT_FALSE(s.CurrentValue());
    EXPECT_EQ(off, 1);
    Frames(70, Dt);
    EXPECT_DOUBLE_EQ(s.PositionCurseur(), 0.0);
}

TEST_F(ToggleSwitch, UnDeuxiemeClicRepartDeLaPoigneeEtRevient)
{
    LogiqueToggleSwitch s;
    s.OnPointerClick();
    // With the step made by the click, 12 steps have run: 0.1 s of 0.5 s. A linear slide would
    // stand at 0.2, and the ease-in keeps the handle below that.
    Frames(11, Dt); // 0.1 s after the click
    double la = s.PositionCurseur();
    ASSERT_GT(la, 0.0);
    ASSERT_LT(la, 0.2);
    std::vector<double> vu;
    // Hooked up only now, so the first recorded value belongs to the return slide.
    s.afficherCurseur = [&](double v) { vu.push_back(v); };
    s.OnPointerClick();
    ASSERT_FALSE(vu.empty());
    // The return must start from where the handle stands. A restart from 1.0 would exceed la, and
    // a jump to 0 would fail the next check.
    EXPECT_LE(vu.front(), la);
    EXPECT_GT(vu.front(), la * 0.9);
    Frames(70, Dt);
    EXPECT_DOUBLE_EQ(vu.back(), 0.0);
}

TEST_F(ToggleSwitch, MemeEtatSansEvenementMaisLAnimationRedemarre)
{
    LogiqueToggleSwitch s;
    int evenements = 0;
    // Both callbacks share one counter, so an event in either direction is seen.
    s.onToggleOn = s.onToggleOff = [&] { ++evenements; };
    s.SetStateAndStartAnimation(false);
    EXPECT_EQ(evenements, 0);
    EXPECT_TRUE(s.EnAnimation());

    // With a zero duration the handle reaches its end inside the call, with no frame run and no
    // animation left pending.
    s.animationDuration = 0.0;
    s.SetStateAndStartAnimation(true);
    EXPECT_DOUBLE_EQ(s.PositionCurseur(), 1.0);
    EXPECT_FALSE(s.EnAnimation());
    EXPECT_EQ(evenements, 1);
}

struct CasGroupe
{
    const char* nom;
    bool allCanBeToggledOff;
    int initial; // -1 none
    // Indices of the switches clicked, in order; attendu then holds the final state of the three
    // switches.
    std::vector<int> clics;
    std::vector<bool> attendu;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const CasGroupe& c, std::ostream* os) { *os << c.nom; }

class GroupeToggleSwitch : public TestPlateforme, public ::testing::WithParamInterface<CasGroupe>
{
};

TEST_P(GroupeToggleSwitch, RegleRadio)
{
    const auto& cas = GetParam();
    // The group keeps plain pointers, so the switches live on the heap, where growth of the vector
    // can't move them.
    std::vector<std::unique_ptr<LogiqueToggleSwitch>> s;
    for (int i = 0; i < 3; ++i)
        s.push_back(std::make_unique<LogiqueToggleSwitch>());
    LogiqueToggleSwitchGroupManager g;
    g.allCanBeToggledOff = cas.allCanBeToggledOff;
    for (auto& x : s)
        g.RegisterToggleButtonToGroup(x.get());
    g.RegisterToggleButtonToGroup(s[0].get()); // twice: kept once
    if (cas.initial >= 0)
        g.initialToggleSwitch = s[cas.initial].get();
    Frames(1, Dt);
    for (int c : cas.clics)
    {
        s[c]->OnPointerClick();
        Frames(1, Dt);
    }
    ASSERT_EQ(g.Switches().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s[i]->CurrentValue(), cas.attendu[i]) << "switch " << i;
}

// The lambda turns nom into the test's suffix, so names must be unique and hold only letters and
// digits. The two {1, 1} cases differ only in the flag: the second click is ignored when something
// must stay lit, and turns the switch off otherwise.
INSTANTIATE_TEST_SUITE_P(
    ToggleSwitch, GroupeToggleSwitch,
    ::testing::Values(CasGroupe{"premiereFrameAllumeLePremier", false, -1, {}, {true, false, false}},
                      CasGroupe{"premiereFrameAllumeLInitial", false, 2, {}, {false, false, true}},
                      CasGroupe{"toutEteintPermisRienAuDebut", true, -1, {}, {false, false, false}},
                      CasGroupe{"clicSurLeDeuxieme", false, -1, {1}, {false, true, false}},
                      CasGroupe{"reclicLeLaisseAllume", false, -1, {1, 1}, {false, true, false}},
                      CasGroupe{"toutEteintPermisReclicEteintTout", true, -1, {1, 1}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ToggleSwitch, UnGroupeDUnSeulSwitchIgnoreLesClics)
{
    LogiqueToggleSwitch s;
    LogiqueToggleSwitchGroupManager g;
    // Nothing is lit at the first frame with this flag, so a click that got through would show as
    // true.
    g.allCanBeToggledOff = true;
    g.RegisterToggleButtonToGroup(&s);
    Frames(1, Dt);
    s.OnPointerClick();
    EXPECT_FALSE(s.CurrentValue());
}

TEST_F(ToggleSwitch, UnSwitchDetruitQuitteSonGroupe)
{
    LogiqueToggleSwitch a, b;
    LogiqueToggleSwitchGroupManager g;
    g.RegisterToggleButtonToGroup(&a);
    g.RegisterToggleButtonToGroup(&b);
    {
        LogiqueToggleSwitch c;
        g.RegisterToggleButtonToGroup(&c);
        // The chosen switch dies at the end of this block, before the group's first frame. The
        // group must forget it both as a member and as the initial choice, then fall back to a,
        // the first one registered.
        g.initialToggleSwitch = &c;
    }
    ASSERT_EQ(g.Switches().size(), 2u);
    Frames(1, Dt);
    EXPECT_TRUE(a.CurrentValue());
    b.OnPointerClick();
    // No frame has run since the click: the group turns the other switch off within the click
    // itself.
    EXPECT_FALSE(a.CurrentValue());
    EXPECT_TRUE(b.CurrentValue());
}

TEST(CouleurToggleSwitch, AMiCheminLaMoyenneDesCouleurs)
{
    CouleurRvba off{0.0, 0.2, 1.0, 1.0}, on{1.0, 0.6, 0.0, 0.5};
    auto m = CouleurRvba::Melanger(off, on, 0.5);
    EXPECT_DOUBLE_EQ(m.r, 0.5);
    EXPECT_DOUBLE_EQ(m.v, 0.4);
    EXPECT_DOUBLE_EQ(m.b, 0.5);
    EXPECT_DOUBLE_EQ(m.a, 0.75);
    // Factors outside 0 to 1 are clamped: 2.0 gives the red of on, and -1.0 below gives the red of
    // off.
    EXPECT_DOUBLE_EQ(CouleurRvba::Melanger(off, on, 2.0).r, 1.0);
    EXPECT_DOUBLE_EQ(CouleurRvba::Melanger(off, on, -1.0).r, 0.0);
}
} // namespace

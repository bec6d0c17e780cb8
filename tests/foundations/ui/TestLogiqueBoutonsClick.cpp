/*
 * Plays timed presses on a button's logic and compares the actions and sounds it reports with the
 * expected ones. A short press is reported on release, a long one once after 0.8 s of holding, and
 * a continuous one at 0.8 s and then every 0.3 s. Once a long or continuous action has fired, the
 * release adds no short one. Time moves only when Frames runs, so pointer events are fed between
 * frames. Results come back through callbacks, which the tests use to fill lists.
 */
#include "LogiqueBoutonsClick.h"
#include "ReinitialisationPlateforme.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr double Dt = 1.0 / 120.0;

// Sortie is the pointer sliding off while still down; a Haut can follow it.
enum class Evt { Bas, Haut, Sortie };
struct Evenement
{
    double t;
    Evt e;
};
struct Action
{
    char type; // 'C' short, 'L' long, 'K' continuous
    double t;
};

struct Chronologie
{
    const char* nom;
    // Null keeps the defaults, with which only short presses are reported.
    std::function<void(LogiqueBoutonsClick&)> reglages;
    std::vector<Evenement> evenements;
    // Later than the last event, so that an unwanted late action is caught too.
    double fin;
    std::vector<Action> attendu;
};

// GoogleTest finds this through the argument's namespace and prints the case name instead of raw
// bytes.
void PrintTo(const Chronologie& c, std::ostream* os) { *os << c.nom; }

class ChronologieAppui : public TestPlateforme, public ::testing::WithParamInterface<Chronologie>
{
};

// Press, hold, slide off and release at given times give exactly these actions, at these times.
TEST_P(ChronologieAppui, DonneLesActionsAttendues)
{
    const auto& cas = GetParam();
    LogiqueBoutonsClick b;
    if (cas.reglages)
        cas.reglages(b);
    std::vector<Action> vu;
    b.surAppuiCourt = [&] { vu.push_back({'C', Horloge::Temps()}); };
    b.surAppuiLong = [&] { vu.push_back({'L', Horloge::Temps()}); };
    b.surAppuiContinue = [&] { vu.push_back({'K', Horloge::Temps()}); };

    std::size_t i = 0;
    // Event times are absolute, so the clock must start each case at 0.
    while (Horloge::Temps() < cas.fin)
    {
        // Summing 1/120 can end just under an event's time; the 1e-9 keeps that event from
        // slipping a frame. The inner loop delivers all events already due, in order.
        while (i < cas.evenements.size() && Horloge::Temps() + 1e-9 >= cas.evenements[i].t)
        {
            switch (cas.evenements[i++].e)
            {
            case Evt::Bas: b.PointeurBas(); break;
            case Evt::Haut: b.PointeurHaut(); break;
            case Evt::Sortie: b.PointeurSorti(); break;
            }
        }
        Frames(1, Dt);
    }
    // Must stop here on a mismatch, because the loop below indexes both lists with k.
    ASSERT_EQ(vu.size(), cas.attendu.size());
    for (std::size_t k = 0; k < vu.size(); ++k)
    {
        EXPECT_EQ(vu[k].type, cas.attendu[k].type) << "action " << k;
        // Holds are noticed only on a frame, so an action may be up to one frame off.
        EXPECT_NEAR(vu[k].t, cas.attendu[k].t, Dt + 1e-6) << "action " << k;
    }
}

auto Long = [](LogiqueBoutonsClick& b) { b.boutonLong = true; };
auto Continu = [](LogiqueBoutonsClick& b) { b.boutonContinue = true; };
auto LesDeux = [](LogiqueBoutonsClick::PrioriteAppui p) {
    // Captures p by value, since the returned function runs long after this call has ended.
    return [p](LogiqueBoutonsClick& b) {
        b.boutonLong = b.boutonContinue = true;
        // Decides between the two when both are on. With Aucun neither fires, and a 2 s hold ends
        // as a short press.
        b.prioriteAppui = p;
    };
};
using P = LogiqueBoutonsClick::PrioriteAppui;

// In continu15 the repeats come at 0.8, 1.1 and 1.4 s; the next, at 1.7, is cut off by the release
// at 1.5. Sliding off stops the hold but doesn't cancel the press: leaving at 0.5 and releasing at
// 1.5 gives a short press at 1.5. After a long or continuous action the same release gives
// nothing. The last case shows that a new press starts afresh.
INSTANTIATE_TEST_SUITE_P(
    BoutonsClick, ChronologieAppui,
    ::testing::Values(
        Chronologie{"tape", nullptr, {{0, Evt::Bas}, {0.1, Evt::Haut}}, 1, {{'C', 0.1}}},
        Chronologie{"maintien5sSansLong", nullptr, {{0, Evt::Bas}, {5, Evt::Haut}}, 5.5, {{'C', 5}}},
        Chronologie{"long08", Long, {{0, Evt::Bas}, {1.0, Evt::Haut}}, 1.5, {{'L', 0.8}}},
        Chronologie{"longRelacheAvant", Long, {{0, Evt::Bas}, {0.5, Evt::Haut}}, 1.5, {{'C', 0.5}}},
        Chronologie{"continu15", Continu, {{0, Evt::Bas}, {1.5, Evt::Haut}}, 2.5,
                    {{'K', 0.8}, {'K', 1.1}, {'K', 1.4}}},
        Chronologie{"lesDeuxAucun", LesDeux(P::Aucun), {{0, Evt::Bas}, {2, Evt::Haut}}, 2.5, {{'C', 2}}},
        Chronologie{"lesDeuxLong", LesDeux(P::Long), {{0, Evt::Bas}, {1.5, Evt::Haut}}, 2, {{'L', 0.8}}},
        Chronologie{"lesDeuxContinue", LesDeux(P::Continue), {{0, Evt::Bas}, {1.2, Evt::Haut}}, 2,
                    {{'K', 0.8}, {'K', 1.1}}},
        Chronologie{"glisseHorsPuisRelache", nullptr, {{0, Evt::Bas}, {0.3, Evt::Sortie}, {0.5, Evt::Haut}}, 1,
                    {{'C', 0.5}}},
        Chronologie{"sortieAvantLeSeuilArreteLeMaintien", Long,
                    {{0, Evt::Bas}, {0.5, Evt::Sortie}, {1.5, Evt::Haut}}, 2, {{'C', 1.5}}},
        Chronologie{"longPuisSortiePuisRelacheSansCourt", Long,
                    {{0, Evt::Bas}, {1.0, Evt::Sortie}, {1.2, Evt::Haut}}, 2, {{'L', 0.8}}},
        Chronologie{"continuPuisSortieSansCourt", Continu, {{0, Evt::Bas}, {1.0, Evt::Sortie}, {1.3, Evt::Haut}}, 2,
                    {{'K', 0.8}}},
        Chronologie{"courtDesactive", [](LogiqueBoutonsClick& b) { b.boutonCourt = false; },
                    {{0, Evt::Bas}, {0.2, Evt::Haut}}, 1, {}},
        Chronologie{"deuxAppuisSuccessifs", Long,
                    {{0, Evt::Bas}, {1.0, Evt::Haut}, {1.2, Evt::Bas}, {1.3, Evt::Haut}}, 2,
                    {{'L', 0.8}, {'C', 1.3}}}),
    [](const auto& info) { return std::string(info.param.nom); });

class SonsBoutonsClick : public TestPlateforme
{
protected:
    void Taper(LogiqueBoutonsClick& b, int n)
    {
        for (int i = 0; i < n; ++i)
        {
            b.PointeurBas();
            // Two frames are far below the 0.8 s hold.
            Frames(2);
            b.PointeurHaut();
            Frames(2);
        }
    }
};

TEST_F(SonsBoutonsClick, LesClipsMarcheArretAlternentEnCommencantParMarche)
{
    LogiqueBoutonsClick b;
    std::vector<std::string> joues;
    b.jouerSon = [&](const std::string& c) { joues.push_back(c); };
    // In order: default clip, on clip, off clip. The third press returns to the on clip.
    b.sonsCourt = {"defaut", "marche", "arret"};
    Taper(b, 3);
    EXPECT_EQ(joues, (std::vector<std::string>{"marche", "arret", "marche"}));
}

TEST_F(SonsBoutonsClick, ChoixDuClipSelonLesReglages)
{
    struct Cas
    {
        LogiqueBoutonsClick::ClipsAppui clips;
        bool son;
        std::vector<std::string> attendu;
    };
    // A missing on or off clip falls back to the default one, so with only an on clip the second
    // press plays the default. An empty default plays nothing, and neither does a button with its
    // short sound switched off.
    for (const auto& cas : std::vector<Cas>{
             {{LogiqueBoutonsClick::SonCourtDefaut, "", ""}, true,
              {"Sons/Boutons/ShortPressDefault", "Sons/Boutons/ShortPressDefault"}},
             {{"defaut", "marche", ""}, true, {"marche", "defaut"}},
             {{"defaut", "", ""}, false, {}},
             {{"", "", ""}, true, {}},
         })
    {
        LogiqueBoutonsClick b;
        std::vector<std::string> joues;
        b.jouerSon = [&](const std::string& c) { joues.push_back(c); };
        b.sonsCourt = cas.clips;
        b.sonBoutonCourt = cas.son;
        Taper(b, 2);
        EXPECT_EQ(joues, cas.attendu);
    }
}

TEST_F(SonsBoutonsClick, UnClipParRepetitionDuContinuEtLeLongSonClipLong)
{
    LogiqueBoutonsClick b;
    std::vector<std::string> joues;
    b.jouerSon = [&](const std::string& c) { joues.push_back(c); };
    b.boutonContinue = true;
    b.PointeurBas();
    // 180 frames are 1.5 s, enough for repeats at 0.8, 1.1 and 1.4 s; the release adds no fourth
    // sound.
    Frames(int(1.5 * 120));
    b.PointeurHaut();
    EXPECT_EQ(joues.size(), 3u);

    LogiqueBoutonsClick l;
    joues.clear();
    l.jouerSon = [&](const std::string& c) { joues.push_back(c); };
    l.boutonLong = true;
    l.PointeurBas();
    // One second passes the long threshold, and the release must not add the short clip.
    Frames(120);
    l.PointeurHaut();
    EXPECT_EQ(joues, (std::vector<std::string>{"Sons/Boutons/LongPressDefault"}));
}

TEST_F(SonsBoutonsClick, SansSourceAudioLAppuiAgitQuandMeme)
{
    LogiqueBoutonsClick b;
    int n = 0;
    // jouerSon stays unset: the action may not depend on it.
    b.surAppuiCourt = [&] { ++n; };
    Taper(b, 1);
    EXPECT_EQ(n, 1);
}

TEST_F(TestPlateforme, UneActionQuiDetruitSonBoutonNeLeTouchePlus)
{
    auto b = std::make_unique<LogiqueBoutonsClick>();
    b->boutonContinue = true;
    int repetitions = 0;
    b->surAppuiContinue = [&] {
        ++repetitions;
        // Destroys the button while its own callback is running, so the logic can't read its
        // members once the callback returns.
        b.reset();
    };
    b->PointeurBas();
    // The repeat comes at 0.8 s; the remaining frames show that a destroyed button is no longer
    // updated.
    Frames(120);
    EXPECT_EQ(repetitions, 1);
    EXPECT_EQ(b, nullptr);

    auto c = std::make_unique<LogiqueBoutonsClick>();
    // The same during a release, where the action is called from PointeurHaut instead of a frame.
    c->surAppuiCourt = [&] { c.reset(); };
    c->PointeurBas();
    c->PointeurHaut();
    Frames(5);
    EXPECT_EQ(c, nullptr);
}
} // namespace

// The volume page's rules: label, answers, slider and mute switch.
#include "LogiqueLuminosite.h"
#include "LogiqueVolume.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

// Percentages round halves to even: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. Zero
// or less reads as muted, and a maximum of 0 gives 0% instead of a division by zero.
TEST(LogiqueVolume, Libelles)
{
    struct Cas
    {
        int v, volMax;
        const char* attendu;
    };
    for (Cas c : {Cas{0, 100, "Volume : muet"}, Cas{-3, 100, "Volume : muet"}, Cas{50, 100, "Volume : 50%"},
                  Cas{1, 8, "Volume : 12%"}, Cas{3, 8, "Volume : 38%"}, Cas{5, 0, "Volume : 0%"}})
        EXPECT_EQ(LogiqueVolume::Libelle(c.v, c.volMax), c.attendu) << c.v << "/" << c.volMax;
}

TEST(LogiqueVolume, ReponsesDeLaTablette)
{
    struct Cas
    {
        const char* texte;
        double slider;
        bool muet;
        const char* libelle;
    };
    // An answer above the maximum is brought down to it: 150 puts the slider at 1.0. Negative,
    // empty or unreadable text counts as volume 0, and so as muted.
    for (Cas c : {Cas{"40", 0.4, false, "Volume : 40%"}, Cas{"150", 1.0, false, "Volume : 100%"},
                  Cas{"abc", 0.0, true, "Volume : muet"}, Cas{"-4", 0.0, true, "Volume : muet"},
                  Cas{"", 0.0, true, "Volume : muet"}})
    {
        LogiqueVolume l;
        std::vector<int> envoyes;
        l.setVolume = [&](int v) { envoyes.push_back(v); };
        l.OnVolumeRecu(c.texte);
        EXPECT_DOUBLE_EQ(l.slider, c.slider) << c.texte;
        EXPECT_EQ(l.muet, c.muet) << c.texte;
        EXPECT_EQ(l.libelle, c.libelle) << c.texte;
        // The guard has to be down again after the answer, or the user's next move of the slider
        // would be ignored.
        EXPECT_FALSE(l.bloqueEvenementsUI);
        EXPECT_TRUE(envoyes.empty()) << "an answer sets nothing back";
    }
}

TEST(LogiqueVolume, SliderEtMuet)
{
    LogiqueVolume l;
    std::vector<int> envoyes;
    l.setVolume = [&](int v) { envoyes.push_back(v); };

    // Slider to 0: muted; mute off brings back the last volume above 0 (50 when none was set).
    l.SliderChange(0.0);
    EXPECT_TRUE(l.muet);
    EXPECT_EQ(l.libelle, "Volume : muet");
    l.MuetChange(false);
    EXPECT_EQ(envoyes.back(), 50);
    EXPECT_DOUBLE_EQ(l.slider, 0.5);

    // Moving off 0 while muted turns mute off and sets the slider's volume (halves to even).
    l.MuetChange(true);
    EXPECT_EQ(envoyes.back(), 0);
    l.SliderChange(0.325);
    EXPECT_FALSE(l.muet);
    // 0.325 of 100 is 32.5, which goes to the even 32.
    EXPECT_EQ(envoyes.back(), 32);
    EXPECT_EQ(l.dernierVolumeNonNul, 32);
    // Muting sends 0 but leaves dernierVolumeNonNul alone, which is why unmuting can send 32
    // again.
    l.MuetChange(true);
    l.MuetChange(false);
    EXPECT_EQ(envoyes.back(), 32);

    // While the page moves its own controls, their handlers do nothing.
    const auto n = envoyes.size();
    l.bloqueEvenementsUI = true;
    l.SliderChange(0.9);
    l.MuetChange(true);
    EXPECT_EQ(envoyes.size(), n);

    // A failing tablet is a warning, the page goes on.
    l.bloqueEvenementsUI = false;
    l.setVolume = [](int) { throw std::runtime_error("absent"); };
    EXPECT_NO_THROW(l.SliderChange(0.7));
    // The label follows the slider even though the tablet refused the volume.
    EXPECT_EQ(l.libelle, "Volume : 70%");
}

TEST(LogiqueVolume, SansVolumeRetenuLeMuetRendLaMoitie)
{
    LogiqueVolume l;
    l.VOL_MAX = 15;
    l.dernierVolumeNonNul = 0;
    int envoye = -1;
    l.setVolume = [&](int v) { envoye = v; };
    l.MuetChange(false);
    // Half of 15 is 7.5 and gives 7: this fallback drops the fraction, where the slider would
    // round to the even 8.
    EXPECT_EQ(envoye, 7);
    EXPECT_EQ(l.dernierVolumeNonNul, 7);
}

TEST(LogiqueLuminosite, Libelles)
{
    // The starting label takes the tablet's text on a scale of 255: 128 is 50.2 and gives 50. Text
    // that is no number is shown unchanged.
    EXPECT_EQ(LogiqueLuminosite::LibelleDemarrage("255"), "Luminosité: 100");
    EXPECT_EQ(LogiqueLuminosite::LibelleDemarrage("128"), "Luminosité: 50");
    EXPECT_EQ(LogiqueLuminosite::LibelleDemarrage("n/a"), "Luminosité: n/a");
    EXPECT_EQ(LogiqueLuminosite::LibelleSlider(255), "Luminosité: 100%");
    EXPECT_EQ(LogiqueLuminosite::LibelleSlider(128), "Luminosité: 50%");
    EXPECT_EQ(LogiqueLuminosite::LibelleMode("1"), "Luminosite: Auto");
    // Only "1" was seen to mean automatic; unreadable text falls back to manual.
    EXPECT_EQ(LogiqueLuminosite::LibelleMode("x"), "Luminosite: Manuel");
}

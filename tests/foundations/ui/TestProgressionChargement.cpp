/*
 * Checks how the texts reported by a download become what the user reads. A progress text holds
 * four fields separated by bars: megabytes done, total, speed and seconds left. It gives a ratio
 * and a display line, or nothing if it can't be used. A result text is handled apart and gives a
 * message even when it is not a number.
 */
#include "ProgressionChargement.h"

#include <gtest/gtest.h>

namespace
{
struct CasProgression
{
    const char* texte;
    // When false, Lire must return nothing and the last two fields are not compared.
    bool lu;
    double ratio;
    const char* ligne;
};

TEST(ProgressionChargement, TextesDeProgression)
{
    // Only the first field must be a finite number; an unreadable total counts as unknown, and the
    // line then shows just the amount done. The ratio is capped, so 60 of 50 gives 1. Zero speed
    // drops the rate together with its line break. 3600 s reads 60:00, without hours, and a
    // fractional time such as 1.5 is left out. Fields after the fourth are ignored.
    for (const auto& c : std::vector<CasProgression>{
             {"12.5|50|2.5|90", true, 0.25, "25% [12.5 / 50.0 Mo] - 2.5 Mo/s\nreste 1:30"},
             {"3|0|0|-1", true, 0.0, "3.0 Mo téléchargés"},
             {"3|abc|x|y", true, 0.0, "3.0 Mo téléchargés"},
             {"60|50|0|5", true, 1.0, "100% [60.0 / 50.0 Mo]reste 0:05"},
             {"1|4|0|3600", true, 0.25, "25% [1.0 / 4.0 Mo]reste 60:00"},
             {" 1.25e1 |+50| 2.5|90 ", true, 0.25, "25% [12.5 / 50.0 Mo] - 2.5 Mo/s\nreste 1:30"},
             {"0|10|1|1.5", true, 0.0, "0% [0.0 / 10.0 Mo] - 1.0 Mo/s\n"},
             {"1|2|3|4|5", true, 0.5, "50% [1.0 / 2.0 Mo] - 3.0 Mo/s\nreste 0:04"},
             {"abc|50|1|10", false, 0, ""},
             {"1|2|3", false, 0, ""},
             {"", false, 0, ""},
             {"nan|50|1|10", false, 0, ""},
             {"inf|50|1|10", false, 0, ""},
             {"1,5|50|1|10", false, 0, ""},
         })
    {
        auto p = ProgressionChargement::Lire(c.texte);
        // Stops before p is dereferenced or skipped wrongly.
        ASSERT_EQ(p.has_value(), c.lu) << c.texte;
        if (!p)
            continue;
        EXPECT_DOUBLE_EQ(p->ratio, c.ratio) << c.texte;
        EXPECT_EQ(p->ligne, c.ligne) << c.texte;
    }
}

TEST(ProgressionChargement, LaLigneSuitLeSeparateurDeLaCulture)
{
    // The separator changes the output only; the input keeps its dots.
    auto p = ProgressionChargement::Lire("12.5|50|2.5|90", ',');
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ligne, "25% [12,5 / 50,0 Mo] - 2,5 Mo/s\nreste 1:30");
}

TEST(ProgressionChargement, ArrondiDesMoitiesLoinDeZero)
{
    // 0.25 is an exact tie and goes up to 0.3, unlike TexteNombre::Fixe, which picks the even
    // digit. A negative value that rounds to zero loses its sign.
    EXPECT_EQ(ProgressionChargement::Fixe(0.25, 1), "0.3");
    EXPECT_EQ(ProgressionChargement::Fixe(12.5, 0), "13");
    EXPECT_EQ(ProgressionChargement::Fixe(-0.04, 1), "0.0");
}

TEST(ProgressionChargement, MessagesDeResultat)
{
    // Spaces around the code are accepted, but the rest must be a whole number that fits an int;
    // otherwise -999 stands in. An unlisted number such as -7 is shown as it is.
    for (const auto& [texte, message] : std::vector<std::pair<const char*, const char*>>{
             {"0", "Mise à jour téléchargée. L'installateur va se lancer."},
             {"-1", "Erreur de téléchargement ou d'installation."},
             {"-2", "Erreur fichier ou exception lors de la mise à jour."},
             {" -3 ", "Erreur d'exécution pendant la mise à jour."},
             {"-7", "Erreur inattendue (code -7)."},
             {"ok", "Erreur inattendue (code -999)."},
             {"", "Erreur inattendue (code -999)."},
             {"1.0", "Erreur inattendue (code -999)."},
             {"99999999999", "Erreur inattendue (code -999)."},
         })
        EXPECT_EQ(ProgressionChargement::MessageResultat(texte), message) << texte;
}
} // namespace

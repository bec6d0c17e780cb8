/*
 * Checks the label shown for a quality code: the text is read as a number, so 04 gives FIX like 4,
 * and codes without a label come back unchanged.
 */
#include "NomsQualiteFix.h"

#include <gtest/gtest.h>

TEST(NomsQualiteFix, NomsAffiches)
{
    struct Cas
    {
        const char* recu;
        const char* nom;
    } cas[] = {{"-1", "Erreur"}, {"1", "GPS"},  {"2", "dGPS"}, {"3", ""},    {"4", "FIX"}, {"5", "FLOAT"},
               {"15", "15"},     {"16", "16"},  {"0", "0"},    {"6", "6"},   {"04", "FIX"}, {"x", "x"},
               {"", ""}};
    for (auto& c : cas)
        EXPECT_EQ(NomsQualiteFix::NomDuTexte(c.recu), c.nom) << c.recu;
}

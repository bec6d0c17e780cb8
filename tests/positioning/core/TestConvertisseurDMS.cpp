/*
 * Checks the conversion of NMEA degree-and-minute coordinates to signed decimal degrees, through
 * both forms of DMSEnDecimal: one text ending in its hemisphere letter, or number and letter
 * apart. South and west come out negative. A refused input gives NaN, not zero, because 0.0 is
 * itself a valid coordinate.
 */
#include "ConvertisseurDMS.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

TEST(ConvertisseurDMS, Coordonnees)
{
    // The last two digits before the point belong to the minutes: 4807.038N is 48 + 7.038 / 60 =
    // 48.1173.
    struct Cas
    {
        std::string coord;
        double attendu; // NaN: no coordinate
    } cas[] = {
        {"4807.038N", 48.1173},        {"4807.038S", -48.1173},      {"01131.000E", 11.516666666666667},
        {"01131.000W", -11.516666666666667}, {"4807.038n", NAN},     {"01131.000e", NAN},
        {"48N", NAN},                  {"N", NAN},                   {"", NAN},
        {"4807.038", NAN},             {"12E", NAN},                 {"123E", NAN},
        {"48xx.0N", NAN},              {"4807.03.8N", NAN},          {"0000.000N", 0.0},
        // Beyond the poles or the antimeridian, or not finite: no coordinate.
        {"9907.038N", NAN},            {"9000.000S", -90.0},         {"9000.001N", NAN},
        {"18000.000W", -180.0},        {"18000.001E", NAN},          {"48infN", NAN},
        {"4807.0e999N", NAN},          {"99900.000E", NAN},
        // Minutes from 0 to below 60 only: a wrong digit there is no coordinate either.
        {"4575.000N", NAN},            {"4560.000N", NAN},           {"4559.999N", 45.99998333333333},
        {"01160.000E", NAN},           {"01199.9W", NAN},            {"48-1.5N", NAN},
    };
    ConvertisseurDMS c;
    for (auto& k : cas)
    {
        double r = c.DMSEnDecimal(k.coord);
        // NaN compares unequal to everything, itself included, so EXPECT_NEAR could not check the
        // refused cases.
        if (std::isnan(k.attendu))
            EXPECT_TRUE(std::isnan(r)) << k.coord << " -> " << r;
        else
            EXPECT_NEAR(r, k.attendu, 1e-9) << k.coord;
    }
}

TEST(ConvertisseurDMS, CoordonneeEtHemisphereSepares)
{
    ConvertisseurDMS c;
    EXPECT_NEAR(c.DMSEnDecimal("4807.038", "N"), 48.1173, 1e-9);
    EXPECT_TRUE(std::isnan(c.DMSEnDecimal("4807.038", "")));
    // Seventy digits are refused even with a valid hemisphere letter.
    EXPECT_TRUE(std::isnan(c.DMSEnDecimal(std::string(70, '1'), "N")));
    // Missing fields are views without data.
    EXPECT_TRUE(std::isnan(c.DMSEnDecimal(std::string_view{}, std::string_view{})));
    EXPECT_TRUE(std::isnan(c.DMSEnDecimal(std::string_view{}, "N")));
}

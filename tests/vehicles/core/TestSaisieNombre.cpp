/*
 * Checks how typed text becomes a number and how numbers are rounded and shown. The readers return
 * an empty optional for refused text, so callers must test it before using the value.
 */
#include "SaisieNombre.h"

#include <gtest/gtest.h>

#include <optional>

using namespace SaisieNombre;

TEST(SaisieNombre, LectureDecimale)
{
    const struct
    {
        const char* texte;
        std::optional<double> attendu;
    } cas[] = {
        {"-0,35", -0.35}, {"0,4567", 0.4567}, {" 1e3 ", 1000.0}, {"+2.5", 2.5}, {".5", 0.5}, {"5.", 5.0},
        {"1E-2", 0.01},   {"\t7\n", 7.0},     {"abc", {}},       {"1 000", {}}, {"1,000.5", {}}, {"nan", {}},
        {"NaN", {}},      {"Infinity", {}},   {"inf", {}},       {"1e999", {}}, {"-1e999", {}},  {"", {}},
        {"  ", {}},       {"-", {}},          {"1e", {}},        {"0x10", {}},  {"1.2.3", {}},   {"--1", {}},
        {"1e-999", 0.0},  {"0.0000e999", 0.0},
    };
    for (const auto& c : cas)
    {
        const auto lu = LireDecimal(c.texte);
        // Stops on a mismatch, because reading an empty expected value below would be undefined.
        ASSERT_EQ(lu.has_value(), c.attendu.has_value()) << c.texte;
        if (lu)
        {
            EXPECT_DOUBLE_EQ(*lu, *c.attendu) << c.texte;
        }
    }
    // Without the comma rule a comma is not a decimal point.
    EXPECT_FALSE(LireDecimal("6,5", false));
    EXPECT_DOUBLE_EQ(*LireDecimal("6.5", false), 6.5);
}

TEST(SaisieNombre, ArrondisEtAffichage)
{
    EXPECT_DOUBLE_EQ(Arrondi3(0.4567), 0.457);
    // 0.0625 is exact in binary, so this is a true tie, rounded away from zero.
    EXPECT_DOUBLE_EQ(Arrondi3(0.0625), 0.063);
    EXPECT_DOUBLE_EQ(Arrondi3(-0.0625), -0.063);
    EXPECT_EQ(F3(0.0625), "0.063");
    EXPECT_EQ(F3(-0.0625), "-0.063");
    EXPECT_EQ(F3(12), "12.000");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(F3(-0.0001), "0.000");
    // Here ties go to the even integer, unlike Arrondi3.
    EXPECT_EQ(Entier(72.5), 72.0);
    EXPECT_EQ(Entier(73.5), 74.0);
    EXPECT_EQ(Entier(-2.5), -2.0);
    EXPECT_EQ(Entier(72.4), 72.0);
}

TEST(SaisieNombre, Comptes)
{
    EXPECT_EQ(LireEntier(" 7 "), 7);
    EXPECT_EQ(LireEntier("-2"), -2);
    EXPECT_EQ(LireEntier("+3"), 3);
    for (const char* refuse : {"7.0", "", "abc", "1 0", "99999999999", "7,0"})
        EXPECT_FALSE(LireEntier(refuse)) << refuse;
}

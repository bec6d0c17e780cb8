/*
 * Checks that numbers are written with as few digits as still identify them, using the locale's
 * decimal separator and no thousands grouping. Tables fix the appearance for French, English and
 * the C locale. A random run then parses the texts back and demands exact equality, for double and
 * float separately.
 */
#include "FormatNombre.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

TEST(TestFormatNombre, EcritureCourteSansSeparateurDeMilliers)
{
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // The exponent form begins at 1E+15 and below 0.0001: 123456789012345 is still written out,
    // while 0.00001 becomes 1E-05. NaN and infinity look the same in both languages.
    struct Cas
    {
        double valeur;
        const char* francais;
        const char* anglais;
    } cas[] = {
        {2.5, "2,5", "2.5"},
        {-0.1, "-0,1", "-0.1"},
        {0.0, "0", "0"},
        {3.0, "3", "3"},
        {12000.0, "12000", "12000"}, // Qt's French would write "12 000"
        {1234567.25, "1234567,25", "1234567.25"},
        {0.1 + 0.2, "0,30000000000000004", "0.30000000000000004"},
        {0.0001, "0,0001", "0.0001"},
        {0.00001, "1E-05", "1E-05"},
        {1e15, "1E+15", "1E+15"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
        {std::numeric_limits<double>::infinity(), "∞", "∞"},
    };
    for (auto& c : cas)
    {
        EXPECT_EQ(FormatNombre::Texte(c.valeur, fr), QString::fromUtf8(c.francais)) << c.francais;
        EXPECT_EQ(FormatNombre::Texte(c.valeur, en), QString::fromUtf8(c.anglais)) << c.anglais;
    }
}

TEST(TestFormatNombre, SimplePrecisionGardeSesPropresChiffres)
{
    const QLocale fr(QLocale::French, QLocale::France);
    // Widened to double, 45.12345f would show as 45.12345123291016.
    EXPECT_EQ(FormatNombre::Texte(45.12345f, fr), QStringLiteral("45,12345"));
    EXPECT_EQ(FormatNombre::Texte(static_cast<float>(4.8567891234), fr), QStringLiteral("4,856789"));
    EXPECT_EQ(FormatNombre::Std(3.6f, QLocale::c()), "3.6");
}

// Every shortest text reads back to the very same number, whatever its magnitude.
TEST(TestFormatNombre, ReLectureExacte)
{
    // The fixed seed repeats the same values, so a failure can be reproduced.
    std::mt19937_64 alea(12345);
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    std::uniform_int_distribution<int> exposant(-30, 30);
    for (int i = 0; i < 20000; ++i)
    {
        // Magnitudes stay below 1e31, well inside the range of float, so the narrowing further
        // down never gives infinity.
        const double v = mantisse(alea) * std::pow(10.0, exposant(alea));
        const std::string t = TexteNombre::Court(v);
        double relu = 0;
        std::from_chars(t.data(), t.data() + t.size(), relu);
        EXPECT_EQ(relu, v) << t;
        const float f = static_cast<float>(v);
        const std::string tf = TexteNombre::Court(f);
        // Read back as a float, because the short text identifies the value only among floats.
        float reluf = 0;
        std::from_chars(tf.data(), tf.data() + tf.size(), reluf);
        EXPECT_EQ(reluf, f) << tf;
        // One bad value is enough; going on could print thousands of failures.
        if (HasFailure())
            break;
    }
    // 0.125 is an exact tie in binary and goes to the even digit, hence 0.12 and not 0.13.
    EXPECT_EQ(TexteNombre::Fixe(0.125, 2), "0.12");
    EXPECT_EQ(TexteNombre::Fixe(-3.14159, 5, ","), "-3,14159");
}

/*
 * Checks the number readers used on received text: Decimal, DecimalMilliers and Entier return the
 * value, or an empty optional when the text as a whole is not a number. Blanks and line ends
 * around a number are accepted, and the result must not depend on the process locale, which the
 * last test changes and then restores.
 */
#include "LectureNombre.h"
#include "LocaleVirgule.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

TEST(LectureNombre, Decimaux)
{
    // Underflow and overflow differ: 1e-999 reads as 0, while 1e999 is no number. A text of 65
    // digits is refused too.
    struct Cas
    {
        std::string texte;
        std::optional<double> attendu;
    } cas[] = {
        {"545.4", 545.4},   {" 12.5\r\n", 12.5}, {"+3", 3.0},     {"-0.25", -0.25}, {"1e3", 1000.0},
        {".5", 0.5},        {"5.", 5.0},         {"", {}},        {"  ", {}},       {"1,5", {}},
        {"12a", {}},        {"--1", {}},         {"+-1", {}},     {"0x10", {}},     {"1e999", {}},
        {"1e-999", 0.0},    {"- 1", {}},         {std::string(65, '1'), {}},
        // Not finite: no number.
        {"inf", {}},        {"-infinity", {}},   {"nan", {}},     {"NaN", {}},      {"1e308", 1e308},
        {"-1e309", {}},     {"INF", {}},
    };
    for (auto& c : cas)
        EXPECT_EQ(LectureNombre::Decimal(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(LectureNombre, MilliersDansLaPartieEntiere)
{
    EXPECT_EQ(LectureNombre::DecimalMilliers("1,234.5"), 1234.5);
    EXPECT_EQ(LectureNombre::DecimalMilliers(" -545.4 "), -545.4);
    // A comma needs a digit before it and may not follow the decimal point.
    EXPECT_EQ(LectureNombre::DecimalMilliers(",5"), std::nullopt);
    EXPECT_EQ(LectureNombre::DecimalMilliers("1.2,3"), std::nullopt);
}

TEST(LectureNombre, Entiers)
{
    // Leading zeros do not mean octal: 08 is 8. One above the largest int, 2147483648, is refused,
    // not wrapped.
    struct Cas
    {
        std::string texte;
        std::optional<int> attendu;
    } cas[] = {
        {"08", 8},  {" 12 ", 12}, {"-1", -1},        {"+7", 7},          {"", {}},
        {"1.0", {}}, {"x", {}},   {"2147483647", 2147483647}, {"2147483648", {}}, {"99999999999999999999", {}},
    };
    for (auto& c : cas)
        EXPECT_EQ(LectureNombre::Entier(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(LectureNombre, IndifferentALaLocaleDeLaMachine)
{
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string sauvegarde = std::setlocale(LC_NUMERIC, nullptr);
    const auto dossier = DossierLocaleVirgule();
    if (!LocaleAVirgule(dossier))
        GTEST_SKIP() << "aucune locale à virgule décimale sur cette machine";
    // Shows that the locale really took effect; without this the checks below would prove nothing.
    ASSERT_EQ(std::strtod("545,4", nullptr), 545.4); // the C library now reads a comma
    EXPECT_EQ(LectureNombre::Decimal("545.4"), 545.4);
    EXPECT_EQ(LectureNombre::Decimal("545,4"), std::nullopt);
    EXPECT_EQ(LectureNombre::DecimalMilliers("1,545.4"), 1545.4);
    std::setlocale(LC_NUMERIC, sauvegarde.c_str());
    // glibc looks for locales under LOCPATH, so it is cleared before the directory goes.
    unsetenv("LOCPATH");
    std::filesystem::remove_all(dossier);
}

/*
 * Feeds the smoothed rate from a simulated clock and checks its value after known time steps. It
 * starts at 10, and a call moves it 2 % of the way towards the rate given by the time since the
 * previous call, so the clock must be advanced before CalculerFrequence.
 */
#include "CalculFrequence.h"
#include "ReinitialisationPlateforme.h"

#include <gtest/gtest.h>

class TestCalculFrequence : public TestPlateforme
{
};

TEST_F(TestCalculFrequence, UnHertzCompteCommeTrois)
{
    CalculFrequence f;
    Horloge::AvancerReel(1.0);
    // The measured 1 Hz is raised to 3 before smoothing: 0.06 + 9.8 = 9.86.
    EXPECT_NEAR(f.CalculerFrequence(), 0.02 * 3 + 0.98 * 10, 1e-12);
    EXPECT_EQ(f.gpsHz, f.lastNowHz);
}

TEST_F(TestCalculFrequence, CentHertzMonteVersSoixanteSansLeDepasser)
{
    CalculFrequence f;
    double precedent = 10.0;
    for (int i = 0; i < 2000; ++i)
    {
        Horloge::AvancerReel(0.01);
        double r = f.CalculerFrequence();
        EXPECT_GE(r, precedent);
        EXPECT_LE(r, 60.0);
        precedent = r;
    }
    EXPECT_NEAR(precedent, 60.0, 1e-6);
}

TEST_F(TestCalculFrequence, CinqHertzDecroitVersCinq)
{
    CalculFrequence f;
    Horloge::AvancerReel(0.2);
    EXPECT_NEAR(f.CalculerFrequence(), 9.9, 1e-9);
    // Starts at 1 because the call above was already the first of the fifty steps.
    for (int i = 1; i < 50; ++i)
    {
        Horloge::AvancerReel(0.2);
        f.CalculerFrequence();
    }
    // 1 - 0.98^50 of the way from 10 to 5.
    EXPECT_NEAR((10.0 - f.gpsHz) / 5.0, 0.636, 0.001);
}

TEST_F(TestCalculFrequence, DeuxAppelsDansLeMemeInstantGardentLeTaux)
{
    CalculFrequence f;
    Horloge::AvancerReel(0.1);
    double r = f.CalculerFrequence();
    // No time has passed, so 1/dt has no value; the previous measurement stands in and r stays
    // put.
    EXPECT_DOUBLE_EQ(f.CalculerFrequence(), 0.02 * r + 0.98 * r);
}

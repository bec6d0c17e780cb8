// The frame-rate meter follows a steady loop with a time constant of about 50 frames.
#include "CompteurFps.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CompteurFps, SuitUneBoucleA60Images)
{
    CompteurFps c;
    for (int i = 0; i < 50; ++i)
        c.Frame(1.0 / 60.0);
    EXPECT_EQ(c.Affiche(), 42.0);
    for (int i = 50; i < 400; ++i)
        c.Frame(1.0 / 60.0);
    EXPECT_EQ(c.Affiche(), 60.0);
}

// A zero or non-finite frame length used to make the meter infinite for good.
TEST(CompteurFps, UneImageSansDureeLaisseLeCompteur)
{
    CompteurFps c;
    c.Frame(0.1);
    const double avant = c.Lisse();
    for (double dt : {0.0, -0.01, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::denorm_min()})
        c.Frame(dt);
    EXPECT_DOUBLE_EQ(c.Lisse(), avant);
}

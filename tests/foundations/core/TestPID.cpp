/*
 * Pins the arithmetic of PID::CorrectonPid, mostly one gain at a time: the error is the first
 * argument minus the second, and the third is the time step. The integral and the previous error
 * carry over between calls, so each test uses its own PID and its calls depend on their order.
 */
#include "PID.h"

#include <gtest/gtest.h>

TEST(PID, ProportionnelSeul)
{
    PID pid;
    pid.Kp = 0.5;
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(10.0, 4.0, 0.1), 3.0);
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(-2.0, 1.0, 0.1), -1.5);
}

TEST(PID, IntegraleBornee)
{
    PID pid;
    pid.Ki = 1.0;
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(5.0, 0.0, 1.0), 5.0);
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(5.0, 0.0, 1.0), 10.0);
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(5.0, 0.0, 1.0), 10.0);
    EXPECT_DOUBLE_EQ(pid.integral, 10.0);
    // Unwinding starts at once from the bound, not from 15.
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(-5.0, 0.0, 1.0), 5.0);
    // From 5, three calls reach -10 and the last two stay there.
    for (int i = 0; i < 5; ++i)
        pid.CorrectonPid(-5.0, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(pid.integral, -10.0);
}

TEST(PID, DeriveeEtReset)
{
    PID pid;
    pid.Kd = 2.0;
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(3.0, 0.0, 0.5), 2.0 * 3.0 / 0.5);
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(4.0, 0.0, 0.5), 2.0 * 1.0 / 0.5);
    pid.Ki = 1.0;
    pid.Reset();
    EXPECT_DOUBLE_EQ(pid.erreurPrecedente, 0.0);
    EXPECT_DOUBLE_EQ(pid.integral, 0.0);
    EXPECT_DOUBLE_EQ(pid.Kd, 2.0);
    // After a reset the first derivative is e / dt.
    EXPECT_DOUBLE_EQ(pid.CorrectonPid(1.0, 0.0, 0.25), 2.0 * 1.0 / 0.25 + 1.0 * 0.25);
}

/*
 * Checks that latitude, longitude and altitude become local metres around a reference point, with
 * x east, y up and z north, and that building a converter passes its reference to a registered
 * callback.
 */
#include "ConvertisseurPosition.h"

#include <gtest/gtest.h>

class ConvertisseurPositionTest : public ::testing::Test
{
protected:
    // The callback is registered through a static call and captures a test's locals by reference,
    // so it must not outlive that test.
    void TearDown() override { ConvertisseurPosition::Reinitialiser(); }
};

TEST_F(ConvertisseurPositionTest, ValeursDeControle)
{
    struct Cas
    {
        double refLat, refLon, lat, lon, alt;
        Vector3d attendu;
        double tolerance;
    };
    // Going 0.001 degrees north gives z = 111.132 m, and the earth's curvature lowers y by about
    // 111.132² / (2 × 6371000) = 0.00097 m.
    const Cas cas[] = {
        {45, 0, 45, 0, 0, {0, 0, 0}, 1e-9},
        {45, 0, 45.001, 0, 0, {0, -0.00097, 111.132}, 5e-4},
        {45, 0, 45, 0.001, 0, {78.847, -0.00049, 0.00049}, 5e-4},
        {48.5, 2.25, 48.509, 2.25, 0, {0, -0.0786, 1000.80}, 5e-3},
    };
    for (const Cas& c : cas)
    {
        ConvertisseurPosition conv(c.refLat, c.refLon, 0);
        Vector3d v = conv.ConvertToLocalPos(c.lat, c.lon, c.alt);
        EXPECT_NEAR(v.x, c.attendu.x, c.tolerance) << c.lat << "," << c.lon;
        EXPECT_NEAR(v.y, c.attendu.y, c.tolerance) << c.lat << "," << c.lon;
        EXPECT_NEAR(v.z, c.attendu.z, c.tolerance) << c.lat << "," << c.lon;
    }
    ConvertisseurPosition enHauteur(48.5, 2.25, 10);
    Vector3d v = enHauteur.ConvertToLocalPos(48.5, 2.25, 10);
    EXPECT_EQ(v, Vector3d(0, 0, 0));
    ConvertisseurPosition auSol(48.5, 2.25, 0);
    v = auSol.ConvertToLocalPos(48.5, 2.25, 10);
    EXPECT_NEAR(v.x, 0, 1e-9);
    EXPECT_NEAR(v.y, 10, 1e-9);
    EXPECT_NEAR(v.z, 0, 1e-9);
}

TEST_F(ConvertisseurPositionTest, CreationPublieLaReference)
{
    double lat = 0, lon = 0;
    int appels = 0;
    // Registered before the converter is built, since construction makes the one expected call.
    ConvertisseurPosition::DefinirPublicationReference([&](double a, double b) {
        lat = a;
        lon = b;
        ++appels;
    });
    ConvertisseurPosition c(48.5, 2.25, 0);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(lat, 48.5);
    EXPECT_EQ(lon, 2.25);
    EXPECT_EQ(c.ReferenceLatitude(), 48.5);
}

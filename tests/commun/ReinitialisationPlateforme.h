#pragma once
#include "BoucleFrame.h"
#include "FilPrincipal.h"
#include "Horloge.h"
#include "Log.h"
#include "Plugin.h"
#include "RappelsNommes.h"
#include "Scene.h"

#include <gtest/gtest.h>

// Fixture base: every shared platform state starts clean and the clock is driven by hand.
class TestPlateforme : public ::testing::Test
{
protected:
    void SetUp() override { Reinitialiser(); }
    void TearDown() override { Reinitialiser(); }

    static void Reinitialiser()
    {
        BoucleFrame::Reinitialiser();
        FilPrincipal::Reinitialiser();
        RappelsNommes::Reinitialiser();
        Scene::Reinitialiser();
        Plugin::Reinitialiser();
        Horloge::Reinitialiser();
        Horloge::PiloterALaMain(true);
        Log::Vider();
    }

    // n frames of dt seconds.
    static void Frames(int n, double dt = 1.0 / 120.0)
    {
        for (int i = 0; i < n; ++i)
            BoucleFrame::Pas(dt);
    }
};

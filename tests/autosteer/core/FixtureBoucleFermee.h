#pragma once
#include "FixtureAutoguidage.h"
#include "Horloge.h"

// The closed-loop runs: the steering fixture on a clock the rig drives by hand.
class FixtureBoucleFermee : public FixtureAutoguidage
{
protected:
    void SetUp() override
    {
        FixtureAutoguidage::SetUp();
        Horloge::Reinitialiser();
        Horloge::PiloterALaMain(true);
    }
    void TearDown() override
    {
        FixtureAutoguidage::TearDown();
        Horloge::Reinitialiser();
    }
};

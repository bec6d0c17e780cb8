/*
 * Extends the saving fixture with the static state of fields, boundaries and tasks, clearing it
 * once the base is set up and again before the base is torn down, so nothing active passes between
 * tests.
 */
#pragma once
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLimites.h"
#include "TestSauvegardes.h"

// A fresh data folder per test, and no field is active.
class TestAvecSauvegardes : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        ReinitialiserChamps();
    }
    void TearDown() override
    {
        ReinitialiserChamps();
        TestSauvegardes::TearDown();
    }

    static void ReinitialiserChamps()
    {
        CanvasChamps::Reinitialiser();
        CanvasLimites::Reinitialiser();
        CanvasGestionTaches::Reinitialiser();
    }
};

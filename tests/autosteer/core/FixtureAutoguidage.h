#pragma once
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "Info.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "VehiculeAutoguidage.h"

#include <gtest/gtest.h>

// Steering state, guidance state and position reset, with an active vehicle of 3 m wheelbase
// whose record the test may edit.
class FixtureAutoguidage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reinitialiser();
        vehicule.empattement = 3.0;
        VehiculeAutoguidage::actif = [this]() -> Vehicule* { return avecVehicule ? &vehicule : nullptr; };
        Localisation::MarcheAvant(true);
        Localisation::Forward(Vector3d(0, 0, 1));
        Info::FrequenceNmeaHzDeplacementVehicule(10.0);
    }
    void TearDown() override { Reinitialiser(); }

    static void Reinitialiser()
    {
        AutoGuidage::Reinitialiser();
        BarreDecalage::Reinitialiser();
        CanvasLignes::Reinitialiser();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        OutilGuidage::Reinitialiser();
        VehiculeAutoguidage::actif = nullptr;
    }

    // The current pass is this polyline, valid for guidance.
    static void Passe(std::vector<Vector3d> points)
    {
        CanvasLignes::LigneValide = true;
        CanvasLignes::PointA = points.front();
        CanvasLignes::PointB = points.back();
        CanvasLignes::LigneEnCours = LigneVector3d(std::move(points), 0);
    }

    Vehicule vehicule;
    bool avecVehicule = true;
};

#pragma once
#include "GGA.h"
#include "Info.h"
#include "Localisation.h"
#include "ReinitialisationPlateforme.h"
#include "TRA.h"
#include "VTG.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// "$" + body + "*hh\r\n" with the body's checksum, as a receiver sends it.
inline std::string AvecSomme(const std::string& corps)
{
    unsigned char somme = 0;
    for (char c : corps)
        somme ^= static_cast<unsigned char>(c);
    char fin[8];
    std::snprintf(fin, sizeof fin, "*%02X\r\n", somme);
    return "$" + corps + fin;
}

// Platform reset plus every class-level positioning holder back to its start values.
class TestPositionnement : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        Reinitialiser();
    }
    void TearDown() override
    {
        Reinitialiser();
        TestPlateforme::TearDown();
    }
    static void Reinitialiser()
    {
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        GGA::Reinitialiser();
        VTG::Reinitialiser();
        TRA::Reinitialiser();
    }
};

// Records every fix handed to the vehicle, with the course the vehicle saw at that moment.
class VehiculeEnregistreur : public IVehiculeDeplacable
{
public:
    struct Fix
    {
        double lat, lon, cap;
    };
    void DeplacementVehicule(double lat, double lon) override { fixes.push_back({lat, lon, Localisation::Cap()}); }
    std::vector<Fix> fixes;
};

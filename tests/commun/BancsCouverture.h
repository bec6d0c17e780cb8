#pragma once
#include "BoucleFrame.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "ComposantsCouverture.h"
#include "DemarrageCouverture.h"
#include "Info.h"
#include "Localisation.h"
#include "Outil.h"
#include "Vehicule.h"

#include <ctime>
#include <memory>

// What the field and section tests set up alike: the vehicle object's coverage components, a
// centred implement, a fixed date, driving north a fix at a time.
namespace banc
{
// The date the field pages read: 7 April 2026, 09:05.
inline std::tm DateDesPages()
{
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 3;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
}

// Mounted, n sections of `largeur` m centred on the vehicle, no overlap and no anticipation.
inline std::shared_ptr<Outil> OutilCentre(int n, double largeur)
{
    auto outil = std::make_shared<Outil>();
    outil->typeAttelage = "Porte";
    outil->nbSection = n;
    outil->sections.assign(n, Sections{});
    for (auto& s : outil->sections)
        s.largeurSection = largeur;
    outil->largeur = n * largeur;
    outil->distOutilCentreVehicule = -n * largeur / 2.0;
    outil->chevauchement = 50;
    outil->anticipationCoupureOuverture = 0;
    outil->anticipationCoupureFermeture = 0;
    return outil;
}

// The vehicle object's components, fixes at 10 Hz, 7.2 km/h, the gyroscope ready.
inline std::unique_ptr<ComposantsCouverture> ComposantsDuVehicule()
{
    auto c = std::make_unique<ComposantsCouverture>();
    ComposantsCouverture::Principal(c.get());
    Info::FrequenceNmeaHzDeplacementVehicule(10);
    Info::gyroscopeValide = true;
    Localisation::Vitesse(7.2);
    return c;
}

// n fixes 0.2 m apart heading north along x = 0, a frame each; z is where the next one goes.
inline void RoulerAuNord(ComposantsCouverture* c, double& z, int n)
{
    for (int k = 0; k < n && c; ++k)
    {
        c->PeintureSection(Vector3d(0, 0, z), 0);
        c->CoupureAuto();
        BoucleFrame::Pas(0.1);
        z += 0.2;
    }
}
} // namespace banc

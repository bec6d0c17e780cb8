/*
 * Fills the function slots that join the CAN manager, the tablet utilities, the vehicle page and
 * the GPIO watch, and empties them again. Two of the hooks hold a reference to the manager given
 * to BrancherCan, so DebrancherCan must run before that manager is destroyed.
 */
#include "BranchementCan.h"

#include "CanvasCan.h"
#include "CanvasVehicule.h"
#include "GpioService.h"
#include "UtilitaireAndroid.h"

#include <memory>

void BrancherCan(CanvasCan& can)
{
    CanvasCan::LiensCan().utilitaires = []
    {
        // Both lambdas hold a copy of this shared pointer, so the utilities object lives as long
        // as either of them.
        std::shared_ptr<InterfaceUtilitaires> u = UtilitaireManager::Utilitaires();
        return CanvasCan::Utilitaires{[u] { return u->ModeRoot(); },
                                      [u](const std::string& go, const std::string& cb) { u->GetInfoCharge(go, cb); }};
    };

    auto& v = CanvasVehicule::LiensSelection();
    v.canPresent = [] { return CanvasCan::Principal() != nullptr; };
    v.abonnerOnCanInitialise = [&can](std::function<void()> rappel) { return can.AbonnerOnCanInitialise(std::move(rappel)); };
    v.desabonnerOnCanInitialise = [&can](int id) { can.DesabonnerOnCanInitialise(id); };
    v.gpioEnCours = [] { return GpioService::IsRunning(); };
    v.gpioStart = [](int entree, int periode, int antiRebond, bool haut) { GpioService::Start(entree, periode, antiRebond, haut); };
    v.gpioStop = [] { GpioService::Stop(); };
}

void DebrancherCan()
{
    CanvasCan::Reinitialiser();
    auto& v = CanvasVehicule::LiensSelection();
    v.canPresent = nullptr;
    v.abonnerOnCanInitialise = nullptr;
    v.desabonnerOnCanInitialise = nullptr;
    v.gpioEnCours = nullptr;
    v.gpioStart = nullptr;
    v.gpioStop = nullptr;
    GpioService::Stop();
}

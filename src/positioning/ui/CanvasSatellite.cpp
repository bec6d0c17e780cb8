#include "CanvasSatellite.h"

#include "Info.h"
#include "SauvegardesPositionnement.h"

#include <map>

namespace
{
std::map<std::string, std::function<void(bool)>>& Onglets()
{
    static std::map<std::string, std::function<void(bool)>> onglets;
    return onglets;
}
} // namespace

void CanvasSatellite::EnregistrerOnglet(const std::string& nom, std::function<void(bool)> activation)
{
    Onglets()[nom] = std::move(activation);
}

void CanvasSatellite::RetirerOnglet(const std::string& nom) { Onglets().erase(nom); }

void CanvasSatellite::InitDernierModeAnt()
{
    auto record = SauvegardesPositionnement::ChargerModeAntennes();
    if (!record)
        ModePortSerie();
    else
        ModeAntennesSelect(*record);
}

void CanvasSatellite::ModeAntennesSelect(const ::ModeAntennes& record)
{
    modeAntennes = record;
    switch (record.mode)
    {
    case ::ModeAntennes::PortSerie: ModePortSerie(); break;
    case ::ModeAntennes::Usb: ModeAntenneUsb(); break;
    case ::ModeAntennes::Telephone: ModeAntenneTel(); break;
    default: ModeManuel(); break;
    }
}

void CanvasSatellite::ActiveMenuOnglet(const std::string& nom)
{
    nomEnfant = nom;
    // Hide the others first, so that at most one page runs at a time.
    auto onglets = Onglets();
    for (auto& [n, activation] : onglets)
        if (n != nom && activation)
            activation(false);
    if (auto it = onglets.find(nom); it != onglets.end() && it->second)
        it->second(true);

    if (nom == OngletManuel)
        modeAntennes.mode = ::ModeAntennes::Manuel;
    else if (nom == OngletPortSerie)
        modeAntennes.mode = ::ModeAntennes::PortSerie;
    else if (nom == OngletUsb)
        modeAntennes.mode = ::ModeAntennes::Usb;
    else if (nom == OngletTel)
        modeAntennes.mode = ::ModeAntennes::Telephone;
    SauvegardesPositionnement::SauverModeAntennes(modeAntennes);
}

void CanvasSatellite::ModeRecepteur(const char* onglet)
{
    ActiveMenuOnglet(onglet);
    if (basculerModeManuel)
        basculerModeManuel(false);
}

void CanvasSatellite::ModePortSerie() { ModeRecepteur(OngletPortSerie); }
void CanvasSatellite::ModeAntenneUsb() { ModeRecepteur(OngletUsb); }
void CanvasSatellite::ModeAntenneTel() { ModeRecepteur(OngletTel); }

void CanvasSatellite::ModeManuel()
{
    ActiveMenuOnglet(OngletManuel);
    if (basculerModeManuel)
        basculerModeManuel(true);
    Info::GyroscopeValide(true);
}

void CanvasSatellite::Reinitialiser()
{
    modeAntennes = ::ModeAntennes{};
    nomEnfant.reset();
    basculerModeManuel = nullptr;
}

#pragma once
#include <memory>

class WifiSimule;
class GsmSimule;
class DateHeureSimule;
class MajSimule;

// The four simulated tablet services (WiFi, mobile network, date and time, update), registered
// together for tests and for TARNIS_PLUGINS_SIMULES=1. They live as long as the registry holds them.
class ServicesTabletteSimules
{
public:
    struct Services
    {
        std::shared_ptr<WifiSimule> wifi;
        std::shared_ptr<GsmSimule> gsm;
        std::shared_ptr<DateHeureSimule> dateHeure;
        std::shared_ptr<MajSimule> maj;
    };
    static Services Enregistrer();
};

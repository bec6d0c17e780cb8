#pragma once
#include "GGA.h"
#include "Info.h"
#include "Localisation.h"
#include "TRA.h"
#include "VTG.h"

#include <ostream>
#include <string>

// What the decoder leaves in the shared state after a text: the fix, the rates that were
// counted (their values follow the real clock), the attitude and the stored sentences.
struct EtatDecode
{
    double latitude, longitude, altitude, vitesse, cap, cap_tra, tangage, roulis;
    int nbSat;
    std::string qualite, ggaComplete, vtgComplete, traComplete;
    bool frequenceGGA, frequenceVTG, frequenceTRA;

    static EtatDecode Lire()
    {
        return {Localisation::Latitude(),   Localisation::Longitude(), Localisation::Altitude(),
                Localisation::Vitesse(),    Localisation::Cap(),       TRA::heading,
                TRA::pitch,                 TRA::roll,                 Localisation::NbSat(),
                Localisation::IndicateurQualite().value_or("<aucune>"),
                GGA::GGAComplete(),         VTG::vtgComplete,          TRA::traComplete,
                Info::FrequenceNmeaHzGGA() != 0.0, Info::FrequenceNmeaHzVTG() != 0.0,
                Info::FrequenceNmeaHzTRA() != 0.0};
    }
    bool operator==(const EtatDecode&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const EtatDecode& e)
{
    return o << "lat " << e.latitude << " lon " << e.longitude << " sat " << e.nbSat << " vitesse " << e.vitesse
             << " cap " << e.cap << " roulis " << e.roulis << " frequences " << e.frequenceGGA << e.frequenceVTG
             << e.frequenceTRA << " gga [" << e.ggaComplete << "]";
}

// Receiver chunks: whatever the bytes, nothing that is not a finite position on the globe may
// reach the vehicle or the shared position state.
#include "DecodeNMEA.h"
#include "Localisation.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
struct VehiculeVerifiant : IVehiculeDeplacable
{
    void DeplacementVehicule(double lat, double lon) override
    {
        if (!std::isfinite(lat) || !std::isfinite(lon) || std::fabs(lat) > 90.0 || std::fabs(lon) > 180.0)
        {
            std::fprintf(stderr, "position hors du globe : %.17g %.17g\n", lat, lon);
            std::abort();
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    static VehiculeVerifiant vehicule;
    static DecodeNMEA decodeur(&vehicule);
    decodeur.TraiterNMEA(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    if (!std::isfinite(Localisation::Latitude()) || !std::isfinite(Localisation::Longitude()) ||
        !std::isfinite(Localisation::Vitesse()) || !std::isfinite(Localisation::Cap()) ||
        !std::isfinite(Localisation::Altitude()))
        std::abort();
    return 0;
}

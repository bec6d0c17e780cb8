/*
 * Fills the tablet location tab from DonnesLocalisation. Showing the tab sets actif_, which lets
 * the per-frame callback run RecupDonneesSat; the first showing also requests the location
 * service. Speed and azimuth come from comparing two positions at least one second apart, while
 * the coordinate texts follow each frame.
 */
#include "GeoLocalisationSatTel.h"

#include "AzimutVrai.h"
#include "BoucleFrame.h"
#include "Calcul.h"
#include "CanvasSatellite.h"
#include "DonnesLocalisation.h"
#include "FormatNombre.h"
#include "Horloge.h"

namespace
{
GeoLocalisationSatTel* instance = nullptr;
}

GeoLocalisationSatTel::GeoLocalisationSatTel()
{
    instance = this;
    idFrame_ = BoucleFrame::AjouterParFrame(
        [this]
        {
            if (actif_)
                RecupDonneesSat();
        });
    CanvasSatellite::EnregistrerOnglet(CanvasSatellite::OngletTel, [this](bool a) { Activer(a); });
}

GeoLocalisationSatTel::~GeoLocalisationSatTel()
{
    BoucleFrame::Retirer(idFrame_);
    // A later instance takes over the pointer and registers under the same tab name, so an older
    // one must leave that entry alone.
    if (instance == this)
    {
        instance = nullptr;
        CanvasSatellite::RetirerOnglet(CanvasSatellite::OngletTel);
    }
}

GeoLocalisationSatTel* GeoLocalisationSatTel::Instance()
{
    return instance;
}

void GeoLocalisationSatTel::Activer(bool actif)
{
    actif_ = actif;
    // demarre_ is never cleared, so hiding and showing the tab again does not repeat the request.
    if (actif && !demarre_)
    {
        demarre_ = true;
        DemandeAutorGnss();
    }
}

void GeoLocalisationSatTel::DemandeAutorGnss()
{
    if (DonnesLocalisation::PermissionAccordee())
        DonnesLocalisation::SartLocation();
    else
        permissionDemandee = true; // the service waits for the next launch
}

double GeoLocalisationSatTel::CalculateTrueAzimuth(double lat1, double lon1, double lat2, double lon2)
{
    return AzimutVrai::Calculer(lat1, lon1, lat2, lon2);
}

void GeoLocalisationSatTel::RecupDonneesSat()
{
    const int statut = DonnesLocalisation::GetStatut();
    textInfo = std::string("Statut : ") + DonnesLocalisation::NomStatut(statut);
    // Until the service is Running only the status text changes; the other texts keep their last
    // content.
    if (statut != DonnesLocalisation::Running)
        return;
    const double lat = DonnesLocalisation::GetLatitude();
    const double lon = DonnesLocalisation::GetLongitude();
    const double t = Horloge::Temps();
    // A tempDepart of 0 means no window is open, so this frame's position becomes the start point.
    // For example, a window opened at 10.0 s and closed at 11.2 s after 6 m gives 6 / 1.2 * 3.6,
    // about 18 km/h. Closing it puts tempDepart back to 0, and the next frame opens another.
    if (tempDepart == 0)
    {
        lastLat = lat;
        lastLon = lon;
        tempDepart = t;
    }
    else if (const double ecoule = t - tempDepart; ecoule >= 1.0)
    {
        speed =
            ecoule > 0 ? Calcul::DistanceMetreR(lastLat, lastLon, lat, lon) / ecoule * static_cast<double>(3.6f) : -1;
        cap = CalculateTrueAzimuth(lastLat, lastLon, lat, lon);
        tempDepart = 0;
    }
    txtVitesse = FormatNombre::Std(speed) + " KM/H";
    textLogitude = "Longitude : " + FormatNombre::Std(lon);
    textLatitude = "Latitude : " + FormatNombre::Std(lat);
    textAltitude = "Altitude : " + FormatNombre::Std(DonnesLocalisation::GetAltitude());
    txtCapVrai = "Cap vrai : " + FormatNombre::Std(cap);
}

#pragma once
#include <string>

// The tablet location tab: the service's status, coordinates and altitude, and a speed and
// true azimuth computed over windows of at least 1 s. It moves nothing and writes nothing into
// the shared position state. Main thread; refreshed every frame while its tab is active.
class GeoLocalisationSatTel
{
public:
    GeoLocalisationSatTel();
    ~GeoLocalisationSatTel();
    GeoLocalisationSatTel(const GeoLocalisationSatTel&) = delete;
    GeoLocalisationSatTel& operator=(const GeoLocalisationSatTel&) = delete;

    static GeoLocalisationSatTel* Instance();

    // Tab shown (true) or hidden; the first showing asks for the permission and starts the service.
    void Activer(bool actif);
    bool Actif() const { return actif_; }

    void DemandeAutorGnss();
    void RecupDonneesSat();
    static double CalculateTrueAzimuth(double lat1, double lon1, double lat2, double lon2);

    void SetTextLogitude(const std::string& t) { textLogitude = t; }
    void SetTextLatitude(const std::string& t) { textLatitude = t; }
    void SetTextAltitude(const std::string& t) { textAltitude = t; }

    double lastLat = 0, lastLon = 0;
    double tempDepart = 0;
    double speed = 0;
    double cap = 0;
    bool permissionDemandee = false; // the platform's request was shown (refused at start)

    std::string textInfo, textLatitude, textLogitude, textAltitude, txtVitesse, txtCapVrai;

private:
    bool actif_ = false;
    bool demarre_ = false;
    int idFrame_ = 0;
};

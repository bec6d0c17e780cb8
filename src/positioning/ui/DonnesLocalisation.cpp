/*
 * Holds a single Qt positioning source and caches its latest valid fix in file-level variables,
 * which the getters read. SartLocation creates the source on first use; from then on Qt's signals
 * drive the status, a valid position giving Running and an error giving Failed. The coordinates
 * are 0 until a first fix arrives, so GetStatut tells whether they mean anything.
 */
#include "DonnesLocalisation.h"

#include "Log.h"

#include <QCoreApplication>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QVariantMap>

#include <cmath>

namespace
{
// The application object is the source's parent and can delete it first; the QPointer then reads
// as null instead of dangling.
QPointer<QGeoPositionInfoSource> source;
int statut = DonnesLocalisation::Stopped;
double latitude = 0, longitude = 0, altitude = 0;
} // namespace

bool DonnesLocalisation::SartLocation()
{
    if (!source)
    {
        const QByteArray nmea = qgetenv("TARNIS_LOCALISATION_NMEA");
        QGeoPositionInfoSource* s = nullptr;
        if (!nmea.isEmpty())
            s = QGeoPositionInfoSource::createSource(
                QStringLiteral("nmea"), QVariantMap{{QStringLiteral("nmea.source"), QString::fromUtf8(nmea)}},
                QCoreApplication::instance());
        else
            s = QGeoPositionInfoSource::createDefaultSource(QCoreApplication::instance());
        if (!s)
        {
            Log::Avertissement("[DonnesLocalisation] Aucune source de localisation");
            statut = Stopped;
            return false;
        }
        source = s;
        QObject::connect(s, &QGeoPositionInfoSource::positionUpdated, s,
                         [](const QGeoPositionInfo& info)
                         {
                             const auto c = info.coordinate();
                             // An invalid coordinate leaves both the previous fix and the status
                             // untouched.
                             if (!c.isValid())
                                 return;
                             latitude = c.latitude();
                             longitude = c.longitude();
                             // Qt reports a missing altitude as NaN, as in a 2D fix; it is stored
                             // as 0 so that readers get a plain number.
                             altitude = std::isnan(c.altitude()) ? 0.0 : c.altitude();
                             statut = Running;
                         });
        QObject::connect(s, &QGeoPositionInfoSource::errorOccurred, s,
                         [](QGeoPositionInfoSource::Error e)
                         {
                             Log::Erreur("[DonnesLocalisation] Erreur de la source de localisation : " +
                                         std::to_string(int(e)));
                             statut = Failed;
                         });
        // Set before startUpdates, so that a status signalled during that call is not overwritten
        // by Initializing.
        statut = Initializing;
        s->startUpdates();
    }
    // When the source already exists, a call creates and starts nothing and only reports the
    // current status.
    return statut != Failed;
}

double DonnesLocalisation::GetLatitude()
{
    return latitude;
}
double DonnesLocalisation::GetLongitude()
{
    return longitude;
}
double DonnesLocalisation::GetAltitude()
{
    return altitude;
}
int DonnesLocalisation::GetStatut()
{
    return statut;
}

const char* DonnesLocalisation::NomStatut(int s)
{
    switch (s)
    {
    case Stopped:
        return "Stopped";
    case Initializing:
        return "Initializing";
    case Running:
        return "Running";
    case Failed:
        return "Failed";
    default:
        return "";
    }
}

void DonnesLocalisation::Reinitialiser()
{
    // Deleting the source also drops its connections, so no late update can refill the values
    // reset below.
    delete source.data();
    source = nullptr;
    statut = Stopped;
    latitude = longitude = altitude = 0;
    permissionAccordee = nullptr;
}

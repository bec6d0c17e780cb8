/*
 * Wraps one shared QGyroscope, created the first time it is enabled with a real backend present
 * and reused afterwards. Disabling stops the sensor but keeps the object; without a sensor,
 * enabling has no effect and the rates read as zero.
 */
#include "Gyroscope.h"

#include <QCoreApplication>
#include <QGyroscope>
#include <QPointer>

namespace
{
QPointer<QGyroscope> capteur;

QByteArray BackendReel()
{
    for (const QByteArray& id : QSensor::sensorsForType(QGyroscope::sensorType))
        if (!id.contains("dummy") && !id.contains("generic"))
            return id;
    return {};
}
} // namespace

bool Gyroscope::Enabled()
{
    return capteur && capteur->isActive();
}

void Gyroscope::Enabled(bool actif)
{
    if (!actif)
    {
        if (capteur)
            capteur->stop();
        return;
    }
    if (!capteur)
    {
        const QByteArray id = BackendReel();
        if (id.isEmpty())
            return;
        capteur = new QGyroscope(QCoreApplication::instance());
        capteur->setIdentifier(id);
    }
    capteur->start();
}

std::array<float, 3> Gyroscope::RotationRate()
{
    // A sensor can exist before it has a reading, hence the second test.
    if (!capteur || !capteur->reading())
        return {};
    auto* r = capteur->reading();
    return {static_cast<float>(r->x()), static_cast<float>(r->y()), static_cast<float>(r->z())};
}

float Gyroscope::UpdateInterval()
{
    if (!capteur || capteur->dataRate() <= 0)
        return 0.0f;
    // The data rate is in hertz: 100 gives 0.01 s.
    return 1.0f / static_cast<float>(capteur->dataRate());
}

void Gyroscope::Reinitialiser()
{
    delete capteur.data();
}

// A CamerasScene for the QML tests, its viewer placed by hand.
#include "CamerasScene.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

class BancCameras : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* cameras READ cameras CONSTANT)
public:
    BancCameras()
    {
        // Reads the members at each call, so placer only has to store the new position.
        cameras_.positionSpectateur = [this] { return std::pair<double, double>(x_, z_); };
    }
    QObject* cameras() { return &cameras_; }
    Q_INVOKABLE void placer(double x, double z)
    {
        x_ = x;
        z_ = z;
    }
    Q_INVOKABLE QString dossierCaptures() const { return QStringLiteral(TARNIS_CAPTURES); }
    Q_INVOKABLE int nombreTuiles() const { return static_cast<int>(cameras_.Terrain().Nombre()); }

private:
    // Declared before cameras_, so they are destroyed after it and the lambda's targets outlive
    // its holder.
    double x_ = 0, z_ = 0;
    CamerasScene cameras_;
};

static void EnregistrerBanc()
{
    // The factory runs on first use in an engine, which then owns the instance.
    qmlRegisterSingletonType<BancCameras>("TarnisTest.Cameras", 1, 0, "BancCameras",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancCameras; });
}
// Runs the registration when the application object is created, before test QML can import the
// module.
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancCameras.moc"

#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DeplacementVehicules;

// Publishes the vehicle object's transform to the 3D scene: the vehicle node binds its local
// coordinates and heading to these properties. Updated as soon as the mover places the
// vehicle (every accepted fix, a task restore, manual mode).
class PoseVehiculeScene : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fourni par le terminal")
    Q_PROPERTY(double xEst READ xEst NOTIFY poseModifiee)
    Q_PROPERTY(double zNord READ zNord NOTIFY poseModifiee)
    Q_PROPERTY(double cap READ cap NOTIFY poseModifiee)

public:
    // Takes over the mover's pose notification for its lifetime.
    explicit PoseVehiculeScene(DeplacementVehicules& deplacement, QObject* parent = nullptr);
    ~PoseVehiculeScene() override;

    double xEst() const { return xEst_; }
    double zNord() const { return zNord_; }
    double cap() const { return cap_; }

signals:
    void poseModifiee();

private:
    void Actualiser();

    DeplacementVehicules& deplacement_;
    double xEst_ = 0.0;
    double zNord_ = 0.0;
    double cap_ = 0.0;
};

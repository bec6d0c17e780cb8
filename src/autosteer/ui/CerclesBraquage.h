#pragma once
#include "Vector3d.h"

#include <QList>
#include <QObject>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The two turning circles of the tuning panel, recomputed after each frame is drawn while the
// panel asks for them: the circle at the target wheel angle and the one at the measured angle,
// about the vehicle's position and nose direction.
class CerclesBraquage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> pointsCible READ pointsCible NOTIFY cerclesChanged)
    Q_PROPERTY(QList<QVector3D> pointsAngle READ pointsAngle NOTIFY cerclesChanged)
    Q_PROPERTY(bool cibleVisible READ cibleVisible NOTIFY cerclesChanged)
    Q_PROPERTY(bool angleVisible READ angleVisible NOTIFY cerclesChanged)

public:
    explicit CerclesBraquage(QObject* parent = nullptr);
    ~CerclesBraquage() override;

    QList<QVector3D> pointsCible() const { return pointsCible_; }
    QList<QVector3D> pointsAngle() const { return pointsAngle_; }
    bool cibleVisible() const { return cibleVisible_; }
    bool angleVisible() const { return angleVisible_; }

    // One after-drawing pass: the frame loop calls it; tests may too.
    Q_INVOKABLE void Dessiner();

signals:
    void cerclesChanged();

private:
    static QList<QVector3D> VersPoints(const std::vector<Vector3d>& points);

    int rappel_ = -1;
    std::vector<Vector3d> meshCible_;
    std::vector<Vector3d> meshAngle_;
    QList<QVector3D> pointsCible_;
    QList<QVector3D> pointsAngle_;
    bool cibleVisible_ = false;
    bool angleVisible_ = false;
};

#pragma once
#include "ILigneVisee.h"

#include <QList>
#include <QObject>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

// The look-ahead line of the scene, from the vehicle to its look-ahead point: the steering law
// shows and hides it at each fix. The first one created becomes the steering's line.
class LigneVisee : public QObject, public ILigneVisee
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> points READ points NOTIFY ligneChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY ligneChanged)

public:
    explicit LigneVisee(QObject* parent = nullptr);
    ~LigneVisee() override;

    QList<QVector3D> points() const { return points_; }
    bool visible() const { return visible_; }

    void Afficher(const Vector3d& debut, const Vector3d& fin) override;
    void Masquer() override;
    bool Visible() const override { return visible_; }

signals:
    void ligneChanged();

private:
    QList<QVector3D> points_;
    bool visible_ = false;
};

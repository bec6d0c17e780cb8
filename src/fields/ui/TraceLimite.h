#pragma once
#include <QList>
#include <QObject>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

// The boundary trace as the 3D view draws it: the active boundary, or the growing trace while
// recording. Follows the boundaries page once per frame.
class TraceLimite : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> points READ points NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(bool boucle READ boucle NOTIFY changed)

public:
    explicit TraceLimite(QObject* parent = nullptr);
    ~TraceLimite() override;

    QList<QVector3D> points() const { return points_; }
    bool visible() const { return visible_; }
    bool boucle() const { return boucle_; }
    Q_INVOKABLE void Actualiser();

signals:
    void changed();

private:
    QList<QVector3D> points_;
    bool visible_ = false;
    bool boucle_ = false;
    unsigned version_ = ~0u;
    int rappel_ = 0;
};

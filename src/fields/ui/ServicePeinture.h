#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The painting as the screen sees it: the paint button's state and action, the number of
// coverage meshes to draw, and a dump of the cut-off's top view. Follows the vehicle object's
// coverage components at every frame.
class ServicePeinture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool peintureActive READ peintureActive NOTIFY etatChanged)
    // 0: painting on, 1: off (the button's two images).
    Q_PROPERTY(int imageBouton READ imageBouton NOTIFY etatChanged)
    Q_PROPERTY(int nombreMaillages READ nombreMaillages NOTIFY nombreMaillagesChanged)
    Q_PROPERTY(double hectare READ hectare NOTIFY etatChanged)

public:
    explicit ServicePeinture(QObject* parent = nullptr);
    ~ServicePeinture() override;

    bool peintureActive() const { return peintureActive_; }
    int imageBouton() const { return imageBouton_; }
    int nombreMaillages() const { return nombreMaillages_; }
    double hectare() const { return hectare_; }

    // The paint button's click.
    Q_INVOKABLE void modeAutoManuel();
    // Draws the whole top view as the last fix placed it and writes it as PNG.
    Q_INVOKABLE bool enregistrerVueDessus(const QString& chemin);
    Q_INVOKABLE void Actualiser();

signals:
    void etatChanged();
    void nombreMaillagesChanged();

private:
    bool peintureActive_ = false;
    int imageBouton_ = 1;
    int nombreMaillages_ = 0;
    double hectare_ = 0.0;
    int rappel_ = 0;
};

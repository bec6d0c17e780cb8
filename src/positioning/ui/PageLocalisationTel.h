/*
 * Passes six location texts from GeoLocalisationSatTel to QML. The getters convert the live text
 * at each read, and a check once a frame emits the signal they share when one of them has changed.
 */
#pragma once
#include "GeoLocalisationSatTel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The tablet location tab as QML sees it; without a live page it makes its own.
class PageLocalisationTel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textInfo READ textInfo NOTIFY vueChanged)
    Q_PROPERTY(QString textLatitude READ textLatitude NOTIFY vueChanged)
    Q_PROPERTY(QString textLogitude READ textLogitude NOTIFY vueChanged)
    Q_PROPERTY(QString textAltitude READ textAltitude NOTIFY vueChanged)
    Q_PROPERTY(QString txtVitesse READ txtVitesse NOTIFY vueChanged)
    Q_PROPERTY(QString txtCapVrai READ txtCapVrai NOTIFY vueChanged)

public:
    explicit PageLocalisationTel(QObject* parent = nullptr);
    ~PageLocalisationTel() override;

    QString textInfo() const { return Q(Page().textInfo); }
    QString textLatitude() const { return Q(Page().textLatitude); }
    QString textLogitude() const { return Q(Page().textLogitude); }
    QString textAltitude() const { return Q(Page().textAltitude); }
    QString txtVitesse() const { return Q(Page().txtVitesse); }
    QString txtCapVrai() const { return Q(Page().txtCapVrai); }
    // A page test shows the tab itself.
    Q_INVOKABLE void activer(bool actif) { Page().Activer(actif); }

signals:
    void vueChanged();

private:
    static QString Q(const std::string& s) { return QString::fromStdString(s); }
    // Either the owned object or the shared instance must exist here; Rafraichir tests this before
    // it calls.
    GeoLocalisationSatTel& Page() const { return propre_ ? *propre_ : *GeoLocalisationSatTel::Instance(); }
    void Rafraichir();

    // Made only when no instance existed at construction, and freed with this page.
    std::unique_ptr<GeoLocalisationSatTel> propre_;
    // Starts empty, whereas the joined texts contain five line breaks even when all fields are
    // empty, so the first refresh always emits.
    std::string empreinte_;
    int idFrame_ = 0;
};

/*
 * Offers the state of a Calibration to QML as read-only properties with one common signal. The
 * getters read the live view through V, while vue_ serves only to detect a change. The invokable
 * actions go to the Calibration and then refresh, so their effect is announced before they return.
 */
#pragma once
#include "Calibration.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The antenna calibration page as QML sees it; without a live Calibration it makes its own.
class PageCalibration : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool visible READ visible NOTIFY vueChanged)
    Q_PROPERTY(bool btnRetourVisible READ btnRetourVisible NOTIFY vueChanged)
    Q_PROPERTY(bool etape1 READ etape1 NOTIFY vueChanged)
    Q_PROPERTY(bool etape2 READ etape2 NOTIFY vueChanged)
    Q_PROPERTY(bool etape3 READ etape3 NOTIFY vueChanged)
    Q_PROPERTY(bool textTimerVisible READ textTimerVisible NOTIFY vueChanged)
    Q_PROPERTY(QString textTimer READ textTimer NOTIFY vueChanged)
    Q_PROPERTY(QString textInfoQualite READ textInfoQualite NOTIFY vueChanged)
    Q_PROPERTY(int spriteSat READ spriteSat NOTIFY vueChanged)
    Q_PROPERTY(QString texteBouton READ texteBouton NOTIFY vueChanged)

public:
    explicit PageCalibration(QObject* parent = nullptr);
    ~PageCalibration() override;

    bool visible() const { return V().visible; }
    bool btnRetourVisible() const { return V().btnRetourVisible; }
    bool etape1() const { return V().etape1; }
    bool etape2() const { return V().etape2; }
    bool etape3() const { return V().etape3; }
    bool textTimerVisible() const { return V().textTimerVisible; }
    QString textTimer() const { return QString::fromStdString(V().textTimer); }
    QString textInfoQualite() const { return QString::fromStdString(V().textInfoQualite); }
    int spriteSat() const { return V().spriteSat; }
    QString texteBouton() const { return QString::fromStdString(V().texteBouton); }

    Q_INVOKABLE void afficher();
    Q_INVOKABLE void retour();
    Q_INVOKABLE void boutonPrincipal();

signals:
    void vueChanged();

private:
    // Dereferences Instance() unless the page owns a Calibration, so one of the two must exist at
    // each call.
    Calibration& Page() const { return propre_ ? *propre_ : *Calibration::Instance(); }
    const VueCalibration& V() const { return Page().Vue(); }
    void Rafraichir();

    // Filled only by the constructor, when no instance existed; once set, it is used for the
    // page's whole life.
    std::unique_ptr<Calibration> propre_;
    // State at the last signal, not what the getters return.
    VueCalibration vue_;
    int idFrame_ = 0;
};

#pragma once
#include "DateHeureInterface.h"
#include "Routine.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// The date-and-time page: the clock, automatic time and zone, the current zone; setting the
// date and time by hand, switching the automatic modes on, choosing one of six zones. Active
// while its tab is shown: the 1 s refresh runs only then.
class CanvasDateHeure : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actif READ actif WRITE Activer NOTIFY changement)
    Q_PROPERTY(QString txtDateHeureCourante MEMBER txtDateHeureCourante_ NOTIFY changement)
    Q_PROPERTY(QString txtHeureAuto MEMBER txtHeureAuto_ NOTIFY changement)
    Q_PROPERTY(QString txtFuseauAuto MEMBER txtFuseauAuto_ NOTIFY changement)
    Q_PROPERTY(QString txtZoneTimeActuel MEMBER txtZoneTimeActuel_ NOTIFY changement)
    Q_PROPERTY(QString inputJJ MEMBER inputJJ_ NOTIFY changement)
    Q_PROPERTY(QString inputMM MEMBER inputMM_ NOTIFY changement)
    Q_PROPERTY(QString inputAAAA MEMBER inputAAAA_ NOTIFY changement)
    Q_PROPERTY(QString inputHH MEMBER inputHH_ NOTIFY changement)
    Q_PROPERTY(QString inputMin MEMBER inputMin_ NOTIFY changement)
    Q_PROPERTY(QStringList fuseaux MEMBER fuseaux_ NOTIFY changement)
    Q_PROPERTY(int indexFuseau MEMBER indexFuseau_ NOTIFY changement)

public:
    static constexpr const char* NomScene = "CanvasDateHeure";
    static const QStringList TZ;
    // The tablet's local time and internet reachability (tests put their own).
    static std::function<QDateTime()> maintenant;
    static std::function<bool()> internetDisponible;
    static bool InternetParDefaut();

    explicit CanvasDateHeure(QObject* parent = nullptr);
    ~CanvasDateHeure() override;

    void Activer(bool actif);
    Q_INVOKABLE void DefinirDateHeureManuel();
    Q_INVOKABLE void ActiverDateHeureAuto();
    Q_INVOKABLE void DefinirFuseauManuel();
    Q_INVOKABLE void ActiverFuseauAuto();

    bool actif() const { return actif_; }

signals:
    void changement();

private:
    Routine Rafraichir();

    std::unique_ptr<DateHeureInterface> dateHeure_;
    bool actif_ = false;
    GestionnaireRoutines routines_;
    QString txtDateHeureCourante_, txtHeureAuto_, txtFuseauAuto_, txtZoneTimeActuel_;
    QString inputJJ_, inputMM_, inputAAAA_, inputHH_, inputMin_;
    QStringList fuseaux_;
    int indexFuseau_ = 0;
};

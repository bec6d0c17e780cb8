/*
 * Declares a Qt Quick item that QML drives through invokable methods and watches through two
 * read-only properties, which share the single signal etatChange. The page container and the title
 * object are handed in by QML and held in QPointer, so each reads as null once its object is
 * destroyed.
 */
#pragma once
#include "Routine.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The advanced settings host, "CanvasParametresAvance", over the settings host: its page
// container holds "CanvasBoutons" (its button page), "CanvasCan", "CanvasVolantParent" (with
// one child per steering protocol), "CanvasSections", "CanvasPwm" and "CanvasGpio".
class CanvasParametresAvance : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* conteneur MEMBER conteneur_)
    Q_PROPERTY(QObject* titrePage MEMBER titrePage_)
    Q_PROPERTY(QString nomEnfantActif READ NomEnfantActif NOTIFY etatChange)
    Q_PROPERTY(QString protocoleName READ ProtocoleName NOTIFY etatChange)

public:
    static constexpr const char* NomScene = "CanvasParametresAvance";

    explicit CanvasParametresAvance(QQuickItem* parent = nullptr);
    ~CanvasParametresAvance() override;

    Q_INVOKABLE void ActiveMenuOnglet(const QString& nomEnfant);
    Q_INVOKABLE void ActiveCanvasMenuParametresAvance();
    Q_INVOKABLE void DesactiveCanvasMenu();
    Q_INVOKABLE void OnClickBouton(const QString& nomBouton);
    Q_INVOKABLE void OnClickRetour();

    QString NomEnfantActif() const { return nomEnfantActif_; }
    QString ProtocoleName() const { return protocoleName_; }

signals:
    void etatChange();

protected:
    void componentComplete() override;

private:
    Routine Demarrage();
    void Titre(const QString& titre);
    void ActiverPage(QQuickItem* page, bool actif);

    QPointer<QQuickItem> conteneur_;
    QPointer<QObject> titrePage_;
    QString nomEnfantActif_;
    // What protocoleName returns until something else is assigned.
    QString protocoleName_ = QStringLiteral("Aucun véhicule");
    // Declared last, so it is destroyed before the pointers and strings above it, which a routine
    // could still be using.
    GestionnaireRoutines routines_;
};

#pragma once
#include "Routine.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "CanvasParametresAvance.h"

// The settings host, the item named "CanvasParam": its page container's children (the
// settings pages, by name) are shown one at a time. The WiFi, mobile-network, date-and-time
// and volume pages are also activated as objects (their `actif`), which starts and stops
// their polling or volume read. Opened from the start menu, its back button returns there;
// opened from the side menu, it only closes.
class CanvasParametres : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* conteneur MEMBER conteneur_)
    Q_PROPERTY(CanvasParametresAvance* parametresAvance MEMBER parametresAvance_)
    Q_PROPERTY(QQuickItem* transformMenuPrincipal MEMBER transformMenuPrincipal_)
    Q_PROPERTY(QObject* titrePage MEMBER titrePage_)
    Q_PROPERTY(bool RetourMenuPrincipal READ RetourMenuPrincipal WRITE setRetourMenuPrincipal NOTIFY retourChange)

public:
    static constexpr const char* NomScene = "CanvasParam";

    explicit CanvasParametres(QQuickItem* parent = nullptr);
    ~CanvasParametres() override;

    Q_INVOKABLE void ActiveMenuOnglet(const QString& nomEnfant);
    Q_INVOKABLE void ActiveCanvasMenuParametres();
    Q_INVOKABLE void OnClickRetour();
    Q_INVOKABLE void DesactiveCanvas();
    Q_INVOKABLE void DesactiveCanvasMenu();
    // The buttons' actions (bound to the buttons of the same names at the first frame).
    Q_INVOKABLE void OnClickBouton(const QString& nomBouton);

    bool RetourMenuPrincipal() const { return retourMenuPrincipal_; }
    void setRetourMenuPrincipal(bool v);

    static bool EstPageActivable(const QString& nom);

signals:
    void retourChange();

protected:
    void componentComplete() override;

private:
    Routine Demarrage();
    void Titre(const QString& titre);
    void FermerPanneauxMaj();
    void FermerPanneauxGsm();
    QQuickItem* Page(const QString& nom) const;

    QPointer<QQuickItem> conteneur_;
    QPointer<CanvasParametresAvance> parametresAvance_;
    QPointer<QQuickItem> transformMenuPrincipal_;
    QPointer<QObject> titrePage_;
    bool retourMenuPrincipal_ = false;
    GestionnaireRoutines routines_;
};

/*
 * Declares a QML press area that keeps settings, C++ actions and signals around a separate press
 * logic object. The settings are public members that QML and C++ write directly; they reach the
 * logic when PointeurBas runs. The press state stays in the logic, and appuyeChange tells QML to
 * read it again.
 */
#pragma once
// moc cannot parse the coroutine headers this brings in.
#ifndef Q_MOC_RUN
#include "LogiqueBoutonsClick.h"
#endif

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The house press button: a press area whose children draw it. Pages give it actions in C++
// (FonctionAppuiCourt, FonctionAppuiLong, FonctionAppuiContinue, each replacing the previous
// one) or react in QML to appuiCourt(), appuiLong() and appuiContinue().
class BoutonsClick : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool boutonCourt MEMBER boutonCourt)
    Q_PROPERTY(bool boutonLong MEMBER boutonLong)
    Q_PROPERTY(bool boutonContinue MEMBER boutonContinue)
    Q_PROPERTY(PrioriteAppui prioriteAppui MEMBER prioriteAppui)
    Q_PROPERTY(double tempsAppuieLong MEMBER tempsAppuieLong)
    Q_PROPERTY(double tempsAppuieContinue MEMBER tempsAppuieContinue)
    Q_PROPERTY(double tempsActionAppuieContinue MEMBER tempsActionAppuieContinue)
    Q_PROPERTY(bool sonBoutonCourt MEMBER sonBoutonCourt)
    Q_PROPERTY(bool sonBoutonLong MEMBER sonBoutonLong)
    Q_PROPERTY(bool sonBoutonContinue MEMBER sonBoutonContinue)
    Q_PROPERTY(QString shortPressSound MEMBER shortPressSound)
    Q_PROPERTY(QString shortPressSoundActive MEMBER shortPressSoundActive)
    Q_PROPERTY(QString shortPressSoundDesactive MEMBER shortPressSoundDesactive)
    Q_PROPERTY(QString longPressSound MEMBER longPressSound)
    Q_PROPERTY(QString longPressSoundActive MEMBER longPressSoundActive)
    Q_PROPERTY(QString longPressSoundDesactive MEMBER longPressSoundDesactive)
    Q_PROPERTY(QString continuePressSound MEMBER continuePressSound)
    Q_PROPERTY(QString continuePressSoundActive MEMBER continuePressSoundActive)
    Q_PROPERTY(QString continuePressSoundDesactive MEMBER continuePressSoundDesactive)
    Q_PROPERTY(bool appuye READ Appuye NOTIFY appuyeChange)
    Q_PROPERTY(bool isActive READ IsActive NOTIFY appuyeChange)

public:
    // The value is cast straight to the logic's own enum, so the numbers must stay equal to the
    // ones there.
    enum class PrioriteAppui { Aucun = 0, Long = 1, Continue = 2 };
    Q_ENUM(PrioriteAppui)

    explicit BoutonsClick(QQuickItem* parent = nullptr);

    // Each is called after its signal has been handled; an empty one is skipped.
    std::function<void()> FonctionAppuiCourt, FonctionAppuiLong, FonctionAppuiContinue;

    // The settings from here down have no notify signal, so a QML binding that reads one is not
    // refreshed when it changes.
    bool boutonCourt = true;
    bool boutonLong = false;
    bool boutonContinue = false;
    PrioriteAppui prioriteAppui = PrioriteAppui::Aucun;
    double tempsAppuieLong = 0.8;
    double tempsAppuieContinue = 0.8;
    double tempsActionAppuieContinue = 0.3;
    bool sonBoutonCourt = true;
    bool sonBoutonLong = true;
    bool sonBoutonContinue = true;
    // A main sound left empty gets a packaged default when the component completes, and again at
    // the press if it was cleared since; the Active and Desactive ones get none.
    QString shortPressSound, shortPressSoundActive, shortPressSoundDesactive;
    QString longPressSound, longPressSoundActive, longPressSoundDesactive;
    QString continuePressSound, continuePressSoundActive, continuePressSoundDesactive;

    // The press events, as the pointer gives them; tests and code call them too.
    Q_INVOKABLE void PointeurBas();
    // The button may no longer exist when this returns, if a handler destroyed it.
    Q_INVOKABLE void PointeurHaut();
    Q_INVOKABLE void PointeurSorti();

    // Read straight from the logic, so a change there reaches QML bindings only at the next
    // appuyeChange.
    bool Appuye() const { return logique_.EstAppuye(); }
    bool IsActive() const { return logique_.EstActif(); }
    const LogiqueBoutonsClick& Logique() const { return logique_; }

signals:
    void appuiCourt();
    void appuiLong();
    void appuiContinue();
    // Sent once a pointer event has been handled, even when the state came out the same.
    void appuyeChange();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;

private:
    // Must run before the logic receives the press, or the press would use the previous settings.
    void Reglages();

    LogiqueBoutonsClick logique_;
    // True from a mouse press until the pointer leaves, is released or loses the grab. A direct
    // call to PointeurBas does not set it, which is why a lost grab also asks the logic.
    bool dedans_ = false;
};

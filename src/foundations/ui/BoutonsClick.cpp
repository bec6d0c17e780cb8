/*
 * Feeds mouse events to the press logic and hands its results back as signals, C++ actions and
 * sounds. A press first copies the current settings into the logic; the release, an exit from the
 * area or a lost grab is then passed on to it. The callbacks watch the button through a QPointer,
 * since a handler may destroy it.
 */
#include "BoutonsClick.h"

#include "LecteurSons.h"

#include <QMouseEvent>
#include <QPointer>

BoutonsClick::BoutonsClick(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    QPointer<BoutonsClick> moi(this);
    // The C++ action runs last: it may replace itself or destroy this button.
    logique_.surAppuiCourt = [moi] {
        // The copy is taken before the signal, because a handler may replace the action or destroy
        // the button: the action held at this moment is the one that runs, and only if the button
        // survived.
        auto action = moi->FonctionAppuiCourt;
        emit moi->appuiCourt();
        if (moi && action)
            action();
    };
    logique_.surAppuiLong = [moi] {
        auto action = moi->FonctionAppuiLong;
        emit moi->appuiLong();
        if (moi && action)
            action();
    };
    logique_.surAppuiContinue = [moi] {
        auto action = moi->FonctionAppuiContinue;
        emit moi->appuiContinue();
        if (moi && action)
            action();
    };
    logique_.jouerSon = [](const std::string& clip) { LecteurSons::Jouer(clip); };
}

void BoutonsClick::componentComplete()
{
    QQuickItem::componentComplete();
    // Sounds left empty in the scene take the packaged defaults.
    if (shortPressSound.isEmpty())
        shortPressSound = QString::fromUtf8(LogiqueBoutonsClick::SonCourtDefaut);
    if (longPressSound.isEmpty())
        longPressSound = QString::fromUtf8(LogiqueBoutonsClick::SonLongDefaut);
    if (continuePressSound.isEmpty())
        continuePressSound = QString::fromUtf8(LogiqueBoutonsClick::SonCourtDefaut);
}

void BoutonsClick::Reglages()
{
    // Copying at the press lets settings changed from QML or C++ count from the next press on,
    // without any change handler.
    auto& l = logique_;
    l.boutonCourt = boutonCourt;
    l.boutonLong = boutonLong;
    l.boutonContinue = boutonContinue;
    l.prioriteAppui = static_cast<LogiqueBoutonsClick::PrioriteAppui>(prioriteAppui);
    l.tempsAppuieLong = tempsAppuieLong;
    l.tempsAppuieContinue = tempsAppuieContinue;
    l.tempsActionAppuieContinue = tempsActionAppuieContinue;
    l.sonBoutonCourt = sonBoutonCourt;
    l.sonBoutonLong = sonBoutonLong;
    l.sonBoutonContinue = sonBoutonContinue;
    // An empty main sound becomes the default here too, since it can be cleared after the
    // component completes; the other two clips are passed as they are.
    auto clips = [](const QString& d, const QString& a, const QString& x, const char* defaut) {
        return LogiqueBoutonsClick::ClipsAppui{d.isEmpty() ? std::string(defaut) : d.toStdString(), a.toStdString(),
                                               x.toStdString()};
    };
    l.sonsCourt = clips(shortPressSound, shortPressSoundActive, shortPressSoundDesactive,
                        LogiqueBoutonsClick::SonCourtDefaut);
    l.sonsLong = clips(longPressSound, longPressSoundActive, longPressSoundDesactive,
                       LogiqueBoutonsClick::SonLongDefaut);
    l.sonsContinue = clips(continuePressSound, continuePressSoundActive, continuePressSoundDesactive,
                           LogiqueBoutonsClick::SonCourtDefaut);
}

void BoutonsClick::PointeurBas()
{
    Reglages();
    logique_.PointeurBas();
    emit appuyeChange();
}

void BoutonsClick::PointeurHaut()
{
    // The release may run an action that destroys this button, so the signal is sent only if it
    // still exists.
    QPointer<BoutonsClick> moi(this);
    logique_.PointeurHaut();
    if (moi)
        emit appuyeChange();
}

void BoutonsClick::PointeurSorti()
{
    logique_.PointeurSorti();
    emit appuyeChange();
}

void BoutonsClick::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    dedans_ = true;
    PointeurBas();
}

void BoutonsClick::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    // dedans_ falls on the first move outside, so further moves report nothing, and coming back in
    // does not restore the press.
    if (dedans_ && !contains(e->position()))
    {
        dedans_ = false;
        PointeurSorti();
    }
}

void BoutonsClick::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    dedans_ = false;
    PointeurHaut();
}

void BoutonsClick::mouseUngrabEvent()
{
    // Another item took the pointer (a flick began): the press ends without a release.
    if (dedans_ || logique_.EstAppuye())
    {
        // Cleared before the exit is reported, so a later move cannot report it again.
        dedans_ = false;
        PointeurSorti();
    }
}

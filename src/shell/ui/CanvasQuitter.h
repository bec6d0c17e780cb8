#pragma once
#include "CompteurFps.h"
#include "Routine.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class InterfaceUtilitaires;
class MessageAlerteQuestion;

// The settings home page "CanvasQuitter": version, storage, frame rate and the quit button.
// Its frame-rate meter runs every frame, shown or not, and writes Info.fps. Without root mode
// the storage text and the tablet-service buttons are hidden.
class CanvasQuitter : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The buttons of the update, mobile-network, WiFi, date-and-time and volume pages.
    Q_PROPERTY(QList<QObject*> boutonsServices MEMBER boutonsServices_)
    Q_PROPERTY(QObject* textFpsPrincipal MEMBER textFpsPrincipal_)
    Q_PROPERTY(QObject* parentDialogue MEMBER parentDialogue_)

public:
    static constexpr const char* Plateforme = "Linux";

    explicit CanvasQuitter(QQuickItem* parent = nullptr);
    ~CanvasQuitter() override;

    Q_INVOKABLE void OnClickQuitter();
    double FpsLisse() const { return compteur_.Lisse(); }

    // What quitting does; the application's event loop ends with 0 by default.
    static inline std::function<void()> quitter;

protected:
    void componentComplete() override;

private:
    Routine Demarrage();
    Routine Question();
    void ParFrame();

    QList<QObject*> boutonsServices_;
    QPointer<QObject> textFpsPrincipal_, parentDialogue_, txtFps_;
    std::unique_ptr<InterfaceUtilitaires> utilitaires_;
    std::unique_ptr<MessageAlerteQuestion> question_;
    CompteurFps compteur_;
    int parFrame_ = 0;
    bool questionEnCours_ = false;
    GestionnaireRoutines routines_;
};

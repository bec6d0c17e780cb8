/*
 * Declares the QML singleton through which pages show or clear an alert and obtain question or
 * login dialog objects.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class DialogueLogin;
class DialogueQuestion;
class DialogueQuestionLimite;

// The dialogs for pages written in QML, on the panels of "CanvasPrincipal".
class Dialogues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The default parent leaves the constructor callable without arguments, which the QML engine
    // needs to create the singleton itself.
    explicit Dialogues(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void messageAlerteSimple(const QString& titre, const QString& texte);
    Q_INVOKABLE void desactiverAlerte();
    Q_INVOKABLE DialogueQuestion* question(const QString& titre, const QString& texte);
    Q_INVOKABLE DialogueQuestionLimite* questionLimite(const QString& titre, const QString& texte);
    Q_INVOKABLE DialogueLogin* login(const QString& titre, const QString& texte, bool capture);
};

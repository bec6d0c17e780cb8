#pragma once
#include "MessageAlerteQuestionLimite.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The left/right choice for pages written in QML; poll gaucheDroite (0 none, 1 left, 2 right).
class DialogueQuestionLimite : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Dialogues.questionLimite")
    Q_PROPERTY(int gaucheDroite READ GaucheDroite)

public:
    DialogueQuestionLimite(const QString& titre, const QString& texte);
    int GaucheDroite() const { return static_cast<int>(question_.GaucheDroite()); }

private:
    MessageAlerteQuestionLimite question_;
};

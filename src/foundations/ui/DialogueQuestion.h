#pragma once
#include "MessageAlerteQuestion.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A yes/no question for pages written in QML; poll ouiNon.
class DialogueQuestion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Dialogues.question")
    Q_PROPERTY(int ouiNon READ OuiNon)

public:
    DialogueQuestion(const QString& titre, const QString& texte);
    int OuiNon() const { return question_.OuiNon(); }
    Q_INVOKABLE void active() { question_.Active(); }

private:
    MessageAlerteQuestion question_;
};

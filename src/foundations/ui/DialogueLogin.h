#pragma once
#include "MessageAlerteLogin.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The password entry for pages written in QML; poll valide and annulerC, then read
// mdpSaisie once and call effacerMdp.
class DialogueLogin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Dialogues.login")
    Q_PROPERTY(bool valide READ Valide)
    Q_PROPERTY(bool annulerC READ AnnulerC)
    Q_PROPERTY(QString mdpSaisie READ MdpSaisie)

public:
    DialogueLogin(QObject* parent, const QString& titre, const QString& texte, bool capture);
    bool Valide() const { return login_.Valide(); }
    bool AnnulerC() const { return login_.AnnulerC(); }
    QString MdpSaisie() const { return QString::fromStdString(login_.MdpSaisie()); }
    Q_INVOKABLE void effacerMdp() { login_.EffacerMdp(); }

private:
    MessageAlerteLogin login_;
};

#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The engage and disengage sounds of automatic steering, amplified like the press sounds.
class SonActivation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sonActivation MEMBER sonActivation)
    Q_PROPERTY(QString sonDesactivation MEMBER sonDesactivation)
    Q_PROPERTY(bool estActif MEMBER EstActif)

public:
    explicit SonActivation(QObject* parent = nullptr) : QObject(parent) {}

    QString sonActivation, sonDesactivation; // clip names; empty plays nothing
    bool EstActif = false;

    Q_INVOKABLE void Activer();
    Q_INVOKABLE void Desactiver();
    // The activation sound when EstActif, else the deactivation one; EstActif is left as is.
    Q_INVOKABLE void ToggleEtatAvecSon();
};

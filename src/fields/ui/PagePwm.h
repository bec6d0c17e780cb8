#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The PWM page as the screen sees it: the on/off switch, the duty cycle, frequency and pulse
// constant inputs with their validate buttons, over the terminal's PWM output.
class PagePwm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interrupteur READ interrupteur NOTIFY etatChanged)
    Q_PROPERTY(bool actif READ actif NOTIFY etatChanged)
    Q_PROPERTY(QString rapportCyclique READ rapportCyclique NOTIFY etatChanged)
    Q_PROPERTY(QString frequence READ frequence NOTIFY etatChanged)
    Q_PROPERTY(QString impultion READ impultion NOTIFY etatChanged)

public:
    explicit PagePwm(QObject* parent = nullptr);
    ~PagePwm() override;

    bool interrupteur() const { return interrupteur_; }
    bool actif() const { return actif_; }
    QString rapportCyclique() const { return rapportCyclique_; }
    QString frequence() const { return frequence_; }
    QString impultion() const { return impultion_; }

    Q_INVOKABLE void toggleOnOff(bool on);
    Q_INVOKABLE void valider(const QString& rapportCyclique, const QString& frequence);
    Q_INVOKABLE void validerImpulsion(const QString& impultion);
    Q_INVOKABLE void Actualiser();

signals:
    void etatChanged();

private:
    bool interrupteur_ = false;
    bool actif_ = false;
    QString rapportCyclique_, frequence_, impultion_;
    int rappel_ = 0;
};

#pragma once
#include "LogiqueVolume.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class InterfaceUtilitaires;
class ToggleSwitch;

// The volume page "CanvasVolume": a slider (0..1) and a mute switch over the tablet's media
// volume. It asks the tablet for the volume each time the settings host activates it (`actif`).
class CanvasVolume : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actif READ Actif WRITE setActif NOTIFY actifChange)
    Q_PROPERTY(int VOL_MAX READ VolMax WRITE setVolMax)
    Q_PROPERTY(QString libelle READ Libelle NOTIFY etatChange)
    Q_PROPERTY(int dernierVolumeNonNul READ DernierVolumeNonNul NOTIFY etatChange)

public:
    static constexpr const char* NomScene = "CanvasVolume";

    explicit CanvasVolume(QQuickItem* parent = nullptr);
    ~CanvasVolume() override;

    bool Actif() const { return actif_; }
    void setActif(bool actif);
    int VolMax() const { return logique_.VOL_MAX; }
    void setVolMax(int v) { logique_.VOL_MAX = v; }
    QString Libelle() const { return QString::fromStdString(logique_.libelle); }
    int DernierVolumeNonNul() const { return logique_.dernierVolumeNonNul; }

    Q_INVOKABLE void OnVolumeRecu(const QString& texte);

signals:
    void actifChange();
    void etatChange();

private slots:
    void OnSliderChange();
    void OnMuetOn();
    void OnMuetOff();

private:
    void Afficher();
    void Appliquer();

    bool actif_ = false;
    bool lie_ = false;
    LogiqueVolume logique_;
    std::unique_ptr<InterfaceUtilitaires> utilitaires_;
    QPointer<QObject> slider_;
    QPointer<ToggleSwitch> muet_;
};

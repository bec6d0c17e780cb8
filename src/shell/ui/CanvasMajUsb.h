#pragma once
#include "MaJInterface.h"
#include "Routine.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The USB-stick panel of the update page: the installers found on a stick, and the install of
// the one chosen. Its search button becomes the install button at the first row chosen.
class CanvasMajUsb : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList lignes READ lignes NOTIFY lignesChange)
    Q_PROPERTY(int surbrillance MEMBER surbrillance_ NOTIFY changement)
    Q_PROPERTY(QString labelRechercher MEMBER labelRechercher_ NOTIFY changement)
    Q_PROPERTY(bool chargementVisible MEMBER chargement_ NOTIFY changement)

public:
    explicit CanvasMajUsb(QObject* parent = nullptr);
    ~CanvasMajUsb() override;

    // The search button, and later the install button.
    Q_INVOKABLE void BoutonRechercher();
    Q_INVOKABLE void OnClickRechercherUsb();
    Q_INVOKABLE void ClicLigne(int index);
    Q_INVOKABLE void AfficherInfos(const QString& nom);
    Q_INVOKABLE void OnClickAnnuler() { emit fermer(); }

    QStringList lignes() const { return lignes_; }

signals:
    void changement();
    void lignesChange();
    void fermer();

private:
    Routine Installer();

    std::unique_ptr<MaJInterface> maj_;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id installation_ = 0;
    QStringList lignes_;
    int surbrillance_ = -1;
    std::optional<QString> nomUsbSelect_;
    bool modeInstallation_ = false, chargement_ = false;
    QString labelRechercher_ = QStringLiteral("Rechercher");
};

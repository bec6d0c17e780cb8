/*
 * Declares the QML-facing state of the older-versions panel. Most properties share the signal
 * changement, while the rows have lignesChange of their own, so that a new title or highlight does
 * not make QML rebuild the list. Work that waits is done by routines owned by routines_.
 */
#pragma once
#include "EntreesVersions.h"
#include "MaJInterface.h"
#include "Routine.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include "CanvasChargement.h"

// The older-versions panel of the update page: the newest stable versions (and betas on
// demand) of the update list, the chosen one's description, and its download.
class CanvasAncienneVersions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actif READ actif WRITE Activer NOTIFY changement)
    Q_PROPERTY(bool toggleBeta READ toggleBeta WRITE OnToggleBetaChanged NOTIFY changement)
    // One map per row: texte (child 0), label, beta; rebuilt rows only.
    Q_PROPERTY(QVariantList lignes READ lignes NOTIFY lignesChange)
    Q_PROPERTY(int surbrillance MEMBER surbrillance_ NOTIFY changement)
    Q_PROPERTY(QString textTitre MEMBER textTitre_ NOTIFY changement)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changement)
    Q_PROPERTY(bool chargementVisible MEMBER chargement_ NOTIFY changement)
    Q_PROPERTY(CanvasChargement* canvasChargement MEMBER canvasChargement_)

public:
    // Callbacks are registered and removed under this name, and the download is given the same one
    // to answer to.
    static constexpr const char* NomScene = "CanvasAncienneVersions";

    explicit CanvasAncienneVersions(QObject* parent = nullptr);
    ~CanvasAncienneVersions() override;

    void Activer(bool actif);
    void OnToggleBetaChanged(bool etat);
    Q_INVOKABLE void ClicLigne(int index);
    Q_INVOKABLE void OnClickInstaller();
    void progressCallback(const std::string& t);
    void resultCallback(const std::string& t);

    bool actif() const { return actif_; }
    bool toggleBeta() const { return beta_; }
    QVariantList lignes() const;

signals:
    void changement();
    void lignesChange();

private:
    Routine RoutineListe();
    Routine Installation();

    // May be null; Installation() tests it before starting a download.
    std::unique_ptr<MaJInterface> maj_;
    bool actif_ = false, beta_ = false, chargement_ = false;
    GestionnaireRoutines routines_;
    // Id of the latest list routine, kept so that a reload can stop it; 0 until one is started.
    GestionnaireRoutines::Id liste_ = 0;
    std::vector<EntreesVersions::VersionEntry> entrees_;
    // Row index into entrees_, or -1 when no row is highlighted.
    int surbrillance_ = -1;
    std::optional<InfoApk> infoApkSelect_;
    QString textTitre_, description_;
    // Becomes null by itself when QML destroys the dialog, so each use tests it first.
    QPointer<CanvasChargement> canvasChargement_;
};

#pragma once
#include "InfoApk.h"
#include "MaJInterface.h"
#include "Routine.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include "CanvasChargement.h"

// The update page: the installed version and, on a rooted tablet, a poll of the update list
// every second (never two requests in flight) offering the newest stable version for download.
// Its child "Canvas" holds the USB-stick panel (child 0) and the older-versions panel (child 1).
class CanvasMaj : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textInfo MEMBER textInfo_ NOTIFY changement)
    Q_PROPERTY(QString textVersion MEMBER textVersion_ NOTIFY changement)
    Q_PROPERTY(bool boutonMajVisible MEMBER boutonMaj_ NOTIFY changement)
    Q_PROPERTY(QQuickItem* canvasPanneaux MEMBER canvasPanneaux_)
    Q_PROPERTY(CanvasChargement* canvasChargement MEMBER canvasChargement_)

public:
    static constexpr const char* NomScene = "CanvasMaj";
    // One download at a time, whichever page started it: taken at the press, given back by the
    // result (an error code included) or, when the plug-in falls silent, after the time-out.
    static inline bool telechargementEnCours = false;
    // Real seconds without a progress or result text before the download counts as lost.
    static constexpr double DelaiTelechargement = 120.0;
    static constexpr const char* MessageDelaiTelechargement =
        "Le téléchargement ne répond plus. Vous pouvez le relancer.";
    // Takes the lock; false while another download runs.
    static bool PrendreTelechargement();
    // A progress text: the download is alive, its time-out starts again.
    static void SigneTelechargement();
    // Ends when the download taken last ends; when it falls silent first, releases the lock and
    // runs perdu (the page's message).
    static Routine SurveillerTelechargement(std::function<void()> perdu);
    // The progress dialog given by the scene, else the one registered as "CanvasChargement".
    static CanvasChargement* Dialogue(CanvasChargement* donne);

    explicit CanvasMaj(QObject* parent = nullptr);
    ~CanvasMaj() override;

    Q_INVOKABLE void Afficher();
    Q_INVOKABLE void Cacher();
    Q_INVOKABLE void DemarrageTelechargement();
    Q_INVOKABLE void OnClickAncienneVersions();
    Q_INVOKABLE void OnClickInstallationUsb();
    void progressCallback(const std::string& t);
    void resultCallback(const std::string& t);

    bool EnPoll() const { return routines_.EnCours(poll_); }

signals:
    void changement();

private:
    Routine Poll();
    void OnListe(const std::optional<QString>& reponse);
    void OuvrirPanneau(int index);

    std::unique_ptr<MaJInterface> maj_;
    bool modeRoot_ = false;
    bool nouvelleVersion_ = false;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id poll_ = 0;
    int generationPoll_ = 0;
    QString textInfo_, textVersion_;
    bool boutonMaj_ = false;
    QPointer<QQuickItem> canvasPanneaux_;
    QPointer<CanvasChargement> canvasChargement_;
    static inline double signeTelechargement_ = 0.0; // real time of the last sign of life
    static inline unsigned generationTelechargement_ = 0;
};

/*
 * Declares the object QML binds to, with two notification signals that split the properties by
 * cost. lignesChange covers the two row lists, which are cached here so that they can be compared;
 * changement covers everything else, read from the canvases on demand. Invokables carry user
 * actions inward, and results come back through the signals rather than as return values. Notifier
 * and Actualiser form the private path between a canvas change and those signals.
 */
#pragma once
#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The vehicles and implements menu as QML sees it: both tabs' rows, details, toggles and
// buttons over CanvasVehiculesEtOutils, CanvasVehicule and CanvasOutils. One lives with the page.
class PageVehiculesEtOutils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool visible READ visible NOTIFY changement)
    Q_PROPERTY(QString onglet READ onglet NOTIFY changement)
    Q_PROPERTY(QColor couleurOngletVehicules READ couleurOngletVehicules NOTIFY changement)
    Q_PROPERTY(QColor couleurOngletOutils READ couleurOngletOutils NOTIFY changement)
    Q_PROPERTY(bool boutonOngletVehicules READ boutonOngletVehicules NOTIFY changement)
    Q_PROPERTY(bool boutonOngletOutils READ boutonOngletOutils NOTIFY changement)

    // One map per row: marque, modele, image. Changes only when the rows are rebuilt, so that
    // a tap keeps the list where it is.
    Q_PROPERTY(QVariantList vehicules READ vehicules NOTIFY lignesChange)
    // Rows highlighted and marked "ACTIF", -1 for none.
    Q_PROPERTY(int surbrillanceVehicule READ surbrillanceVehicule NOTIFY changement)
    Q_PROPERTY(int ligneActiveVehicule READ ligneActiveVehicule NOTIFY changement)
    Q_PROPERTY(QString textMarque READ textMarque NOTIFY changement)
    Q_PROPERTY(QString textModele READ textModele NOTIFY changement)
    Q_PROPERTY(QString textProtocole READ textProtocole NOTIFY changement)
    Q_PROPERTY(QString imageVehicule READ imageVehicule NOTIFY changement)
    Q_PROPERTY(bool calibrationVisible READ calibrationVisible NOTIFY changement)
    Q_PROPERTY(bool modificationVehicule READ modificationVehicule NOTIFY changement)
    Q_PROPERTY(bool engagementExterne READ engagementExterne NOTIFY changement)
    Q_PROPERTY(bool modesVisibles READ modesVisibles NOTIFY changement)
    Q_PROPERTY(bool engagerDesengager READ engagerDesengager NOTIFY changement)
    Q_PROPERTY(bool engagerSeulement READ engagerSeulement NOTIFY changement)

    // One map per row: nom, protocole, nbSection, image.
    Q_PROPERTY(QVariantList outils READ outils NOTIFY lignesChange)
    Q_PROPERTY(int surbrillanceOutil READ surbrillanceOutil NOTIFY changement)
    Q_PROPERTY(int ligneActiveOutil READ ligneActiveOutil NOTIFY changement)
    // Details texts in panel order: nom, type, marque, modèle, largeur, largeur travail,
    // tronçons, chevauchement, protocole, anticipations.
    Q_PROPERTY(QStringList detailsOutil READ detailsOutil NOTIFY changement)
    Q_PROPERTY(QString imageOutil READ imageOutil NOTIFY changement)
    Q_PROPERTY(bool modificationOutil READ modificationOutil NOTIFY changement)
    Q_PROPERTY(bool peintureAvecAutoguidage READ peintureAvecAutoguidage NOTIFY changement)

public:
    // Hooks the page to the canvases' static callbacks and loads the rows, so the canvases' state
    // can be older than the page and is shown as found.
    explicit PageVehiculesEtOutils(QObject* parent = nullptr);
    // Unhooks the callbacks set by the constructor; the canvases keep their state for the next
    // page.
    ~PageVehiculesEtOutils() override;

    // Menu level actions, forwarded to CanvasVehiculesEtOutils.
    Q_INVOKABLE void activeCanvasVehicules();
    Q_INVOKABLE void activeCanvasOutils();
    Q_INVOKABLE void activeMenuOnglet(const QString& nom);
    Q_INVOKABLE void desactiveCanvas();

    // The position counts from 0 in the order of vehicules, which follows
    // CanvasVehicule::Lignes(); a view that sorts or filters the rows has to map it back first.
    Q_INVOKABLE void clicLigneVehicule(int position);
    Q_INVOKABLE void ajoutVehicule();
    Q_INVOKABLE void validerVehicule();
    Q_INVOKABLE void supprimerVehicule();
    Q_INVOKABLE void calibration();
    Q_INVOKABLE void modifierVehicule();
    Q_INVOKABLE void raccourciVehicule(int bouton);
    Q_INVOKABLE void toggleEngagementExterne(bool on);
    Q_INVOKABLE void toggleEngagerDesengager(bool on);
    Q_INVOKABLE void toggleEngagerSeulement(bool on);

    // Same convention as clicLigneVehicule, over the rows of outils.
    Q_INVOKABLE void clicLigneOutil(int position);
    Q_INVOKABLE void nouvelOutil();
    Q_INVOKABLE void validerOutil();
    Q_INVOKABLE void supprimerOutil();
    Q_INVOKABLE void modifierOutil();
    Q_INVOKABLE void raccourciOutil(int bouton);
    Q_INVOKABLE void togglePeintureAvecAutoguidage(bool on);

    bool visible() const;
    QString onglet() const;
    QColor couleurOngletVehicules() const;
    QColor couleurOngletOutils() const;
    bool boutonOngletVehicules() const;
    bool boutonOngletOutils() const;
    // Returns the rows of the last Actualiser, not those the canvas holds at this instant. The
    // copy is cheap, as Qt lists share their data until one is modified.
    QVariantList vehicules() const { return vehicules_; }
    int surbrillanceVehicule() const;
    int ligneActiveVehicule() const;
    QString textMarque() const;
    QString textModele() const;
    QString textProtocole() const;
    QString imageVehicule() const;
    bool calibrationVisible() const;
    bool modificationVehicule() const;
    bool engagementExterne() const;
    bool modesVisibles() const;
    bool engagerDesengager() const;
    bool engagerSeulement() const;
    QVariantList outils() const { return outils_; }
    int surbrillanceOutil() const;
    int ligneActiveOutil() const;
    QStringList detailsOutil() const;
    QString imageOutil() const;
    bool modificationOutil() const;
    bool peintureAvecAutoguidage() const;

signals:
    // Carries no detail of what changed: each binding on a property it notifies is evaluated
    // again.
    void changement();
    // Emitted before changement in the same pass, and only when a row's content, the number of
    // rows or their order differs.
    void lignesChange();

private:
    // The entry point for canvas changes: it can be called many times in a row, for one Actualiser
    // later.
    void Notifier();
    // Does the work immediately; called directly only by the constructor, and otherwise through
    // Notifier's timer.
    void Actualiser();
    // True from the first change until the queued pass starts, not until it ends.
    bool notificationPrevue_ = false;
    // The rows last published, kept as the reference for the next comparison.
    QVariantList vehicules_, outils_;
};

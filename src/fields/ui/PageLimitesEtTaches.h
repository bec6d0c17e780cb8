/*
 * Gives QML one object to bind to for the whole container, whichever tab is in front. The
 * properties share a single notify signal, so any change makes the screen reread everything it has
 * bound. Values are not cached: getters go through pages_ at each call, and clicks travel the same
 * way through the invokable methods. The dialog's name is the one property the screen can write.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The declaration is enough for a pointer member, which keeps the page classes out of the files
// that include this header.
class PagesChamps;

// The boundaries-and-tasks container with its two tabs (boundaries with the recording, tasks
// with the add-or-rename dialog) as the screen sees them.
class PageLimitesEtTaches : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    // "CanvasLimites" or "CanvasGestionTaches".
    Q_PROPERTY(QString onglet READ onglet NOTIFY changed)

    // Boundaries tab: rows (surface, cote, image, surbrillance, actif) and the recording.
    Q_PROPERTY(QVariantList lignesLimites READ lignesLimites NOTIFY changed)
    Q_PROPERTY(QString imageLimite READ imageLimite NOTIFY changed)
    Q_PROPERTY(bool enregistrement READ enregistrement NOTIFY changed)
    Q_PROPERTY(bool playPause READ playPause NOTIFY changed)
    Q_PROPERTY(bool coteDroite READ coteDroite NOTIFY changed)
    Q_PROPERTY(QString textSurface READ textSurface NOTIFY changed)
    Q_PROPERTY(bool panneauSurface READ panneauSurface NOTIFY changed)

    // Tasks tab: rows (nom, date, image, surbrillance, actif), the panel and the dialog.
    Q_PROPERTY(QVariantList lignesTaches READ lignesTaches NOTIFY changed)
    Q_PROPERTY(QString textNomTache READ textNomTache NOTIFY changed)
    Q_PROPERTY(QString textDebutTache READ textDebutTache NOTIFY changed)
    Q_PROPERTY(QString textTempsTotalTache READ textTempsTotalTache NOTIFY changed)
    Q_PROPERTY(QString textSurfaceTotalTache READ textSurfaceTotalTache NOTIFY changed)
    Q_PROPERTY(QString textSurfaceTravaille READ textSurfaceTravaille NOTIFY changed)
    Q_PROPERTY(QString textPourcentageTravail READ textPourcentageTravail NOTIFY changed)
    Q_PROPERTY(QString imageChamp READ imageChamp NOTIFY changed)
    Q_PROPERTY(bool dialogueVisible READ dialogueVisible NOTIFY changed)
    Q_PROPERTY(bool dialogueModifier READ dialogueModifier NOTIFY changed)
    Q_PROPERTY(QString inputFieldNom READ inputFieldNom WRITE setInputFieldNom NOTIFY changed)

public:
    // Subscribes to the page objects, so changes made elsewhere also reach the screen.
    explicit PageLimitesEtTaches(QObject* parent = nullptr);
    ~PageLimitesEtTaches() override;

    bool visible() const;
    QString onglet() const;
    // Returns a freshly built list at each read. A view bound to it therefore receives a whole new
    // model after each changed(), not a row-by-row update.
    QVariantList lignesLimites() const;
    QString imageLimite() const;
    bool enregistrement() const;
    bool playPause() const;
    bool coteDroite() const;
    QString textSurface() const;
    bool panneauSurface() const;
    QVariantList lignesTaches() const;
    QString textNomTache() const;
    QString textDebutTache() const;
    QString textTempsTotalTache() const;
    QString textSurfaceTotalTache() const;
    QString textSurfaceTravaille() const;
    QString textPourcentageTravail() const;
    QString imageChamp() const;
    bool dialogueVisible() const;
    bool dialogueModifier() const;
    QString inputFieldNom() const;
    // Does nothing when the text is unchanged; otherwise it stores the name and emits changed().
    void setInputFieldNom(const QString& nom);

    // Container.
    Q_INVOKABLE void ActiveMenuOnglet(const QString& nomEnfant);
    Q_INVOKABLE void ActiveCanvasLimites();
    Q_INVOKABLE void ActiveCanvasTaches();
    Q_INVOKABLE void DesactiveCanvas();

    // Boundaries.
    Q_INVOKABLE void OnClickAjoutLimite();
    Q_INVOKABLE void OnClickPlayPause();
    Q_INVOKABLE void OnClickLimiteDroite();
    Q_INVOKABLE void OnClickLimiteGauche();
    Q_INVOKABLE void OnClickAnnukler();
    Q_INVOKABLE void OnClickStop();
    Q_INVOKABLE void OnClickChargerLimite();
    Q_INVOKABLE void OnClickSupprimerLimite();
    Q_INVOKABLE void OnClickDesactiverLimite();
    Q_INVOKABLE void OnClickRetour();
    // The index is a position in lignesLimites, counted from 0.
    Q_INVOKABLE void appuyerLimite(int index);

    // Tasks.
    Q_INVOKABLE void OnValiderClick();
    Q_INVOKABLE void OnSupprimerTravail();
    Q_INVOKABLE void OnClickModifierTache();
    Q_INVOKABLE void OnNouveauTravailClick();
    Q_INVOKABLE void OnEcraserTravail(bool fermeture);
    Q_INVOKABLE void NouvelleTache();
    // The index is a position in lignesTaches, counted from 0.
    Q_INVOKABLE void appuyerTache(int index);
    Q_INVOKABLE void OnValider();
    // Closes over the dialog's object, not the boundaries page reached by OnClickRetour(). QML
    // tells the two apart by the capital L.
    Q_INVOKABLE void OnCLickRetour();

signals:
    void changed();

private:
    // Common end of the four subscriptions: raises revision_, then emits changed().
    void Changement();
    // Not owned. It is set from a reference in the constructor, so the methods use it without a
    // null test.
    PagesChamps* pages_ = nullptr;
    // Becomes part of the picture addresses, so that a file rewritten under the same name is
    // loaded again.
    int revision_ = 0;
    // Subscription identifiers in the order limites, taches, ajoutTache, container. The destructor
    // relies on this order.
    int abonnements_[4] = {};
};

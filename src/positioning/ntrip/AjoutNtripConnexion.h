#pragma once
#include "Minuterie.h"
#include "Ntrip.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

class ParamNtrip;

// The profile editor: checks the caster host, fixes the network's port, fetches the
// caster's mount points, and adds or modifies a profile. Edits go to a working copy: the
// stored and active profiles change only on validation.
class AjoutNtripConnexion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ParamNtrip")
    Q_PROPERTY(bool visible READ visible NOTIFY changement)
    Q_PROPERTY(bool modeModification READ modeModification NOTIFY changement)
    Q_PROPERTY(QString textErreur READ textErreur NOTIFY changement)
    // Each input is rewritten only when its own value is set here, so that a status or list
    // update never overwrites what the user is typing in another input.
    Q_PROPERTY(QString inputUrl READ inputUrl NOTIFY urlChange)
    Q_PROPERTY(QString inputPort READ inputPort NOTIFY portChange)
    Q_PROPERTY(QString inputUtilisateur READ inputUtilisateur NOTIFY utilisateurChange)
    Q_PROPERTY(QString inputPointDeMontage READ inputPointDeMontage NOTIFY pointDeMontageChange)
    Q_PROPERTY(bool motDePasseVide READ motDePasseVide NOTIFY changement)
    Q_PROPERTY(bool portInteractif READ portInteractif NOTIFY changement)
    Q_PROPERTY(bool champsInteractifs READ champsInteractifs NOTIFY changement)
    Q_PROPERTY(bool pointDeMontageInteractif READ pointDeMontageInteractif NOTIFY changement)
    Q_PROPERTY(bool listeVisible READ listeVisible NOTIFY changement)
    Q_PROPERTY(QStringList pointsDeMontage READ pointsDeMontage NOTIFY changement)
    Q_PROPERTY(int ligneSurbrillance READ ligneSurbrillance NOTIFY changement)

public:
    AjoutNtripConnexion(ParamNtrip& page, Minuterie& minuterie, QObject* parent = nullptr);

    // Editor shown for a new profile.
    Q_INVOKABLE void Afficher();
    // Editor shown on a stored profile (a copy of it is edited).
    void ModifNtrip(const std::shared_ptr<Ntrip>& profil);

    Q_INVOKABLE void OnInputValueChangedUrl(const QString& texte);
    Q_INVOKABLE void OnInputValueChangedPort(const QString& texte);
    Q_INVOKABLE void OnInputValueChangedUtilisateur(const QString& texte);
    Q_INVOKABLE void OnInputValueChangedMotDePasse(const QString& texte);
    Q_INVOKABLE void OnInputValueChangedointDeMontage(const QString& texte);
    Q_INVOKABLE void Valider();
    Q_INVOKABLE void OnClickValider();
    Q_INVOKABLE void OnClickValiderModifNtrip();
    Q_INVOKABLE void OnClickRetour();
    // A mount-point row press.
    Q_INVOKABLE void ClicPointDeMontage(int ligne);

    void RecupListeMountpoints(const Ntrip& profil);
    void AfficherPointsDeMontage(const QByteArray& table);
    void Interactable(bool actif);
    void DefinirPointDeMontage(const QString& nom);

    const Ntrip& ntrip() const { return ntrip_; }

    bool visible() const { return visible_; }
    bool modeModification() const { return modification_; }
    QString textErreur() const { return textErreur_; }
    QString inputUrl() const { return inputUrl_; }
    QString inputPort() const { return inputPort_; }
    QString inputUtilisateur() const { return inputUtilisateur_; }
    QString inputPointDeMontage() const { return inputPointDeMontage_; }
    bool motDePasseVide() const { return motDePasseVide_; }
    bool portInteractif() const { return portInteractif_; }
    bool champsInteractifs() const { return champsInteractifs_; }
    bool pointDeMontageInteractif() const { return pointDeMontageInteractif_; }
    bool listeVisible() const { return listeVisible_; }
    QStringList pointsDeMontage() const { return points_; }
    int ligneSurbrillance() const { return ligne_; }

signals:
    void changement();
    void urlChange();
    void portChange();
    void utilisateurChange();
    void pointDeMontageChange();
    // The password input only ever shows dots and is never filled from here: it empties itself.
    void viderMotDePasse();

private:
    void Statut(const QString& texte);
    void Vider();

    ParamNtrip& page_;
    Minuterie& minuterie_;
    Ntrip ntrip_;
    std::shared_ptr<Ntrip> original_; // the profile being modified
    bool visible_ = false;
    bool modification_ = false;
    QString textErreur_;
    QString inputUrl_, inputPort_, inputUtilisateur_, inputPointDeMontage_;
    bool motDePasseVide_ = true;
    bool portInteractif_ = false;
    bool champsInteractifs_ = false;
    bool pointDeMontageInteractif_ = false;
    bool listeVisible_ = false;
    QStringList points_;
    int ligne_ = -1;
    // Raised by "Retour": a fetch still running from a closed editor reports nowhere.
    unsigned seance_ = 0;
    // Each typed character of the address or port starts a fetch; only the latest one speaks.
    unsigned recuperation_ = 0;
};

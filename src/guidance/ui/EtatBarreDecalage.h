#pragma once
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

// The lightbar as the screen sees it: follows the class-level lightbar state at every frame
// and runs the spacing dialog.
class EtatBarreDecalage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString texte READ texte NOTIFY affichageChanged)
    Q_PROPERTY(QList<bool> flechesDroite READ flechesDroite NOTIFY affichageChanged)
    Q_PROPERTY(QList<bool> flechesGauche READ flechesGauche NOTIFY affichageChanged)
    Q_PROPERTY(bool couleurDefinie READ couleurDefinie NOTIFY affichageChanged)
    Q_PROPERTY(QColor couleurFleche READ couleurFleche NOTIFY affichageChanged)
    Q_PROPERTY(bool filtre READ filtre WRITE setFiltre NOTIFY filtreChanged)
    Q_PROPERTY(int espacement READ espacement NOTIFY espacementChanged)
    Q_PROPERTY(bool dialogueVisible READ dialogueVisible NOTIFY dialogueChanged)
    Q_PROPERTY(QString texteAlerte READ texteAlerte NOTIFY dialogueChanged)

public:
    explicit EtatBarreDecalage(QObject* parent = nullptr);
    ~EtatBarreDecalage() override;

    QString texte() const;
    QList<bool> flechesDroite() const;
    QList<bool> flechesGauche() const;
    bool couleurDefinie() const;
    QColor couleurFleche() const;
    bool filtre() const;
    void setFiltre(bool actif);
    int espacement() const;
    bool dialogueVisible() const { return dialogueVisible_; }
    QString texteAlerte() const { return texteAlerte_; }

    // Spacing dialog: open, typed text, confirm, cancel.
    Q_INVOKABLE void ChangementEspacement();
    Q_INVOKABLE void OnValueChanged(const QString& valeur);
    Q_INVOKABLE void Valider();
    Q_INVOKABLE void Annuler();
    // Refreshes from the class-level state now (the frame loop does it every frame).
    Q_INVOKABLE void Actualiser();

    static inline const QString texteRefus =
        QStringLiteral("L'espacement doit être un nombre entier de centimètres supérieur à 0.");

signals:
    void affichageChanged();
    void filtreChanged();
    void espacementChanged();
    void dialogueChanged();

private:
    int rappel_ = -1;
    std::uint64_t revision_ = 0;
    bool dialogueVisible_ = false;
    QString texteAlerte_;
};

#pragma once
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class PagesChamps;

// The fields page and its add-or-edit dialog as the screen sees them. Works on the scene's
// field pages (or on its own when there are none, as in a page test).
class PageChamps : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY changed)
    // One map per row: nom, surface, image, surbrillance, actif.
    Q_PROPERTY(QVariantList lignes READ lignes NOTIFY changed)
    Q_PROPERTY(QString textNom READ textNom NOTIFY changed)
    Q_PROPERTY(QString textSurface READ textSurface NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(QString textNomChamp READ textNomChamp NOTIFY changed)
    Q_PROPERTY(bool dialogueVisible READ dialogueVisible NOTIFY changed)
    Q_PROPERTY(bool modifier READ modifier NOTIFY changed)
    Q_PROPERTY(QString inputNom READ inputNom WRITE setInputNom NOTIFY changed)

public:
    explicit PageChamps(QObject* parent = nullptr);
    ~PageChamps() override;

    bool visible() const;
    void setVisible(bool v);
    QVariantList lignes() const;
    QString textNom() const;
    QString textSurface() const;
    QString image() const;
    QString textNomChamp() const;
    bool dialogueVisible() const;
    bool modifier() const;
    QString inputNom() const;
    void setInputNom(const QString& nom);

    // The start menu's Load: shows the page and rebuilds it.
    Q_INVOKABLE void Initialisation();
    // The start menu's New: the dialog for a new field.
    Q_INVOKABLE void NouveauChamp();
    Q_INVOKABLE void appuyer(int index);
    Q_INVOKABLE void OnValiderCklick();
    Q_INVOKABLE void OnModifierChamp();
    Q_INVOKABLE void AffCanvasAjouterChamp();
    Q_INVOKABLE void supprimer();
    Q_INVOKABLE void OnClickRetour(bool valide);
    Q_INVOKABLE void Valider();
    Q_INVOKABLE void Retour(bool valide);
    Q_INVOKABLE void OnClickDate();
    Q_INVOKABLE void OnClickHeure();

signals:
    void changed();

private:
    PagesChamps& Pages() const;
    PagesChamps* pages_ = nullptr;
    int revision_ = 0;
    int abonnements_[2] = {};
};

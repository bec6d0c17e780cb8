/*
 * Gives QML the raw data rows, the command field and the gyroscope texts. The rows come from
 * textes_, the copy made by Rafraichir, while the counts, switches and command are read from the
 * live page. Opening, leaving, pausing and filtering refresh at once; envoiCmds and afficherGyro
 * leave that to the next frame.
 */
#pragma once
#include "CanvasDonnees.h"
#include "ScrollViewGyro.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The raw data page and its gyroscope read-out as QML sees them. The page's rows are a fixed
// set of 50 items; only their texts and visibility change. Without a live page it makes its own.
class PageDonnees : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actif READ actif NOTIFY vueChanged)
    Q_PROPERTY(QStringList textes READ textes NOTIFY vueChanged)
    Q_PROPERTY(int nombreLignes READ nombreLignes CONSTANT)
    Q_PROPERTY(int nombreActives READ nombreActives NOTIFY vueChanged)
    Q_PROPERTY(bool autoScroll READ autoScroll NOTIFY vueChanged)
    Q_PROPERTY(bool onOffNmea READ onOffNmea NOTIFY vueChanged)
    Q_PROPERTY(int defilements READ defilements NOTIFY vueChanged)
    Q_PROPERTY(QString inputFieldCommande READ inputFieldCommande WRITE setInputFieldCommande NOTIFY vueChanged)
    Q_PROPERTY(QStringList textesGyro READ textesGyro NOTIFY gyroChanged)

public:
    explicit PageDonnees(QObject* parent = nullptr);
    ~PageDonnees() override;

    bool actif() const { return Page().Actif(); }
    QStringList textes() const { return textes_; }
    int nombreLignes() const { return int(DonneesBrutes::maxItems); }
    int nombreActives() const { return int(Page().liste.NombreActives()); }
    bool autoScroll() const { return Page().liste.AutoScroll(); }
    bool onOffNmea() const { return Page().liste.OnOffNmea(); }
    int defilements() const { return int(Page().defilements); }
    QString inputFieldCommande() const { return QString::fromStdString(Page().inputFieldCommande); }
    // Writes straight to the page and emits nothing itself; bindings are told at the next
    // vueChanged.
    void setInputFieldCommande(const QString& t) { Page().inputFieldCommande = t.toStdString(); }
    QStringList textesGyro() const;

    Q_INVOKABLE void ouvrir()
    {
        Page().Activer(true);
        Rafraichir();
    }
    Q_INVOKABLE void quitter()
    {
        Page().Quitter();
        Rafraichir();
    }
    Q_INVOKABLE void onPause()
    {
        Page().OnPause();
        Rafraichir();
    }
    Q_INVOKABLE void filtreNmea(bool montrer);
    Q_INVOKABLE void envoiCmds() { Page().EnvoiCmds(); }
    Q_INVOKABLE void afficherGyro(bool visible);

signals:
    void vueChanged();
    void gyroChanged();

private:
    // Needs an owned or a live shared page at each call, as the pointer is dereferenced untested.
    CanvasDonnees& Page() const { return propre_ ? *propre_ : *CanvasDonnees::Instance(); }
    void Rafraichir();

    std::unique_ptr<CanvasDonnees> propre_;
    ScrollViewGyro gyro_;
    // textes_ is in display order, with an empty string for an inactive row. gyroTextes_ only
    // remembers the last announced texts, since textesGyro builds a new list.
    QStringList textes_, gyroTextes_;
    // All bits set, so the first refresh sees a different number and copies the rows even when the
    // page is still at version 0.
    std::uint64_t version_ = ~0ull;
    int idFrame_ = 0;
};

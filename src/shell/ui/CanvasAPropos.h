#pragma once
#include "Credits.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The about page: the name and version, and one row per credit (logo and description). The
// credits are rebuilt from the packaged pictures of `resourcesFolder`, keeping the scene's
// descriptions by name.
class CanvasAPropos : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actif READ actif WRITE Activer NOTIFY changement)
    Q_PROPERTY(bool autoLoadFromResources MEMBER autoLoad_)
    Q_PROPERTY(QString resourcesFolder MEMBER dossier_)
    // Scene entries: maps of name, description, sprite.
    Q_PROPERTY(QVariantList listeCredits READ listeCredits WRITE DefinirListeCredits)
    // Shown rows: maps of name, description, sprite (a URL).
    Q_PROPERTY(QVariantList lignes READ lignes NOTIFY changement)
    Q_PROPERTY(QString textNomVersion MEMBER textNomVersion_ NOTIFY changement)

public:
    static constexpr const char* NomScene = "CanvasAPropos";

    explicit CanvasAPropos(QObject* parent = nullptr);
    ~CanvasAPropos() override;

    void Activer(bool actif);
    // The appearance page's button.
    Q_INVOKABLE void Ouvrir() { emit ouvrir(); }

    bool actif() const { return actif_; }
    QVariantList listeCredits() const;
    void DefinirListeCredits(const QVariantList& l);
    QVariantList lignes() const;

signals:
    void changement();
    void ouvrir();

private:
    std::vector<Credits::Image> Images() const;

    bool actif_ = false, autoLoad_ = true;
    QString dossier_ = QStringLiteral("Credits");
    std::vector<CreditEntry> credits_;
    std::vector<CreditEntry> lignes_;
    QString textNomVersion_;
};

/*
 * Keeps two credit lists: the full one, set by the scene and possibly rebuilt from packaged
 * pictures, and the shown one, filled on opening and emptied on closing. Activer drives the switch
 * and signals it once the rows and version text are ready. The object is registered with the scene
 * for its whole lifetime.
 */
#include "CanvasAPropos.h"

#include "InfoVersions.h"
#include "Scene.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

CanvasAPropos::CanvasAPropos(QObject* parent) : QObject(parent) { Scene::Enregistrer(NomScene, this); }
CanvasAPropos::~CanvasAPropos() { Scene::Retirer(this); }

std::vector<Credits::Image> CanvasAPropos::Images() const
{
    std::vector<Credits::Image> images;
    const QDir dossier(QStringLiteral(":/") + dossier_);
    // Sorting by name fixes the order of the pictures. Prefixing "qrc" to a path like
    // ":/Credits/a.b.svg" gives the URL form that QML loads, and completeBaseName keeps "a.b" as
    // the name.
    for (const QFileInfo& f : dossier.entryInfoList({QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files,
                                                    QDir::Name))
        images.push_back({f.completeBaseName().toStdString(), ("qrc" + f.absoluteFilePath()).toStdString()});
    return images;
}

void CanvasAPropos::Activer(bool actif)
{
    // Setting the same state again neither rebuilds the credits nor emits the signal.
    if (actif == actif_)
        return;
    actif_ = actif;
    lignes_.clear();
    if (actif)
    {
        if (autoLoad_)
            Credits::Reconstruire(credits_, Images());
        // The rows are a copy, so writing listeCredits while the page is open does not change them
        // until it is reopened.
        lignes_ = credits_;
        textNomVersion_ = QStringLiteral("Tarnis ") + InfoVersions::VersionApplication();
    }
    emit changement();
}

QVariantList CanvasAPropos::listeCredits() const
{
    QVariantList l;
    for (const auto& c : credits_)
        l.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(c.name)},
                             {QStringLiteral("description"), QString::fromStdString(c.description)},
                             {QStringLiteral("sprite"), QString::fromStdString(c.sprite)}});
    return l;
}

void CanvasAPropos::DefinirListeCredits(const QVariantList& l)
{
    // The new list replaces the old one; a key missing from a map becomes an empty string.
    credits_.clear();
    for (const QVariant& v : l)
    {
        const QVariantMap m = v.toMap();
        credits_.push_back({m.value(QStringLiteral("name")).toString().toStdString(),
                            m.value(QStringLiteral("description")).toString().toStdString(),
                            m.value(QStringLiteral("sprite")).toString().toStdString()});
    }
}

QVariantList CanvasAPropos::lignes() const
{
    QVariantList l;
    for (const auto& c : lignes_)
        l.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(c.name)},
                             {QStringLiteral("description"), QString::fromStdString(c.description)},
                             {QStringLiteral("sprite"), QString::fromStdString(c.sprite)}});
    return l;
}

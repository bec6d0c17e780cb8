/*
 * Walks the live object tree to find controls by object name, and writes their visibility and
 * text. The lookups share one child listing that merges visual and QObject children, and give null
 * or an empty list for a null object. The writers use item calls or named properties, so a label
 * needs no particular C++ class.
 */
#include "ArbreScene.h"

#include "BoutonsClick.h"

#include <QQuickItem>

namespace
{
QList<QObject*> Enfants(QObject* parent)
{
    // A visual child can have another QObject parent, and a plain QObject child is not visual, so
    // both lists are read; the contains test keeps a child found in both from appearing twice.
    QList<QObject*> enfants;
    if (auto* item = qobject_cast<QQuickItem*>(parent))
        for (QQuickItem* e : item->childItems())
            enfants.append(e);
    for (QObject* e : parent->children())
        if (!enfants.contains(e))
            enfants.append(e);
    return enfants;
}

QObject* Chercher(QObject* racine, const QString& nom)
{
    // All direct children are tested before any descent, so a near match wins over a deeper one;
    // after that the first subtree holding the name wins.
    for (QObject* e : Enfants(racine))
        if (e->objectName() == nom)
            return e;
    for (QObject* e : Enfants(racine))
        if (QObject* trouve = Chercher(e, nom))
            return trouve;
    return nullptr;
}
} // namespace

QList<QObject*> ArbreScene::EnfantsNommes(QObject* parent, const QString& nom)
{
    QList<QObject*> r;
    if (!parent)
        return r;
    for (QObject* e : Enfants(parent))
        if (e->objectName() == nom)
            r.append(e);
    return r;
}

QObject* ArbreScene::DernierEnfantNomme(QObject* parent, const QString& nom)
{
    auto r = EnfantsNommes(parent, nom);
    return r.isEmpty() ? nullptr : r.last();
}

QObject* ArbreScene::PremierEnfant(QObject* objet)
{
    if (!objet)
        return nullptr;
    auto enfants = Enfants(objet);
    return enfants.isEmpty() ? nullptr : enfants.first();
}

QObject* ArbreScene::Controle(QObject* panneau, const QString& nom) { return panneau ? Chercher(panneau, nom) : nullptr; }

BoutonsClick* ArbreScene::Bouton(QObject* panneau, const QString& nom)
{
    return qobject_cast<BoutonsClick*>(Controle(panneau, nom));
}

void ArbreScene::Activer(QObject* objet, bool actif)
{
    if (auto* item = qobject_cast<QQuickItem*>(objet))
        item->setVisible(actif);
    else if (objet)
        objet->setProperty("visible", actif);
}

bool ArbreScene::EcrireTexte(QObject* label, const QString& texte)
{
    // setProperty would create a dynamic property on an object that declares no text, so the
    // declaration is checked first.
    if (!label || label->metaObject()->indexOfProperty("text") < 0)
        return false;
    return label->setProperty("text", texte);
}

bool ArbreScene::EcrireTexteRiche(QObject* label, const QString& texte)
{
    if (!label)
        return false;
    // Text.RichText (1) and Text.StyledText (4) ignore plain line breaks.
    int format = label->property("textFormat").isValid() ? label->property("textFormat").toInt() : 0;
    if (format == 1 || format == 4)
    {
        QString t = texte;
        // The two-character line end is replaced first; otherwise its carriage return would stay
        // in the text.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        return EcrireTexte(label, t);
    }
    return EcrireTexte(label, texte);
}

/*
 * Shows a dialog with a title, a message and a progress value, and updates it from numbers or from
 * raw progress messages. Raw text is parsed first and then takes the same path as a direct
 * SetProgress call. The last message is kept apart from the label, so it can still be read after
 * the dialog is hidden.
 */
#include "CanvasChargement.h"

#include "ArbreScene.h"
#include "ProgressionChargement.h"
#include "Scene.h"

#include <QLocale>

#include <algorithm>

CanvasChargement::~CanvasChargement()
{
    // The entry is removed only while it still points at this object, so another dialog registered
    // under the same name stays reachable.
    if (!nomScene_.empty() && Scene::Trouver(nomScene_) == this)
        Scene::Retirer(nomScene_);
}

void CanvasChargement::componentComplete()
{
    QQuickItem::componentComplete();
    if (!objectName().isEmpty())
    {
        nomScene_ = objectName().toStdString();
        Scene::Enregistrer(nomScene_, this);
    }
}

void CanvasChargement::DefinirLastMessage(const QString& m)
{
    lastMessage_ = m;
    emit lastMessageChange();
}

void CanvasChargement::Afficher(const QString& titre, const QString& message)
{
    ArbreScene::Activer(this, true);
    ArbreScene::EcrireTexteRiche(textTitre, titre);
    ArbreScene::EcrireTexteRiche(textMessage, message);
    DefinirLastMessage(message);
    if (slider)
        slider->setProperty("value", 0.0);
}

void CanvasChargement::SetProgress(double ratio, const QString& message)
{
    if (slider)
        slider->setProperty("value", std::clamp(ratio, 0.0, 1.0));
    // An empty message moves the slider alone and keeps the text shown before.
    if (!message.isEmpty() && textMessage)
    {
        ArbreScene::EcrireTexteRiche(textMessage, message);
        DefinirLastMessage(message);
    }
}

void CanvasChargement::SetProgressFromMessage(const QString& message)
{
    // The ratio is read with the locale's decimal separator; a separator longer than one character
    // falls back to the point.
    QString point = QLocale().decimalPoint();
    auto p = ProgressionChargement::Lire(message.toStdString(), point.size() == 1 ? point.at(0).toLatin1() : '.');
    // A message that does not parse leaves the dialog as it is.
    if (p)
        SetProgress(p->ratio, QString::fromStdString(p->ligne));
}

void CanvasChargement::SetResultFromMessage(const QString& message)
{
    QString texte = QString::fromStdString(ProgressionChargement::MessageResultat(message.toStdString()));
    // Stored here as well, because SetProgress skips an empty text or a missing label.
    DefinirLastMessage(texte);
    SetProgress(1.0, texte);
    Masquer();
}

void CanvasChargement::Masquer() { ArbreScene::Activer(this, false); }

/*
 * Records the driver's answer to the safety message. Each button sets both flags and then signals,
 * so a listener sees a complete answer.
 */
#include "MessageSecurite.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"

MessageSecurite::MessageSecurite(QQuickItem* parent) : QQuickItem(parent) {}

void MessageSecurite::componentComplete()
{
    QQuickItem::componentComplete();
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnValider")))
        b->FonctionAppuiCourt = [this] { Valider(); };
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnRefuser")))
        b->FonctionAppuiCourt = [this] { Refuser(); };
}

void MessageSecurite::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Qt also reports this when a hidden parent reappears. Hiding keeps the answer, which the
    // start menu relies on: it hides the message before reading Reponse().
    if (change == ItemVisibleHasChanged && value.boolValue)
    {
        reponse_ = false;
        aRepondu_ = false;
        emit reponseChange();
    }
}

void MessageSecurite::Valider()
{
    reponse_ = true;
    aRepondu_ = true;
    emit reponseChange();
}

void MessageSecurite::Refuser()
{
    reponse_ = false;
    aRepondu_ = true;
    emit reponseChange();
}

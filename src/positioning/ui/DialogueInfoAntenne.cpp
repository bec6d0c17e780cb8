/*
 * Puts a CanvasInfoAntenne dialog within reach of QML. User actions are forwarded to it, then its
 * displayed text is copied into texte_, the copy QML reads. The same copy step runs once per
 * frame, so text that changes between two actions reaches the page too.
 */
#include "DialogueInfoAntenne.h"

#include "BoucleFrame.h"
#include "CanvasInfoAntenne.h"
#include "CanvasPortSerie.h"

DialogueInfoAntenne::DialogueInfoAntenne(QObject* parent)
    : QObject(parent), dialogue_(std::make_unique<CanvasInfoAntenne>(CanvasPortSerie::Instance()))
{
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Rafraichir(); });
}

// The frame callback captures this, so it is withdrawn before dialogue_ is destroyed.
DialogueInfoAntenne::~DialogueInfoAntenne() { BoucleFrame::Retirer(idFrame_); }

bool DialogueInfoAntenne::actualiserActif() const { return dialogue_->ActualiserActif(); }

void DialogueInfoAntenne::Rafraichir()
{
    if (dialogue_->TexteAffiche() == texte_)
        return;
    texte_ = dialogue_->TexteAffiche();
    emit textInfosChanged();
}

void DialogueInfoAntenne::afficher()
{
    dialogue_->Afficher();
    if (!visible_)
    {
        visible_ = true;
        emit visibleChanged();
    }
    Rafraichir();
}

void DialogueInfoAntenne::masquer()
{
    dialogue_->Masquer();
    if (visible_)
    {
        visible_ = false;
        emit visibleChanged();
    }
    Rafraichir();
}

void DialogueInfoAntenne::actualiser()
{
    dialogue_->Actualiser();
    Rafraichir();
}

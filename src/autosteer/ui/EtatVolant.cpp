/*
 * Keeps a copy of the steering host's state for the screen and signals only when a compared value
 * differs. Actualiser runs at creation, after each drawn frame and right after a press. The host
 * is looked up on every use and may be missing.
 */
#include "EtatVolant.h"

#include "AutoGuidage.h"
#include "BoucleFrame.h"
#include "CanvasVolant.h"
#include "SonActivation.h"

EtatVolant::EtatVolant(QObject* parent) : QObject(parent)
{
    rappel_ = BoucleFrame::AjouterApresDessin([this] { Actualiser(); });
    Actualiser();
}

EtatVolant::~EtatVolant()
{
    BoucleFrame::Retirer(rappel_);
    // The sounds are taken off the host only if this object still holds one, so an instance that
    // set none does not silence another's.
    if (CanvasVolant* h = CanvasVolant::Principal(); h && son_)
    {
        h->sonActivation = nullptr;
        h->sonDesactivation = nullptr;
    }
}

void EtatVolant::setSonActivation(SonActivation* son)
{
    son_ = son;
    if (CanvasVolant* h = CanvasVolant::Principal())
    {
        // The host's functions keep the bare pointer, so the sound object must outlive them or be
        // replaced here first; null removes both.
        h->sonActivation = son ? std::function<void()>([son] { son->Activer(); }) : nullptr;
        h->sonDesactivation = son ? std::function<void()>([son] { son->Desactiver(); }) : nullptr;
    }
    emit etatChanged();
}

void EtatVolant::Actualiser()
{
    const CanvasVolant* h = CanvasVolant::Principal();
    // Without a host the button is hidden, white and on image 0.
    const int image = h ? h->imageBtnEngagement : 0;
    const auto c = h ? h->couleurBtnEngagement : CanvasVolant::Blanc;
    const QColor couleur = QColor::fromRgbF(c.r, c.g, c.b, c.a);
    const bool visible = h ? h->btnEngagementVisible : false;
    const bool panneau = h ? h->panneauReglagesVisible : false;
    const bool engage = AutoGuidage::Autoguidage;
    const QString nom = h ? QString::fromStdString(h->NomPageActive()) : QString();
    if (image != image_ || couleur != couleur_ || visible != visible_ || panneau != panneau_ || engage != engage_ ||
        nom != nomPage_)
    {
        image_ = image;
        couleur_ = couleur;
        visible_ = visible;
        panneau_ = panneau;
        engage_ = engage;
        nomPage_ = nom;
        emit etatChanged();
    }
}

void EtatVolant::appuiCourt()
{
    if (CanvasVolant* h = CanvasVolant::Principal())
        h->AppuiCourtBtnEngagement();
    // Shows the effect of the press at once instead of after the next frame.
    Actualiser();
}

void EtatVolant::appuiLong()
{
    if (CanvasVolant* h = CanvasVolant::Principal())
        h->AfficherParametrePID();
    Actualiser();
}

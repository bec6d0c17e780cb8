/*
 * Copies the coverage components' paint state into cached fields and signals only when a value
 * differs, so the screen's bindings are not re-evaluated at every frame. The constructor registers
 * the frame callback and fills the fields at once. The destructor must withdraw it, since the
 * callback holds a bare pointer to this object.
 */
#include "ServicePeinture.h"

#include "BoucleFrame.h"
#include "ComposantsCouverture.h"
#include "ImageVueDessus.h"
#include "Info.h"

ServicePeinture::ServicePeinture(QObject* parent) : QObject(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
    Actualiser();
}

ServicePeinture::~ServicePeinture() { BoucleFrame::Retirer(rappel_); }

void ServicePeinture::Actualiser()
{
    const ComposantsCouverture* c = ComposantsCouverture::Principal();
    const bool actif = c != nullptr && c->peinture.PeintureActive();
    const int image = c != nullptr ? c->peinture.ImageBouton() : 1;
    const int n = c != nullptr ? static_cast<int>(c->peinture.ListeMeshs().size()) : 0;
    const double ha = Info::hectare;
    if (actif != peintureActive_ || image != imageBouton_ || ha != hectare_)
    {
        peintureActive_ = actif;
        imageBouton_ = image;
        hectare_ = ha;
        emit etatChanged();
    }
    if (n != nombreMaillages_)
    {
        nombreMaillages_ = n;
        emit nombreMaillagesChanged();
    }
}

void ServicePeinture::modeAutoManuel()
{
    if (ComposantsCouverture* c = ComposantsCouverture::Principal())
        c->peinture.ModeAutoManuel();
    // Refreshes at once, so the button shows its new state without waiting for the next frame.
    Actualiser();
}

bool ServicePeinture::enregistrerVueDessus(const QString& chemin)
{
    ComposantsCouverture* c = ComposantsCouverture::Principal();
    if (c == nullptr)
        return false;
    auto& coupure = c->coupureAutomatique;
    // The flag is set for this one snapshot and cleared again before the view is saved.
    coupure.ImageComplete(true);
    coupure.SnapShot();
    coupure.ImageComplete(false);
    return ImageVueDessus::Enregistrer(coupure.Vue(), chemin);
}

/*
 * Compares the live calibration view with vue_, the copy last announced, each frame and after each
 * action, and emits vueChanged only on a difference.
 */
#include "PageCalibration.h"

#include "BoucleFrame.h"

namespace
{
// Each field shown to QML must be compared here; one left out could change without a signal.
bool Egales(const VueCalibration& a, const VueCalibration& b)
{
    return a.visible == b.visible && a.btnRetourVisible == b.btnRetourVisible && a.etape1 == b.etape1 &&
           a.etape2 == b.etape2 && a.etape3 == b.etape3 && a.textTimerVisible == b.textTimerVisible &&
           a.textTimer == b.textTimer && a.textInfoQualite == b.textInfoQualite && a.spriteSat == b.spriteSat &&
           a.texteBouton == b.texteBouton;
}
} // namespace

PageCalibration::PageCalibration(QObject* parent) : QObject(parent)
{
    if (!Calibration::Instance())
        propre_ = std::make_unique<Calibration>();
    vue_ = V();
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Rafraichir(); });
}

PageCalibration::~PageCalibration()
{
    // The frame callback captures this, so it must be removed before the object goes.
    BoucleFrame::Retirer(idFrame_);
}

void PageCalibration::Rafraichir()
{
    if (!propre_ && !Calibration::Instance())
        return;
    if (Egales(V(), vue_))
        return;
    vue_ = V();
    emit vueChanged();
}

void PageCalibration::afficher()
{
    Page().Afficher();
    Rafraichir();
}
void PageCalibration::retour()
{
    Page().OnRetourClick();
    Rafraichir();
}
void PageCalibration::boutonPrincipal()
{
    Page().OnBoutonPrincipal();
    Rafraichir();
}

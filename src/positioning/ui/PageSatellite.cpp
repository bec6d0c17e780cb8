/*
 * Watches the receiver page once a frame and emits one signal when a remembered value differs. The
 * write counter ecritures stands for most of the view; the attitude and position texts and the
 * state of CanvasSatellite are compared by value. Most actions refresh straight away, while
 * questionModeManuel, affCanvasNtrip and affCanvasDonnees leave it to the next frame.
 */
#include "PageSatellite.h"

#include "BoucleFrame.h"

PageSatellite::PageSatellite(QObject* parent) : QObject(parent)
{
    if (!CanvasSatellite::Instance())
        propre_ = std::make_unique<CanvasSatellite>();
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Rafraichir(); });
}

PageSatellite::~PageSatellite()
{
    BoucleFrame::Retirer(idFrame_);
}

CanvasSatellite& PageSatellite::Page() const
{
    return propre_ ? *propre_ : *CanvasSatellite::Instance();
}

bool PageSatellite::canvasActif() const
{
    return Page().CanvasActif();
}

QString PageSatellite::nomEnfant() const
{
    const auto& n = CanvasSatellite::NomEnfant();
    return n ? QString::fromStdString(*n) : QString();
}

void PageSatellite::Rafraichir()
{
    // Page() would dereference a null pointer if the shared canvas had gone while this page
    // remains.
    if (!propre_ && !CanvasSatellite::Instance())
        return;
    const auto& v = Vue();
    const std::string attitude = v.textPitchImg + v.textRollImg;
    const std::string nom = CanvasSatellite::NomEnfant().value_or("");
    // One difference is enough to go on. A property whose change touches none of these values
    // would not be announced, so a new one needs a counter increment or a comparison here.
    if (v.ecritures == ecritures_ && attitude == attitude_ && v.textPosVe == posVe_ && nom == nomEnfant_ &&
        CanvasSatellite::SlidersVisibles() == sliders_ && Page().CanvasActif() == canvas_ &&
        CanvasSatellite::BoutonSelectionne() == bouton_)
        return;
    // Remembered before the signal: a handler may call an action that enters Rafraichir again, and
    // old values would make it emit once more.
    ecritures_ = v.ecritures;
    attitude_ = attitude;
    posVe_ = v.textPosVe;
    nomEnfant_ = nom;
    sliders_ = CanvasSatellite::SlidersVisibles();
    canvas_ = Page().CanvasActif();
    bouton_ = CanvasSatellite::BoutonSelectionne();
    emit vueChanged();
}

// Actions refresh at once, so the page does not wait a frame to show their result.
void PageSatellite::afficher()
{
    Page().Afficher();
    Rafraichir();
}
void PageSatellite::retour()
{
    Page().DesactiveCanvas(CanvasSatellite::NomEnfant().value_or(""));
    Rafraichir();
}
void PageSatellite::questionModeManuel()
{
    Page().QuestionModeManuel();
}
void PageSatellite::modePortSerie()
{
    CanvasSatellite::ModePortSerie();
    Rafraichir();
}
void PageSatellite::modeAntenneUsb()
{
    CanvasSatellite::ModeAntenneUsb();
    Rafraichir();
}
void PageSatellite::modeAntenneTel()
{
    CanvasSatellite::ModeAntenneTel();
    Rafraichir();
}
void PageSatellite::affCanvasNtrip()
{
    Page().AffCanvasNtrip();
}
void PageSatellite::affCanvasDonnees()
{
    Page().AffCanvasDonnees();
}
void PageSatellite::modeVolant(bool etat)
{
    CanvasSatellite::ModeVolant(etat);
    Rafraichir();
}
void PageSatellite::infosTest()
{
    Page().InfosTest();
    Rafraichir();
}

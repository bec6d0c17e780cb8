/*
 * Blends the off and on colours by the slider value and writes the result to each image's "color"
 * property. The blend is applied once at completion, then again through EffetTransition at each
 * animation step.
 */
#include "ToggleSwitchColorChange.h"

#include "CouleurRvba.h"

namespace
{
CouleurRvba Rvba(const QColor& c) { return {c.redF(), c.greenF(), c.blueF(), c.alphaF()}; }

void Colorer(QQuickItem* image, const QColor& off, const QColor& on, double k)
{
    CouleurRvba c = CouleurRvba::Melanger(Rvba(off), Rvba(on), k);
    image->setProperty("color", QColor::fromRgbF(float(c.r), float(c.v), float(c.b), float(c.a)));
}
} // namespace

void ToggleSwitchColorChange::componentComplete()
{
    ToggleSwitch::componentComplete();
    // Presence is recorded once: an image assigned after completion is not coloured. The later
    // pointer tests cover an image destroyed in the meantime.
    backgroundExiste_ = backgroundImage != nullptr;
    handleExiste_ = handleImage != nullptr;
    AppliquerCouleurs();
}

void ToggleSwitchColorChange::AppliquerCouleurs()
{
    double k = SliderValue();
    if (recolorBackground && backgroundExiste_ && backgroundImage)
        Colorer(backgroundImage, backgroundColorOff, backgroundColorOn, k);
    if (recolorHandle && handleExiste_ && handleImage)
        Colorer(handleImage, handleColorOff, handleColorOn, k);
}

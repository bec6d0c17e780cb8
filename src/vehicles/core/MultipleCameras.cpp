/*
 * Each frame advances the 2D/3D camera transition, then applies two-finger gestures, then single
 * touches that show or hide the bottom menu, and lastly the menu's idle timer. The transition and
 * the gestures write the same camera, so a gesture made during a transition is overwritten on the
 * next frame. Interface queries go through optional hooks.
 */
#include "MultipleCameras.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float RadiansParDegre = std::numbers::pi_v<float> / 180.0f;

double Longueur(double x, double y) { return std::sqrt(x * x + y * y); }
} // namespace

MultipleCameras::MultipleCameras() = default;

void MultipleCameras::Frame(const std::vector<Toucher>& touches, double dtFrame, double maintenant)
{
    // The sign of vitesseAnimation gives the direction: time runs up towards pos3D and down
    // towards pos2D, and stops at either end.
    if (vitesseAnimation != 0.0)
    {
        tempsAnimation = std::clamp(tempsAnimation + vitesseAnimation * dtFrame, 0.0, DureeAnimation);
        const float t = static_cast<float>(tempsAnimation / DureeAnimation);
        auto m = [t](float a, float b) { return a + (b - a) * t; };
        camera = {m(pos2D.x, pos3D.x), m(pos2D.y, pos3D.y), m(pos2D.z, pos3D.z), m(pos2D.tangage, pos3D.tangage)};
        if (tempsAnimation <= 0.0 || tempsAnimation >= DureeAnimation)
            vitesseAnimation = 0.0;
    }
    ZoomPincement(touches, dtFrame);
    TestAppuie(touches, maintenant);
    TestMenuLat();
    // Each frame with one finger down restarts the delay, and disarming makes the hiding happen
    // once per touch.
    if (minuterieArmee && maintenant - derniereTouche >= DelaiMenuBas)
    {
        minuterieArmee = false;
        AnimationStart(false);
    }
}

void MultipleCameras::ZoomPincement(const std::vector<Toucher>& touches, double dtFrame)
{
    if (touches.size() != 2 || (joystickTenu && joystickTenu()))
        return;
    const Toucher& t0 = touches[0];
    const Toucher& t1 = touches[1];
    const double c = Longueur(t0.x - t1.x, t0.y - t1.y);
    // Subtracting each finger's movement gives the previous spacing: 100 now against 80 before is
    // +20, a zoom in. Below, h is the cosine between the two movements: 1 when parallel, -1 when
    // opposite.
    const double a = Longueur((t0.x - t0.dx) - (t1.x - t1.dx), (t0.y - t0.dy) - (t1.y - t1.dy));
    const double n0 = Longueur(t0.dx, t0.dy), n1 = Longueur(t1.dx, t1.dy);
    // A finger that did not move has no direction.
    const double h = (n0 > 0.0 && n1 > 0.0) ? (t0.dx / n0) * (t1.dx / n1) + (t0.dy / n0) * (t1.dy / n1) : 0.0;
    const double l = std::clamp((n0 + n1) / 2.0, FacteurMin, FacteurMax);
    if (std::fabs(c - a) > SeuilPincement && h <= SeuilAlignement)
        Zoom(static_cast<float>((c - a) * l * dtFrame));
    else if (h > SeuilAlignement)
    {
        // The pan vector is in the camera's axes; the camera keeps its height.
        const float vx = static_cast<float>(-(t0.dx + t1.dx) / 2.0 * l * dtFrame);
        const float vz = static_cast<float>(-(t0.dy + t1.dy) / 2.0 * l * dtFrame);
        camera.x += vx;
        camera.z += vz * std::cos(camera.tangage * RadiansParDegre);
    }
    recentrageVisible = true;
}

void MultipleCameras::Zoom(float s)
{
    const float p = camera.tangage * RadiansParDegre;
    const float y = camera.y - std::sin(p) * s;
    // A step that would leave the height range is dropped whole, not clamped, so the camera does
    // not slide forward at the limit. At 30° pitch, s = 2 lowers it by 1 and advances it by 1.73.
    if (!(y > HauteurMin && y < HauteurMax))
        return;
    camera.y = y;
    camera.z += std::cos(p) * s;
}

void MultipleCameras::TestAppuie(const std::vector<Toucher>& touches, double maintenant)
{
    if (touches.size() != 1)
        return;
    derniereTouche = maintenant;
    minuterieArmee = true;
    const Toucher& t = touches[0];
    if (!t.debut)
        return;
    const std::vector<std::string> elements = elementsSous ? elementsSous(t.x, t.y) : std::vector<std::string>{};
    for (const std::string& e : elements)
        if (std::find(ElementsMasquantMenu.begin(), ElementsMasquantMenu.end(), e) != ElementsMasquantMenu.end())
        {
            AnimationStart(false);
            return;
        }
    // The tile toggles the menu only when no interface element lies under the finger; without the
    // elementsSous hook the list counts as empty.
    if (elements.empty() && objetTouche && objetTouche(t.x, t.y) == NomTuile)
        AnimationStart();
}

void MultipleCameras::TestMenuLat()
{
    if (!enfantsMenuLat)
        return;
    const std::vector<bool> enfants = enfantsMenuLat();
    // Without a hook or children, actifMenuLat keeps its last value.
    if (enfants.empty())
        return;
    actifMenuLat = std::find(enfants.begin(), enfants.end(), true) != enfants.end();
}

void MultipleCameras::AnimationStart(std::optional<bool> afficher)
{
    // No argument means toggle; asking for the current state leaves derniereAnimationMenu
    // untouched.
    const bool montrer = afficher ? *afficher : !animationMenuBasAfficher;
    if (montrer == animationMenuBasAfficher)
        return;
    derniereAnimationMenu = montrer ? -1 : 1;
    animationMenuBasAfficher = montrer;
}

void MultipleCameras::SwitchCam()
{
    is3D = !is3D;
    if (is3D)
    {
        // Recentring stops a transition without moving its clock, which may still stand at the far
        // end; it is then rewound. A switch made midway keeps the clock and reverses from there.
        if (tempsAnimation >= DureeAnimation)
            tempsAnimation = 0.0;
        vitesseAnimation = 1.0;
    }
    else
    {
        if (tempsAnimation <= 0.0)
            tempsAnimation = DureeAnimation;
        vitesseAnimation = -1.0;
    }
}

void MultipleCameras::OnClickRecentrage()
{
    // Left running, the transition would overwrite the recentred camera on the next frame.
    vitesseAnimation = 0.0;
    camera = is3D ? pos3D : pos2D;
    recentrageVisible = false;
}

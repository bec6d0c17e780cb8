#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The main camera's local pose under the vehicle (x right, y up, z forward, metres; pitch in
// degrees, positive looking down), single precision as the scene's transforms.
struct PoseCamera
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float tangage = 0.0f;
    bool operator==(const PoseCamera&) const = default;
};

// The main view's camera and bottom menu: 2D/3D switch with its animation, pinch zoom,
// two-finger pan, recentring, and taps that show or hide the bottom menu, which also hides
// after 10 s without touch. Plain logic: the window feeds touches and hit tests each frame.
class MultipleCameras
{
public:
    static constexpr PoseCamera pos3D{0.0f, 16.02f, -28.79f, 20.0f};
    static constexpr PoseCamera pos2D{0.0f, 30.0f, 0.0f, 90.0f};
    // A zoom must leave the camera strictly between these heights, metres.
    static constexpr float HauteurMin = 12.0f, HauteurMax = 100.0f;
    static constexpr double FacteurMin = 0.5, FacteurMax = 5.0;
    static constexpr double SeuilPincement = 0.1;
    static constexpr double SeuilAlignement = 0.9;
    static constexpr double DelaiMenuBas = 10.0;
    // Length of the 2D/3D camera animation, seconds.
    static constexpr double DureeAnimation = 1.0;
    static constexpr const char* NomTuile = "PlanePrefeb(Clone)";
    // Elements whose touch hides the bottom menu.
    static constexpr std::array<const char*, 4> ElementsMasquantMenu{"ButtonPeinture", "btnPeinture", "ButtonVolant",
                                                                     "VariableJoystick"};

    // One finger this frame, in pixels with y up; movement since the previous frame.
    struct Toucher
    {
        int id = 0;
        double x = 0, y = 0, dx = 0, dy = 0;
        bool debut = false; // the touch began this frame
    };

    MultipleCameras();

    // One frame: the camera animation, then pinch or pan, taps and the lower side menu.
    void Frame(const std::vector<Toucher>& touches, double dtFrame, double maintenant);
    void ZoomPincement(const std::vector<Toucher>& touches, double dtFrame);
    void TestAppuie(const std::vector<Toucher>& touches, double maintenant);
    void TestMenuLat();

    void SwitchCam();
    void OnClickRecentrage();
    void Zoom(float zoomSpeed);
    // Shows (true), hides (false) or toggles (none) the bottom menu.
    void AnimationStart(std::optional<bool> afficher = std::nullopt);

    // Slots of the window; empty ones find nothing.
    std::function<bool()> joystickTenu;
    std::function<std::vector<std::string>(double x, double y)> elementsSous;
    std::function<std::string(double x, double y)> objetTouche;
    std::function<std::vector<bool>()> enfantsMenuLat;

    PoseCamera Camera() const { return camera; }
    bool Is3D() const { return is3D; }
    bool MenuBasAffiche() const { return animationMenuBasAfficher; }
    bool RecentrageVisible() const { return recentrageVisible; }
    bool MenuLatVisible() const { return actifMenuLat; }
    // What the switch shows: the mode it switches to.
    const char* TexteBouton() const { return is3D ? "2D" : "3D"; }
    int Sprite() const { return is3D ? 0 : 1; }
    // Camera animation: time in 0..DureeAnimation (0 = 2D, end = 3D) and speed (0: stopped).
    double TempsAnimation() const { return tempsAnimation; }
    double VitesseAnimation() const { return vitesseAnimation; }
    // Bottom-menu animation plays: +1 forward (hide), -1 backward (show), 0 none yet.
    int DerniereAnimationMenu() const { return derniereAnimationMenu; }

    PoseCamera camera = pos3D;

private:
    bool animationMenuBasAfficher = true;
    bool is3D = true;
    bool actifMenuLat = false;
    bool recentrageVisible = false;
    double tempsAnimation = 0.0;
    double vitesseAnimation = 0.0;
    int derniereAnimationMenu = 0;
    double derniereTouche = 0.0;
    bool minuterieArmee = true;
};

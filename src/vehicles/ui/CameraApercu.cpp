/*
 * Moves a preview camera between fixed viewpoints and turns dimension lines into ribbon segments
 * for QML. The tables have forward on +z and are converted by PositionScene and RotationScene
 * before use. deplacer stops the running routine and starts another from the current pose; the
 * routine then writes a new pose each frame through Poser, which signals the change. setAssistant
 * selects the table and jumps straight to its rest view.
 */
#include "CameraApercu.h"

#include "Calcul.h"
#include "Horloge.h"
#include "Routine.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
// Rotation is in degrees: x tilts down and y turns clockwise from above, so a view at x = 2 with y
// = -90 looks left, back at the vehicle.
struct Vue
{
    QVector3D position;
    QVector3D rotation;
    // Vertical field of view in degrees: the close views of the wheel need a wide lens to
    // take in the whole wheel and its dimension line.
    float champ = CameraApercu::ChampNormal;
};

// Vehicle wizard: antenna lateral, fore-aft, height, axle to hitch, wheel radius, reset, wheelbase.
const std::vector<Vue> VuesVehicule{
    {{0.0f, 3.9f, -2.75f}, {20.0f, 0.0f, 0.0f}},   {{2.0f, 4.0f, 0.0f}, {30.0f, -90.0f, 0.0f}},
    {{5.0f, 2.0f, 0.0f}, {7.0f, -90.0f, 0.0f}},     {{4.0f, 1.5f, -1.0f}, {0.0f, -90.0f, 0.0f}},
    {{2.7f, 0.85f, 0.0f}, {0.0f, -90.0f, 0.0f}, CameraApercu::ChampLarge},
    {{0.0f, 2.347f, 0.461f}, {19.61f, 0.0f, 0.0f}},
    {{2.911f, 0.85f, 1.214f}, {0.0f, -90.0f, 0.0f}, CameraApercu::ChampLarge},
};
// Implement wizard: lateral offset, rear, front, reset.
const std::vector<Vue> VuesOutil{
    {{0.0f, 8.0f, -13.0f}, {35.0f, 0.0f, 0.0f}},
    {{-9.0f, 6.0f, -6.0f}, {30.0f, 90.0f, 0.0f}},
    {{-10.0f, 5.0f, 10.0f}, {20.0f, 120.0f, 0.0f}},
    {{0.0f, 2.347f, 0.461f}, {19.61f, 0.0f, 0.0f}},
};

struct VueScene
{
    QVector3D position;
    QQuaternion rotation;
    float champ;
};

// The tables in the scene's axes, converted once.
const std::vector<VueScene>& VuesScene(bool outil)
{
    auto convertir = [](const std::vector<Vue>& vues) {
        std::vector<VueScene> r;
        for (const auto& v : vues)
            r.push_back({CameraApercu::PositionScene(v.position), CameraApercu::RotationScene(v.rotation), v.champ});
        return r;
    };
    static const std::vector<VueScene> vehicule = convertir(VuesVehicule);
    static const std::vector<VueScene> outils = convertir(VuesOutil);
    return outil ? outils : vehicule;
}

using Table = std::map<QString, std::map<QString, std::vector<QVector3D>>>;
// Each entry is one unbroken line through its points. HauteurAntenne returns to its top point (y =
// 2.6) between the two short strokes, which draws an arrow head.
const Table& Lignes()
{
    static const Table table{
        {"Tracteur",
         {{"RayonRoue", {{1.4f, 0.0f, -1.6f}, {1.4f, 0.85f, -1.6f}, {1.4f, 0.85f, -0.9f}}},
          {"HauteurAntenne",
           {{1.5f, 0.1f, -0.9f}, {1.5f, 2.6f, -0.9f}, {1.5f, 2.5f, -1.0f}, {1.5f, 2.6f, -0.9f}, {1.5f, 2.5f, -0.8f},
            {1.5f, 2.6f, -0.9f}}},
          {"Empattement", {{1.4f, 0.85f, -0.78f}, {1.4f, 0.85f, 1.27f}, {1.4f, 0.7f, 1.27f}}}}},
    };
    return table;
}

// The two views are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first wait. The camera pointer stays raw, as the camera owns
// the routine manager. Poser is private, so it comes in as a function made inside the class.
Routine Mouvement(CameraApercu* camera, VueScene debut, VueScene cible,
                  void (*poser)(CameraApercu*, const QVector3D&, const QQuaternion&, float))
{
    double ecoule = 0.0;
    while (ecoule < CameraApercu::Duree)
    {
        ecoule += Horloge::DeltaTemps();
        // Eases in and out: after 0.375 s of 1.5 s a quarter of the time has passed, but s is only
        // about 0.16.
        const float s =
            static_cast<float>(std::clamp(Calcul::SmoothStep(0.0, 1.0, ecoule / CameraApercu::Duree), 0.0, 1.0));
        poser(camera, debut.position + (cible.position - debut.position) * s,
              QQuaternion::slerp(debut.rotation, cible.rotation, s), debut.champ + (cible.champ - debut.champ) * s);
        co_await AttendreFrame{};
    }
    // Writes the exact target, so no rounding from the interpolation remains in the resting pose.
    poser(camera, cible.position, cible.rotation, cible.champ);
}
} // namespace

CameraApercu::CameraApercu(QObject* parent) : QObject(parent), routines_(std::make_unique<GestionnaireRoutines>())
{
    // The name starts empty, so this call passes the equality test and gives the camera its first
    // pose.
    setAssistant(QStringLiteral("vehicule"));
}

CameraApercu::~CameraApercu() = default;

QVector3D CameraApercu::PositionScene(const QVector3D& p) { return {p.x(), p.y(), -p.z()}; }

QQuaternion CameraApercu::RotationScene(const QVector3D& e)
{
    // Turned clockwise seen from above and tilted down, with the scene's forward on -z.
    return QQuaternion::fromEulerAngles(-e.x(), -e.y(), e.z());
}

std::vector<QVector3D> CameraApercu::LigneDeCote(const QString& modele, const QString& clef)
{
    std::vector<QVector3D> points;
    const auto m = Lignes().find(modele);
    if (m == Lignes().end())
        return points;
    const auto l = m->second.find(clef);
    if (l == m->second.end())
        return points;
    for (const auto& p : l->second)
        points.push_back(PositionScene(p));
    return points;
}

void CameraApercu::setAssistant(const QString& nom)
{
    if (nom == assistant_)
        return;
    assistant_ = nom;
    const bool outil = nom == QLatin1String("outil");
    // Indices 3 and 5 are the reset views of the two tables and must follow any reordering. A name
    // other than "outil" uses the vehicle table.
    const VueScene& repos = VuesScene(outil)[outil ? 3 : 5];
    // Stopped before the jump, or the running move would overwrite the rest pose on its next
    // frame.
    arreter();
    Poser(repos.position, repos.rotation, repos.champ);
    emit assistantChange();
}

void CameraApercu::Poser(const QVector3D& p, const QQuaternion& q, float champ)
{
    position_ = p;
    rotation_ = q;
    champ_ = champ;
    emit poseChangee();
}

bool CameraApercu::enCours() const { return mouvement_ != 0 && routines_->EnCours(mouvement_); }

void CameraApercu::arreter()
{
    if (mouvement_ != 0)
        routines_->Arreter(mouvement_);
    mouvement_ = 0;
}

void CameraApercu::deplacer(int vue)
{
    const auto& vues = VuesScene(assistant_ == QLatin1String("outil"));
    // An unknown viewpoint is refused before the stop, so a move in progress carries on.
    if (vue < 0 || vue >= static_cast<int>(vues.size()))
        return;
    arreter();
    const VueScene& v = vues[static_cast<std::size_t>(vue)];
    // Starts from the pose of this moment, so interrupting a move causes no jump.
    mouvement_ = routines_->Demarrer(Mouvement(this, {position_, rotation_, champ_}, v,
                                               [](CameraApercu* c, const QVector3D& p, const QQuaternion& q,
                                                  float champ) { c->Poser(p, q, champ); }));
}

void CameraApercu::setLigneCote(const QString& clef)
{
    if (clef == ligneCote_)
        return;
    ligneCote_ = clef;
    emit ligneChangee();
}

// Joins neighbouring points, so three points give two ribbons; an unknown key or a single point
// gives none.
QVariantList CameraApercu::segments() const
{
    QVariantList l;
    const auto points = LigneDeCote(QStringLiteral("Tracteur"), ligneCote_);
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        const QVector3D a = points[i - 1], b = points[i];
        // For the first stroke of RayonRoue d is (0, 0.85, 0), which gives a length of 0.85 and an
        // angle of -90 degrees.
        const QVector3D d = b - a;
        // In the side plane (x constant): the ribbon's length runs along the segment.
        const double angle = std::atan2(-d.y(), d.z()) * 180.0 / M_PI;
        l.append(QVariantMap{{"centre", QVariant::fromValue((a + b) / 2.0f)},
                             {"longueur", static_cast<double>(d.length())},
                             {"angle", angle}});
    }
    return l;
}

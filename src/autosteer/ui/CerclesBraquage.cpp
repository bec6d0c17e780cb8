/*
 * After each drawn frame, asks the steering for the circles at the target and measured wheel
 * angles, converts their points to Qt's float vectors and signals the panel.
 */
#include "CerclesBraquage.h"

#include "AutoGuidage.h"
#include "BoucleFrame.h"
#include "Localisation.h"

CerclesBraquage::CerclesBraquage(QObject* parent) : QObject(parent)
{
    rappel_ = BoucleFrame::AjouterApresDessin([this] { Dessiner(); });
}

CerclesBraquage::~CerclesBraquage()
{
    if (rappel_ >= 0)
        BoucleFrame::Retirer(rappel_);
}

QList<QVector3D> CerclesBraquage::VersPoints(const std::vector<Vector3d>& points)
{
    QList<QVector3D> l;
    l.reserve(static_cast<qsizetype>(points.size()));
    for (const Vector3d& p : points)
        l.append(QVector3D(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)));
    return l;
}

void CerclesBraquage::Dessiner()
{
    const Vector3d position = Localisation::PositionLocale();
    const Vector3d avant = Localisation::Forward();
    const bool cible = AutoGuidage::DessinerCercleRayonBraquage(position, avant, AutoGuidage::Cible, meshCible_);
    const bool angle = AutoGuidage::DessinerCercleRayonBraquage(position, avant, AutoGuidage::AngleDesRoues, meshAngle_);
    // The old flags are tested too, so the frame in which a circle disappears still sends one
    // signal to hide it.
    if (!cible && !angle && !cibleVisible_ && !angleVisible_)
        return; // nothing shown before or now: no change to tell
    cibleVisible_ = cible;
    angleVisible_ = angle;
    // A hidden circle keeps its last points; the visible flag is what tells whether to draw them.
    if (cible)
        pointsCible_ = VersPoints(meshCible_);
    if (angle)
        pointsAngle_ = VersPoints(meshAngle_);
    emit cerclesChanged();
}

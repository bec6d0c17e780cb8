/*
 * Copies the mover's pose into three cached values and signals only when one of them differs.
 */
#include "PoseVehiculeScene.h"

#include "DeplacementVehicules.h"

PoseVehiculeScene::PoseVehiculeScene(DeplacementVehicules& deplacement, QObject* parent)
    : QObject(parent), deplacement_(deplacement)
{
    deplacement_.surPose = [this] { Actualiser(); };
    Actualiser();
}

// The callback captures this, so it is cleared here; the mover must outlive this object.
PoseVehiculeScene::~PoseVehiculeScene() { deplacement_.surPose = nullptr; }

void PoseVehiculeScene::Actualiser()
{
    const PoseVehicule& pose = deplacement_.Pose();
    const double x = pose.x, z = pose.z, c = pose.cap;
    if (x == xEst_ && z == zNord_ && c == cap_)
        return;
    xEst_ = x;
    zNord_ = z;
    cap_ = c;
    emit poseModifiee();
}

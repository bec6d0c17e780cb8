/*
 * Holds the two end points of the look-ahead line and signals the scene only when the line moves,
 * appears or disappears.
 */
#include "LigneVisee.h"

#include "AutoGuidage.h"

namespace
{
QVector3D Q(const Vector3d& v)
{
    return QVector3D(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}
} // namespace

LigneVisee::LigneVisee(QObject* parent) : QObject(parent)
{
    if (!AutoGuidage::ligneVisee)
        AutoGuidage::ligneVisee = this;
}

LigneVisee::~LigneVisee()
{
    // A later instance never took the slot, so it must not clear it.
    if (AutoGuidage::ligneVisee == this)
        AutoGuidage::ligneVisee = nullptr;
}

void LigneVisee::Afficher(const Vector3d& debut, const Vector3d& fin)
{
    const QList<QVector3D> points{Q(debut), Q(fin)};
    // After Masquer even identical points must signal.
    if (visible_ && points == points_)
        return;
    points_ = points;
    visible_ = true;
    emit ligneChanged();
}

void LigneVisee::Masquer()
{
    if (!visible_)
        return;
    visible_ = false;
    emit ligneChanged();
}

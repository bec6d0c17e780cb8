#pragma once
#include "BinarySerializer.h"
#include "Vector3d.h"

#include <utility>
#include <vector>

// The vertices of one coverage mesh in the field's local frame, gathered when a task is saved
// to draw its thumbnail. Stored content: its one public field.
class Points : public IBinaireSerializable
{
public:
    std::vector<Vector3d> points;

    const std::vector<Vector3d>& PointsPeinture() const { return points; }
    void PointsPeinture(std::vector<Vector3d> valeur) { points = std::move(valeur); }

    TARNIS_ENREGISTREMENT
};

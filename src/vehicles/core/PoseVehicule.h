#pragma once

// Transform of the vehicle's scene object in the field's local frame. The scene's transforms
// are single precision, so the pose is narrowed here and nowhere else.
struct PoseVehicule
{
    float x = 0.0f; // east, metres
    float y = 0.0f; // up, metres (0 for fixes: the ground)
    float z = 0.0f; // north, metres
    float cap = 0.0f; // rotation about the vertical axis, degrees clockwise from north

    bool operator==(const PoseVehicule&) const = default;
};

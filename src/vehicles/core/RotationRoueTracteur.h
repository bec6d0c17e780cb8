#pragma once
#include <array>

// Turns the 3D wheels from the published speed and direction of travel, in every mode. Angles
// in degrees, single precision as the scene's transforms.
class RotationRoueTracteur
{
public:
    RotationRoueTracteur(float rayonArriere, float rayonAvant);

    // When first enabled: each front wheel starts at its model's local x rotation.
    void Initialiser(const std::array<float, 2>& rotationXAvant);
    // One physics step: speed in km/h, steer angle of the front colliders in degrees.
    void Pas(double dt, double vitesseKmh, bool marcheAvant, double braquageAvant);

    // Rear wheels' spin about their axle (accumulated), front wheels' (x spin, y steer, 0).
    float RotationArriere() const { return rotationArriere; }
    float RotationAvantX(int roue) const { return rotationAccumuleeAvant[static_cast<std::size_t>(roue)]; }
    float BraquageAvant() const { return braquage; }

    float rayonArriere, rayonAvant;
    float rotationArriere = 0.0f;
    std::array<float, 2> rotationAccumuleeAvant{};
    float braquage = 0.0f;
};

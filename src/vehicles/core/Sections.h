#pragma once
#include "BinarySerializer.h"
#include "Vector3d.h"

#include <cstdint>

// One implement section, stored inside the implement record. Only largeurSection is stored;
// every other member is run-time state of the section geometry, painting, cut-off and the
// controller link, at its default whenever a record is read.
class Sections : public IBinaireSerializable
{
public:
    struct Couleur
    {
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
        bool operator==(const Couleur&) const = default;
    };
    static constexpr Couleur Rouge{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Couleur Blanc{1.0f, 1.0f, 1.0f, 1.0f};

    // Width of the section, metres.
    double largeurSection = 12.0;

    // Run-time state, never stored.
    // On (painting and counting), after its switching delay.
    bool sectionAllume = false;
    // Requested state before any delay, sent to the section controller.
    bool sectionAllumeSansAnticipation = false;
    // Lateral positions of the edges, metres, positive to the right of the centre line.
    double positionGauche = 0.0;
    double positionDroit = 0.0;
    // Edge points on the ground in the local frame (y = 0), now and at the previous fix.
    Vector3d pointGauche;
    Vector3d pointDroit;
    Vector3d ancienPointGauche;
    Vector3d ancienPointDroit;
    // Smoothed signed speed of the faster edge, cut-off picture pixels (decimetres) per second.
    double vitessePixels = 0.0;
    // Quad colour: red off or switching off, white on or switching on.
    Couleur color;
    // Width in decimetres and left edge as a column of the 500-pixel cut-off picture.
    std::int32_t rpSectionWidth = 0;
    std::int32_t rpSectionPosition = 0;
    // positionDroit - positionGauche, metres.
    double sectionWidth = 0.0;

    TARNIS_ENREGISTREMENT
};

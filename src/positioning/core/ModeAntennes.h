/*
 * Holds the position source as one serializable integer, 0 by default, which is Manuel; the setter
 * accepts values outside the four constants.
 */
#pragma once
#include "BinarySerializer.h"

#include <cstdint>

// The position source ("ModeAntenneParam" in folder "Parametres").
class ModeAntennes : public IBinaireSerializable
{
public:
    // Stored objects carry these numbers, so renumbering would change what saved data means.
    static constexpr int Manuel = 0;
    static constexpr int PortSerie = 1;
    static constexpr int Usb = 2;
    static constexpr int Telephone = 3;

    ModeAntennes() = default;
    explicit ModeAntennes(std::int32_t m) : mode(m) {}

    std::int32_t mode = 0;

    int Mode() const { return mode; }
    void Mode(int valeur) { mode = valeur; }

    TARNIS_ENREGISTREMENT
};

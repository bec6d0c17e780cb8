#pragma once
#include "BinarySerializer.h"

#include <cstdint>

// Correction mode of the serial receiver ("ModeAntennesSerieParam" in folder "Parametres").
class ModeAntennesSerie : public IBinaireSerializable
{
public:
    static constexpr int Egnos = 0;
    static constexpr int Rtk = 1;
    static constexpr int Ppp = 2;

    ModeAntennesSerie() = default;
    explicit ModeAntennesSerie(std::int32_t m) : mode(m) {}

    std::int32_t mode = -1; // -1 until a mode has been applied

    int Mode() const { return mode; }
    void Mode(int valeur) { mode = valeur; }

    TARNIS_ENREGISTREMENT
};

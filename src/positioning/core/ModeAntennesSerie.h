#pragma once

// Correction mode of the serial receiver ("ModeAntennesSerieParam" in folder "Parametres").
class ModeAntennesSerie
{
public:
    static constexpr int Egnos = 0;
    static constexpr int Rtk = 1;
    static constexpr int Ppp = 2;

    int mode = -1; // -1 until a mode has been applied

    int Mode() const { return mode; }
    void Mode(int valeur) { mode = valeur; }
};

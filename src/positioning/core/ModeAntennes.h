#pragma once

// The position source ("ModeAntenneParam" in folder "Parametres").
class ModeAntennes
{
public:
    static constexpr int Manuel = 0;
    static constexpr int PortSerie = 1;
    static constexpr int Usb = 2;
    static constexpr int Telephone = 3;

    int mode = 0;

    int Mode() const { return mode; }
    void Mode(int valeur) { mode = valeur; }
};

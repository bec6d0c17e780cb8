#pragma once
#include "InterfaceAutoguidageProtocoles.h"

#include <string>

// The own-brand steering-wheel motor. Gauche and Droite take a magnitude in steering-wheel
// degrees; the side is the choice of operation.
class InterfaceVolantVelmor : public InterfaceAutoguidageProtocoles
{
public:
    virtual void ModeAuto() = 0;
    virtual bool Initialisation(const std::string& nomObjet, const std::string& callbackName) = 0;
    virtual void ModeManuel() = 0;
    virtual void RequeteCourant() = 0;
    virtual void RequeteTemperature() = 0;
    virtual void RequeteVersion() = 0;
    virtual void RequeteResetPosition() = 0;
    virtual void Droite(double degres) = 0;
    virtual void Gauche(double degres) = 0;
    virtual void Deconnexion() = 0;
};

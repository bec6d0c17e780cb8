#pragma once
#include "InterfaceAutoguidageProtocoles.h"

#include <cstdint>
#include <string>

// The CAN steering controller: takes an absolute steering-sensor set-point, or waits.
class IPelion2 : public InterfaceAutoguidageProtocoles
{
public:
    virtual void SetAttenteFC() = 0;
    virtual void Direction(std::int32_t val) = 0;
    virtual bool Initialisation(const std::string& nomObjet, const std::string& callbackName) = 0;
    virtual void Deconnexion() = 0;
};

#pragma once
#include "InterfaceVolantVelmor.h"

#include <cstdint>
#include <optional>

// The steering motor through its plug-in class: one static call per operation, every error
// logged under its tag and swallowed.
class VolantVelmor : public InterfaceVolantVelmor
{
public:
    void ModeAuto() override;
    bool Initialisation(const std::string& nomObjet, const std::string& callbackName) override;
    void ModeManuel() override;
    void RequeteCourant() override;
    void RequeteTemperature() override;
    void RequeteVersion() override;
    void RequeteResetPosition() override;
    // The whole part (toward zero) goes out; a value that is not a number or does not fit in 32
    // bits is not sent.
    void Droite(double degres) override;
    void Gauche(double degres) override;
    void Deconnexion() override;

    // Truncation toward zero into 32 bits; none when it does not fit or is not a number.
    static std::optional<std::int32_t> Tronquer(double degres);
};

class VolantVelmorManager
{
public:
    static VolantVelmor* CreateVolantVelmor() { return new VolantVelmor(); }
};

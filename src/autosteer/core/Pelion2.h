#pragma once
#include "IPelion2.h"

// The CAN steering controller through its plug-in class: one static call per operation, every
// error logged under its tag and swallowed.
class Pelion2 : public IPelion2
{
public:
    void SetAttenteFC() override;
    void Direction(std::int32_t val) override;
    bool Initialisation(const std::string& nomObjet, const std::string& callbackName) override;
    void Deconnexion() override;
};

class Pelion2Manager
{
public:
    static Pelion2* CreatePelion2() { return new Pelion2(); }
};

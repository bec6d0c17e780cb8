#pragma once
#include <string>
#include <vector>

// A connected section controller, reached through its bridge to the CAN plug-in. No error
// crosses it: failures are logged, and Init says whether the link was started.
class InterfaceSectionsProtocoles
{
public:
    virtual ~InterfaceSectionsProtocoles() = default;
    // go: scene object that receives the answers; cb: its handler's name.
    virtual bool Init(const std::string& go, const std::string& cb) = 0;
    // One state per section in section order: 1 on, 0 off.
    virtual void Envoi(const std::vector<int>& etats) = 0;
    virtual void ModeAuto() = 0;
    virtual void ModeManuel() = 0;
    virtual void Deconnexion() = 0;
};

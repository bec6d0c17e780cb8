#pragma once
#include <string>
#include <vector>

// The CAN service of the docking station. Every answer comes later, as one text, to the handler
// named by the caller on the scene object it names, on the main thread. Failures of the plug-in
// reach the caller (ErreurPlugin).
class InterfaceCan
{
public:
    virtual ~InterfaceCan() = default;

    virtual void Initialisation(const std::string& go, const std::string& lectureCallback,
                                const std::string& initCallback) = 0;
    virtual void Deconnexion(const std::string& go, const std::string& callback) = 0;
    virtual void EnvoiDonneesCan(int dlc, int id, const std::vector<int>& data, const std::string& go,
                                 const std::string& callback) = 0;
    virtual void GetCanVersion(const std::string& go, const std::string& callback) = 0;
};

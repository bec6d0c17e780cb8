#pragma once
#include "InterfaceSectionsProtocoles.h"

#include <functional>
#include <string>

// The bridge shared by the other makers' controllers: the plug-in class is given by name and
// every error is logged as "[<tag> <operation>] <error>".
class SectionsProtocolesGenerique : public InterfaceSectionsProtocoles
{
public:
    SectionsProtocolesGenerique(std::string java, std::string tag);

    bool Init(const std::string& go, const std::string& cb) override;
    void Envoi(const std::vector<int>& etats) override;
    void ModeAuto() override;
    void ModeManuel() override;
    void Deconnexion() override;

    const std::string& Java() const { return _java; }
    const std::string& Tag() const { return _tag; }

private:
    // Runs the action; on any error logs it and returns false.
    bool Safe(const std::function<void()>& action, const std::string& op);

    std::string _java;
    std::string _tag;
};

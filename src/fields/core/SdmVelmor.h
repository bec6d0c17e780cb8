#pragma once
#include "InterfaceSdmVelmor.h"
#include "PontSectionsVelmor.h"

// The own-brand section controller, through its plug-in class.
class SdmVelmor : public InterfaceSdmVelmor
{
public:
    static constexpr const char* Java = "com.lumetra.canplugin.protocoles.sectionprotocole.sdmvelmor.SdmVelmorBridge";
    static constexpr const char* Prefixe = "[SDM] ";

    SdmVelmor() : pont_(Java, Prefixe) {}

    bool Init(const std::string& go, const std::string& cb) override { return pont_.Init(go, cb); }
    void Envoi(const std::vector<int>& etats) override { pont_.Envoi(etats); }
    void ModeAuto() override { pont_.ModeAuto(); }
    void ModeManuel() override { pont_.ModeManuel(); }
    void Deconnexion() override { pont_.Deconnexion(); }

private:
    PontSectionsVelmor pont_;
};

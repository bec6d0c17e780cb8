#pragma once
#include "ControleurVelmor.h"
#include "InterfaceSdmVelmor.h"

// The own-brand section controller, through its plug-in class.
class SdmVelmor : public ControleurVelmor<InterfaceSdmVelmor>
{
public:
    static constexpr const char* Java = "com.lumetra.canplugin.protocoles.sectionprotocole.sdmvelmor.SdmVelmorBridge";
    static constexpr const char* Prefixe = "[SDM] ";

    SdmVelmor() : ControleurVelmor(Java, Prefixe) {}
};

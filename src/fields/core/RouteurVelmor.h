#pragma once
#include "ControleurVelmor.h"
#include "InterfaceRouteurVelmor.h"

// The own-brand section router, through its plug-in class.
class RouteurVelmor : public ControleurVelmor<InterfaceRouteurVelmor>
{
public:
    static constexpr const char* Java = "com.lumetra.canplugin.protocoles.sectionprotocole.routeur.RouteurBridge";
    static constexpr const char* Prefixe = "[Routeur] ";

    RouteurVelmor() : ControleurVelmor(Java, Prefixe) {}
};

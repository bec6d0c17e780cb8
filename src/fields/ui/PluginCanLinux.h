#pragma once
#include <string>

class QCanBusFrame;

// The CAN plug-in class on Linux, over Qt Serial Bus: the backend and interface come from
// TARNIS_CAN_PLUGIN and TARNIS_CAN_INTERFACE ("socketcan" and "can0" by default), the CAN rate is
// the bit rate. "initCanPlugin" answers "0" once connected, else a negative code of ours; each
// frame read reaches the reading handler as "$<identifier>,<length>,<byte>,...", in upper-case hex.
class PluginCanLinux
{
public:
    static constexpr const char* Classe = "com.lumetra.canplugin.CanBridge";
    // Our failure codes.
    static constexpr int CodeInterfaceInconnue = -1;
    static constexpr int CodeNonInitialise = -2;
    static constexpr int CodeCreationImpossible = -10;
    static constexpr int CodeConnexionImpossible = -11;

    static void Enregistrer();
    // The reading handler's text of one frame.
    static std::string TexteTrame(const QCanBusFrame& trame);
};

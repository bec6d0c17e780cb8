#pragma once
#include <string>

// Last successful connection of one serial port ("PortSerie1Param" / "PortSerie2Param" in
// folder "PortSerie"). On restore only numPort and indexDropDown are used.
class PortSerie
{
public:
    std::string nom;   // device path, "/dev/ttyHSL2" or "/dev/ttyHSL3"
    std::string bauds; // baud rate as shown in the chosen list entry
    int numPort = 0;   // 2 for port 1, 3 for port 2
    int indexDropDown = 0;
    int modeAnt = 0; // nothing sets it

    const std::string& Nom() const { return nom; }
    const std::string& Bauds() const { return bauds; }
    int NumPort() const { return numPort; }
    int IndexDropDown() const { return indexDropDown; }
    int ModeAnt() const { return modeAnt; }
};

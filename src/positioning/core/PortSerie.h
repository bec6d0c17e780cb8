#pragma once
#include "BinarySerializer.h"

#include <cstdint>
#include <string>

// Last successful connection of one serial port ("PortSerie1Param" / "PortSerie2Param" in
// folder "PortSerie"). On restore only numPort and indexDropDown are used.
class PortSerie : public IBinaireSerializable
{
public:
    PortSerie() = default;
    PortSerie(std::string nom_, std::string bauds_, std::int32_t numPort_, std::int32_t indexDropDown_)
        : nom(std::move(nom_)), bauds(std::move(bauds_)), numPort(numPort_), indexDropDown(indexDropDown_)
    {
    }

    std::string nom;            // device path, "/dev/ttyHSL2" or "/dev/ttyHSL3"
    std::string bauds;          // baud rate as shown in the chosen list entry
    std::int32_t numPort = 0;   // 2 for port 1, 3 for port 2
    std::int32_t indexDropDown = 0;
    std::int32_t modeAnt = 0;   // nothing sets it

    const std::string& Nom() const { return nom; }
    const std::string& Bauds() const { return bauds; }
    int NumPort() const { return numPort; }
    int IndexDropDown() const { return indexDropDown; }
    int ModeAnt() const { return modeAnt; }

    TARNIS_ENREGISTREMENT
};

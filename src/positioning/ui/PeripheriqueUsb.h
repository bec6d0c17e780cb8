#pragma once
#include "UsbInterface.h"

#include <optional>
#include <string>
#include <vector>

// A device or interface button made by a search: local position in the page, label.
struct BoutonUsb
{
    int numero = 0; // device index, or interface number
    std::string texte;
    double x = 0, y = 0;
    int tailleTexte = 35;
    bool operator==(const BoutonUsb&) const = default;
};

// The buttons of one USB search: one per device, then one per serial interface of the chosen one.
class PeripheriqueUsb
{
public:
    PeripheriqueUsb(UsbInterface& lectureUsb, std::string& txtListUsb);

    // The device list (even empty) or none; the status text tells what happened.
    std::optional<std::vector<std::string>> Rechercher();
    void ChoisirPeripherique(int index);
    void Connecter(int interfaceUsb);

    std::vector<BoutonUsb> listeBtnDevices, listeBtnInterface;

private:
    UsbInterface& lectureUsb_;
    std::string& txtListUsb_;
};

/*
 * Drives the search, choice and connection steps of a USB link and keeps the buttons for each
 * step. Rechercher fills the device buttons, ChoisirPeripherique narrows them to one and adds
 * interface buttons, and Connecter removes both sets. Exceptions from the link end up as text in
 * the status string, which belongs to the caller and must outlive this object.
 */
#include "PeripheriqueUsb.h"

#include <algorithm>

PeripheriqueUsb::PeripheriqueUsb(UsbInterface& lectureUsb, std::string& txtListUsb)
    : lectureUsb_(lectureUsb), txtListUsb_(txtListUsb)
{
}

std::optional<std::vector<std::string>> PeripheriqueUsb::Rechercher()
{
    txtListUsb_ = "Recherche des périphériques ...";
    std::optional<std::vector<std::string>> liste;
    try
    {
        liste = lectureUsb_.ListePeripheriques();
        // Buttons go down in steps of 150: devices 0, 1 and 2 sit at y 250, 100 and -50.
        if (liste)
            for (std::size_t i = 0; i < liste->size(); ++i)
                listeBtnDevices.push_back({static_cast<int>(i), (*liste)[i], -500.0, 250.0 - 150.0 * double(i)});
    }
    catch (const std::exception& e)
    {
        txtListUsb_ = std::string("Erreur recherche peripherique : ") + e.what();
        liste.reset();
        listeBtnDevices.clear();
        return std::nullopt;
    }
    if (!liste)
        txtListUsb_ = "Aucun périphérique ";
    return liste;
}

void PeripheriqueUsb::ChoisirPeripherique(int index)
{
    // Only the chosen device's button stays while an interface is picked.
    std::erase_if(listeBtnDevices, [index](const BoutonUsb& b) { return b.numero != index; });
    std::vector<int> interfaces;
    try
    {
        interfaces = lectureUsb_.NomInterfaces(index);
    }
    catch (const std::exception& e)
    {
        txtListUsb_ = std::string("Erreur de récupération des interfaces") + e.what();
        return;
    }
    if (interfaces.empty())
    {
        // A device that reports no interface is connected directly with number 0.
        Connecter(0);
        return;
    }
    if (interfaces.front() <= 0)
    {
        txtListUsb_ = "Permission refusé";
        return;
    }
    listeBtnInterface.clear();
    for (std::size_t k = 0; k < interfaces.size(); ++k)
        listeBtnInterface.push_back(
            {interfaces[k], "Port Serie : " + std::to_string(interfaces[k]), 0.0, 200.0 - 150.0 * double(k)});
}

void PeripheriqueUsb::Connecter(int interfaceUsb)
{
    listeBtnDevices.clear();
    listeBtnInterface.clear();
    try
    {
        // If this throws, IsConnected keeps its previous value and the buttons are already gone.
        txtListUsb_ = lectureUsb_.Connexion(interfaceUsb);
    }
    catch (const std::exception& e)
    {
        txtListUsb_ = e.what();
        return;
    }
    // Whatever the connection text says, the link now counts as connected.
    lectureUsb_.IsConnected = true;
    listeBtnDevices.clear();
    listeBtnInterface.clear();
}

#pragma once
#include "Plugin.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One link to a USB-serial receiver. The listing operations pass the plug-in's errors
// (ErreurPlugin) to the caller, which shows them.
class UsbInterface
{
public:
    virtual ~UsbInterface() = default;

    // 0 ready, -1 error, -5 platform not supported.
    virtual int Initialisation() = 0;
    // Device names, or none when the plug-in gives no list.
    virtual std::optional<std::vector<std::string>> ListePeripheriques() = 0;
    // The device's interface numbers; a first number of 0 or less means permission refused.
    virtual std::vector<int> NomInterfaces(int index) = 0;
    // Texts to show to the user.
    virtual std::string Connexion(int interfaceUsb) = 0;
    virtual std::string Deconnexion() = 0;
    virtual void Ecrire(const OctetsPlugin& octets) = 0;
    virtual void Ecrire(const std::string& texte) = 0;

    // Receives every text the receiver sends, on the plug-in's thread; empty drops them.
    virtual void DefinirReception(std::function<void(const std::string&)> reception) = 0;

    // Set by the page, not by the plug-in.
    bool IsConnected = false;
};

#pragma once
#include <optional>
#include <string>

// The tablet's WiFi service. Every answer comes later to the handler `cb` of the scene object
// `go`, with one text, on the main thread.
class WifiInterface
{
public:
    virtual ~WifiInterface() = default;
    virtual void GetWifiDisponible(const std::string& go, const std::string& cb) = 0;
    virtual void GetWifiDejaEnregistrer(const std::string& go, const std::string& cb) = 0;
    virtual void OublierReseau(const std::string& ssid, const std::string& go, const std::string& cb) = 0;
    virtual void SetWifi(bool active, const std::string& go, const std::string& cb) = 0;
    // mdp absent for a saved network or a blank entry.
    virtual void ConnexionWifi(const std::string& ssid, const std::optional<std::string>& mdp, const std::string& go,
                               const std::string& cb) = 0;
    virtual void GetWifiSsidActuel(const std::string& go, const std::string& cb) = 0;
    virtual void GetEtatWifi(const std::string& go, const std::string& cb) = 0;
};

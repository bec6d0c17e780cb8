#pragma once
#include "WifiInterface.h"

// The WiFi service over the plug-in class "com.lumetra.wifiplugin.WifiBridge" (static calls).
// Call failures reach the caller; a failed construction is logged and the object kept.
class WifiAndroid : public WifiInterface
{
public:
    static constexpr const char* Classe = "com.lumetra.wifiplugin.WifiBridge";
    static constexpr const char* ActiviteHote = "TarnisActivity";

    WifiAndroid();
    void GetWifiDisponible(const std::string& go, const std::string& cb) override;
    void GetWifiDejaEnregistrer(const std::string& go, const std::string& cb) override;
    void OublierReseau(const std::string& ssid, const std::string& go, const std::string& cb) override;
    void SetWifi(bool active, const std::string& go, const std::string& cb) override;
    void ConnexionWifi(const std::string& ssid, const std::optional<std::string>& mdp, const std::string& go,
                       const std::string& cb) override;
    void GetWifiSsidActuel(const std::string& go, const std::string& cb) override;
    void GetEtatWifi(const std::string& go, const std::string& cb) override;
};

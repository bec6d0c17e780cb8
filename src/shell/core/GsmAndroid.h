#pragma once
#include "GsmInterface.h"

// The mobile-network service over "com.lumetra.gsmplugin.GsmPluginBridge" (static calls); the
// receiver is always "CanvasGsm". The constructor throws when "init" fails; calls let their
// failures reach the caller.
class GsmAndroid : public GsmInterface
{
public:
    static constexpr const char* Classe = "com.lumetra.gsmplugin.GsmPluginBridge";
    static constexpr const char* Recepteur = "CanvasGsm";
    static constexpr const char* ActiviteHote = "TarnisActivity";

    GsmAndroid();
    void SetDonneesMobile(bool active) override;
    void IsDonneesMobileActive() override;
    void GetNomOperateur() override;
    void GetEtatSim() override;
    void GetListeApn() override;
    void SelectionnerApn(const std::string& apn) override;
    void AjouterApn(const std::string& nom, const std::string& apn, const std::string& mcc, const std::string& mnc,
                    const std::string& user, const std::string& pwd) override;
    void ModifierApn(const std::string& ancienApn, const std::string& nom, const std::string& apn,
                     const std::string& mcc, const std::string& mnc, const std::string& user,
                     const std::string& pwd) override;
    void SupprimerApn(const std::string& apn) override;
    void GetApnActuel() override;
    void GetQualiteSignalMobile() override;
    void GetTypeReseau() override;
};

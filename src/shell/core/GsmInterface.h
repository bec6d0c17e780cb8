#pragma once
#include <string>

// The tablet's mobile-network service. Answers come later to fixed handlers of the scene
// object "CanvasGsm", with one text, on the main thread.
class GsmInterface
{
public:
    virtual ~GsmInterface() = default;
    virtual void SetDonneesMobile(bool active) = 0;
    virtual void IsDonneesMobileActive() = 0;
    virtual void GetNomOperateur() = 0;
    virtual void GetEtatSim() = 0;
    virtual void GetListeApn() = 0;
    virtual void SelectionnerApn(const std::string& apn) = 0;
    virtual void AjouterApn(const std::string& nom, const std::string& apn, const std::string& mcc,
                            const std::string& mnc, const std::string& user, const std::string& pwd) = 0;
    virtual void ModifierApn(const std::string& ancienApn, const std::string& nom, const std::string& apn,
                             const std::string& mcc, const std::string& mnc, const std::string& user,
                             const std::string& pwd) = 0;
    virtual void SupprimerApn(const std::string& apn) = 0;
    virtual void GetApnActuel() = 0;
    virtual void GetQualiteSignalMobile() = 0;
    virtual void GetTypeReseau() = 0;
};

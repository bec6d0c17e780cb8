#pragma once
#include "InterfacePwm.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The PWM speed-output page: switches the docking station's output on and off, validates the duty
// cycle, the frequency and the pulse constant, and sends the GNSS speed whenever it changes. It
// lives from launch to exit; its per-frame sending runs whether the page is shown or not.
class CanvasPwm
{
public:
    static constexpr const char* NomObjet = "CanvasPwm";
    static constexpr int ImpultionDefaut = 100000;
    static constexpr int RapportCycliqueDefaut = 50;
    static constexpr int FrequenceDefaut = 0;
    static constexpr int RapportMax = 100;
    static constexpr int FrequenceMax = 10000;

    CanvasPwm();
    ~CanvasPwm();
    CanvasPwm(const CanvasPwm&) = delete;
    CanvasPwm& operator=(const CanvasPwm&) = delete;

    void PwmActiver();
    void PwmDesactiver();
    // The switch changed by the driver.
    void ToggleOnOff(bool on);
    // btnValider: duty cycle 0..100 and frequency 1..10000, both whole numbers.
    void Valider(const std::string& rapportCyclique, const std::string& frequence);
    // btnValiderImpoulsion: any whole number.
    void ValiderImpulsion(const std::string& impultion);
    void ParFrame();

    void OnSetPwmSwitchOnCb(const std::string& texte);
    void OnSetPwmSwitchOffCb(const std::string& texte);
    void OnSetVitesseCb(const std::string& texte);
    void OnSetPwmTypeCb(const std::string& texte);

    bool Actif() const { return pwm_ != nullptr; }
    // The state the switch shows.
    bool Interrupteur() const { return interrupteur_; }
    double AncienneVitesse() const { return ancienneVitesse_; }
    // The inputs' texts: pulse constant, duty cycle, frequency.
    static std::string TexteImpultion();
    static std::string TexteRapportCyclique();
    static std::string TexteFrequence();

    // A whole number in the tablet's form: blanks around, an optional sign, digits only.
    static std::optional<int> LireEntier(const std::string& texte);

    // Called whenever the switch or the output changes.
    std::function<void()> surChangement;
    // Tests replace the service factory (a scriptable PWM); empty: PwmManager::CreatePwm.
    std::function<std::unique_ptr<InterfacePwm>()> fabrique;

    static CanvasPwm* Principal() { return principal; }

private:
    void AfficherInterrupteur(bool on);

    std::unique_ptr<InterfacePwm> pwm_;
    double ancienneVitesse_ = 0.0;
    bool interrupteur_ = false;
    int rappelFrame_ = 0;

    static inline CanvasPwm* principal = nullptr;
};

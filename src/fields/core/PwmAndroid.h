#pragma once
#include "InterfacePwm.h"

#include <memory>

class ClassePlugin;

// The PWM service over the static calls of the docking station's PWM plug-in class. Call
// failures are caught and logged; nothing reaches the caller.
class PwmAndroid : public InterfacePwm
{
public:
    static constexpr const char* ClassePluginPwm = "com.lumetra.canplugin.vitesses.pwmtablette.PwmBridge";

    bool InitialisationPlugin() override;
    void SetPwmSwitch(int switchValue, const std::string& goName, const std::string& cbSwitch) override;
    void SetVitesse(int impultion, float vitesse, const std::string& goName, const std::string& cbVitesse) override;
    void SetPwmType(int pwmType, int dutyCycle, int frequence, const std::string& goName,
                    const std::string& cbValue) override;

private:
    bool atteint_ = false;
};

class PwmManager
{
public:
    PwmManager() = delete;
    // A new service on every call; the platform is not tested here.
    static std::unique_ptr<InterfacePwm> CreatePwm();
};

#pragma once
#include <string>

// The docking station's PWM speed output. Answers come later, a whole number as text (0 success,
// a negative code otherwise), to the handler named by the caller, on the main thread.
class InterfacePwm
{
public:
    virtual ~InterfacePwm() = default;

    // True when the plug-in class could be reached.
    virtual bool InitialisationPlugin() = 0;
    // switchValue 1 on, 0 off.
    virtual void SetPwmSwitch(int switchValue, const std::string& goName, const std::string& cbSwitch) = 0;
    // impultion: pulses per km; vitesse in km/h.
    virtual void SetVitesse(int impultion, float vitesse, const std::string& goName, const std::string& cbVitesse) = 0;
    // dutyCycle in percent, frequence in Hz.
    virtual void SetPwmType(int pwmType, int dutyCycle, int frequence, const std::string& goName,
                            const std::string& cbValue) = 0;
};

/*
 * Forwards PWM commands to static methods of one plug-in class, turning exceptions into log lines.
 * InitialisationPlugin checks that the class can be found and remembers success; the setters do
 * not consult that flag and make their call either way. They return nothing, so a failed command
 * shows up in the log alone.
 */
#include "PwmAndroid.h"

#include "Log.h"
#include "Plugin.h"

#include <exception>

bool PwmAndroid::InitialisationPlugin()
{
    // Success is remembered but failure is not, so a later call looks for the class again.
    if (atteint_)
        return true;
    try
    {
        if (!Plugin::Existe(ClassePluginPwm))
            throw ErreurPlugin(std::string("classe introuvable : ") + ClassePluginPwm);
        atteint_ = true;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[PWM] Erreur d'initialisation du bridge: ") + e.what());
    }
    return atteint_;
}

void PwmAndroid::SetPwmSwitch(int switchValue, const std::string& goName, const std::string& cbSwitch)
{
    try
    {
        Plugin::AppelerStatique(ClassePluginPwm, "setPWMSwitch", {std::int64_t{switchValue}, goName, cbSwitch});
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[PWM] setPWMSwitch exception: ") + e.what());
    }
}

void PwmAndroid::SetVitesse(int impultion, float vitesse, const std::string& goName, const std::string& cbVitesse)
{
    try
    {
        // The arguments are passed by position, integers widened to 64 bits and the speed to
        // double.
        Plugin::AppelerStatique(ClassePluginPwm, "setVitesse",
                                {std::int64_t{impultion}, static_cast<double>(vitesse), goName, cbVitesse});
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[PWM] setVitesse exception: ") + e.what());
    }
}

void PwmAndroid::SetPwmType(int pwmType, int dutyCycle, int frequence, const std::string& goName,
                            const std::string& cbValue)
{
    try
    {
        // Type, duty cycle and frequency share one type, so the compiler would not notice a swap;
        // their order here must match the plug-in method.
        Plugin::AppelerStatique(ClassePluginPwm, "setPWMValue",
                                {std::int64_t{pwmType}, std::int64_t{dutyCycle}, std::int64_t{frequence}, goName,
                                 cbValue});
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[PWM] setPWMValue exception: ") + e.what());
    }
}

// The service is returned before any check of the plug-in class; InitialisationPlugin is left to
// the caller.
std::unique_ptr<InterfacePwm> PwmManager::CreatePwm() { return std::make_unique<PwmAndroid>(); }

/*
 * Creates the plug-in object, forwards start and stop requests to it, and turns its "onPressed"
 * calls into one replaceable action. StartMonitor and StopMonitor do nothing until
 * InitialisationPlugin has succeeded. The instance must be owned by a shared_ptr, since the
 * listener reaches it through weak_from_this. The action is shared between threads under verrou_.
 */
#include "GpioAndroid.h"

#include "Log.h"
#include "Plugin.h"

#include <exception>

bool GpioAndroid::InitialisationPlugin()
{
    try
    {
        auto objet = Plugin::Creer(ClassePluginGpio);
        // The plug-in may call after this object is gone: the listener holds it weakly.
        std::weak_ptr<GpioAndroid> moi = weak_from_this();
        objet->DefinirEcouteur(InterfaceEcouteur,
                               [moi](const std::string& methode, const ArgumentsPlugin&)
                               {
                                   if (methode != "onPressed")
                                       return;
                                   if (auto g = moi.lock())
                                       g->onPressed();
                               });
        // Set only once the listener is attached; a failure above also drops an object kept from
        // an earlier call.
        gpioPlugin_ = std::move(objet);
        return true;
    }
    catch (const std::exception& e)
    {
        gpioPlugin_.reset();
        Log::Erreur(std::string("Erreur init GpioPlugin: ") + e.what());
        return false;
    }
}

void GpioAndroid::StartMonitor(int gpioNum, std::int64_t pollMs, std::int64_t debounceMs, bool isPressedWhenHigh)
{
    if (gpioPlugin_)
        gpioPlugin_->Appeler("startButtonMonitor", {std::int64_t{gpioNum}, pollMs, debounceMs, isPressedWhenHigh});
}

void GpioAndroid::StopMonitor()
{
    if (gpioPlugin_)
        gpioPlugin_->Appeler("stopButtonMonitor", {});
}

void GpioAndroid::DefinirOnPressed(std::function<void()> action)
{
    std::lock_guard l(verrou_);
    onPressed_ = std::move(action);
}

void GpioAndroid::onPressed()
{
    // Copied out so that the action runs without the lock and may itself call DefinirOnPressed.
    std::function<void()> action;
    {
        std::lock_guard l(verrou_);
        action = onPressed_;
    }
    if (action)
        action();
    else
        Log::Info("✅ Bouton GPIO appuyé ! (callback non assignée)");
}

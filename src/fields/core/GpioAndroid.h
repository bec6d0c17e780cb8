#pragma once
#include "GpioInterface.h"

#include <functional>
#include <memory>
#include <mutex>

class ObjetPlugin;

// The GPIO watch over the docking station's GPIO plug-in object; it is also the plug-in's press
// listener, called on the plug-in's own thread.
class GpioAndroid : public GpioInterface, public std::enable_shared_from_this<GpioAndroid>
{
public:
    static constexpr const char* ClassePluginGpio = "com.lumetra.canplugin.gpio.GpioPlugin";
    static constexpr const char* InterfaceEcouteur = "com.lumetra.canplugin.gpio.OnGpioPressedListener";

    bool InitialisationPlugin() override;
    void StartMonitor(int gpioNum, std::int64_t pollMs, std::int64_t debounceMs, bool isPressedWhenHigh) override;
    void StopMonitor() override;

    // The action run on a press (plug-in thread); empty: the press is only logged.
    void DefinirOnPressed(std::function<void()> action);
    // The listener's "onPressed".
    void onPressed();

private:
    std::shared_ptr<ObjetPlugin> gpioPlugin_;
    std::mutex verrou_;
    std::function<void()> onPressed_;
};

#pragma once
#include <cstdint>

// The docking station's GPIO input watch.
class GpioInterface
{
public:
    virtual ~GpioInterface() = default;

    // True when the plug-in object was created and the listener attached.
    virtual bool InitialisationPlugin() = 0;
    virtual void StartMonitor(int gpioNum, std::int64_t pollMs, std::int64_t debounceMs, bool isPressedWhenHigh) = 0;
    virtual void StopMonitor() = 0;
};

#pragma once
#include <cstdint>
#include <functional>
#include <memory>

class GpioAndroid;

// The external engage button's watch. Presses arrive on the plug-in's thread and are raised on
// the main thread through OnPressed. Start and Stop: main thread only.
class GpioService
{
public:
    GpioService() = delete;

    static void Start(int gpioNum, std::int64_t pollMs, std::int64_t debounceMs, bool isPressedWhenHigh);
    static void Stop();
    static bool IsRunning() { return isRunning; }

    // Subscribers of OnPressed, raised on the main thread for each press.
    static int AbonnerOnPressed(std::function<void()> rappel);
    static void DesabonnerOnPressed(int id);
    static bool AbonnesOnPressed();

    static void Reinitialiser();

private:
    static void Relayer(std::uint64_t generation);
    static void RaiseOnPressed();

    static inline bool isRunning = false;
};

#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A scriptable stand-in for the docking station's GPIO plug-in: it records the monitor calls and,
// on demand, presses the button from its own worker thread, calling the listener's "onPressed"
// as the real plug-in does after debouncing.
class GpioSimule
{
public:
    static std::shared_ptr<GpioSimule> Enregistrer();
    static void Retirer();
    ~GpioSimule();

    // The next creations fail (the plug-in is missing) while true.
    void EchecCreation(bool echec);
    // n presses from the worker thread, in order; returns once they are all delivered.
    void Appuyer(int n = 1);
    // Every call, "method arg1 ...", in order; creations count as "creation".
    std::vector<std::string> Appels();
    bool Surveillance();

    // Used by the simulated objects.
    void Noter(const std::string& appel);
    void Ecouteur(std::function<void(const std::string&, const std::vector<std::string>&)> ecouteur);
    bool EchecCreationDemande();
    void Surveiller(bool actif);

private:
    std::mutex verrou_;
    std::vector<std::string> appels_;
    std::function<void()> ecouteur_;
    bool echecCreation_ = false;
    bool surveillance_ = false;
};

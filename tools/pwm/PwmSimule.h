#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A scriptable stand-in for the docking station's PWM plug-in class: it records every call and
// answers each through its named handler with a chosen code (default "0") after a chosen delay
// in milliseconds, from its own thread when delayed (queued to the main thread, as the real one).
class PwmSimule
{
public:
    static std::shared_ptr<PwmSimule> Enregistrer();
    static void Retirer();

    // Code answered to a method ("setPWMSwitch", "setVitesse", "setPWMValue").
    void Code(const std::string& methode, const std::string& code, int delaiMs = 0);
    // Every call, "method arg1 arg2 ...", in order.
    std::vector<std::string> Appels();
    int Nombre(const std::string& methode);
    void Vider();

    // Used by the simulated class.
    void Recevoir(const std::string& methode, const std::string& appel, const std::string& go, const std::string& cb);

private:
    std::mutex verrou_;
    std::vector<std::string> appels_;
    std::map<std::string, std::pair<std::string, int>> codes_;
};

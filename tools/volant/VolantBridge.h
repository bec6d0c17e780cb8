#pragma once
#include "Plugin.h"
#include "RoueSimulee.h"

#include <map>
#include <string>
#include <vector>

// A simulated steering-wheel motor behind the motor's plug-in class. After "initVolant" it
// answers a status line every 0.1 s of game time to the callback it was given; in automatic
// mode each relative command turns the target steering-wheel angle, and the wheels follow it
// through the actuator. Hand readings and failures are scripted by the test. Answers are queued
// to the main thread, as the plug-in's own thread does.
class VolantBridge
{
public:
    struct Appel
    {
        std::string methode;
        ArgumentsPlugin arguments;
    };
    static constexpr double Periode = 0.1; // s between status lines

    VolantBridge();
    ~VolantBridge();
    VolantBridge(const VolantBridge&) = delete;
    VolantBridge& operator=(const VolantBridge&) = delete;

    // Steps the wheel and sends the lines that fell due (the frame loop calls it with each frame).
    void Avancer(double dt);

    // Script.
    bool silence = false;
    int detection = 0;
    double courant = 1.5;
    int temperature = 40;
    int version = 3;
    // Steering-wheel degrees per wheel degree.
    double rapportVolantRoue = 25.0;
    std::map<std::string, std::string> erreurs; // method → error text
    RoueSimulee roue;

    bool Initialise() const { return initialise_; }
    int Mode() const { return mode_; }
    double AngleVolant() const { return roue.angle * rapportVolantRoue; }
    const std::vector<Appel>& Appels() const { return appels_; }
    int Nombre(const std::string& methode) const;
    void ViderAppels() { appels_.clear(); }
    std::string Ligne() const;

private:
    class Classe;
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& arguments);

    std::vector<Appel> appels_;
    std::string go_, cb_;
    bool initialise_ = false;
    int mode_ = 1;
    double prochain_ = 0.0;
    double temps_ = 0.0;
    int rappelFrame_ = 0;
};

#pragma once
#include "BridgeVolantSimule.h"

#include <string>

// A simulated steering-wheel motor behind the motor's plug-in class. After "initVolant" it
// answers a status line every 0.1 s of game time to the callback it was given; in automatic
// mode each relative command turns the target steering-wheel angle, and the wheels follow it
// through the actuator. Hand readings and failures are scripted by the test. Answers are queued
// to the main thread, as the plug-in's own thread does.
class VolantBridge : public BridgeVolantSimule
{
public:
    VolantBridge();

    // Script.
    int detection = 0;
    double courant = 1.5;
    int temperature = 40;
    int version = 3;
    // Steering-wheel degrees per wheel degree.
    double rapportVolantRoue = 25.0;
    int Mode() const { return mode_; }
    double AngleVolant() const { return roue.angle * rapportVolantRoue; }
    std::string Ligne() const override;

private:
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& arguments) override;

    int mode_ = 1;
};

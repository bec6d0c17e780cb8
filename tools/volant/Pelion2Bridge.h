#pragma once
#include "BridgeVolantSimule.h"

#include <string>

// A simulated CAN steering controller behind its plug-in class. After "init" it answers
// "sensor|state|handle request|raw CAN text" every 0.1 s of game time; a set-point drives the
// wheels (through the actuator) until the controller is put in wait mode. Its sensor reads the
// wheel angle linearly between its stops and centre. State code, handle request and failures
// are scripted by the test. Answers are queued to the main thread.
class Pelion2Bridge : public BridgeVolantSimule
{
public:
    Pelion2Bridge();

    // Script.
    std::string etat = "16";
    std::string poignee = "false";
    std::string brut = "18FF0A00#0000";
    double capteurGauche = 10000.0, capteurCentre = 32128.0, capteurDroite = 54000.0;
    bool EnAttente() const { return attente_; }
    double Capteur() const;
    std::string Ligne() const override;

private:
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& arguments) override;
    double VersRoue(double capteur) const;

    bool attente_ = true;
};

#pragma once
#include "Plugin.h"
#include "RoueSimulee.h"

#include <map>
#include <string>
#include <vector>

// A simulated CAN steering controller behind its plug-in class. After "init" it answers
// "sensor|state|handle request|raw CAN text" every 0.1 s of game time; a set-point drives the
// wheels (through the actuator) until the controller is put in wait mode. Its sensor reads the
// wheel angle linearly between its stops and centre. State code, handle request and failures
// are scripted by the test. Answers are queued to the main thread.
class Pelion2Bridge
{
public:
    struct Appel
    {
        std::string methode;
        ArgumentsPlugin arguments;
    };
    static constexpr double Periode = 0.1;

    Pelion2Bridge();
    ~Pelion2Bridge();
    Pelion2Bridge(const Pelion2Bridge&) = delete;
    Pelion2Bridge& operator=(const Pelion2Bridge&) = delete;

    void Avancer(double dt);

    // Script.
    bool silence = false;
    std::string etat = "16";
    std::string poignee = "false";
    std::string brut = "18FF0A00#0000";
    double capteurGauche = 10000.0, capteurCentre = 32128.0, capteurDroite = 54000.0;
    std::map<std::string, std::string> erreurs;
    RoueSimulee roue;

    bool Initialise() const { return initialise_; }
    bool EnAttente() const { return attente_; }
    double Capteur() const;
    const std::vector<Appel>& Appels() const { return appels_; }
    int Nombre(const std::string& methode) const;
    void ViderAppels() { appels_.clear(); }
    std::string Ligne() const;

private:
    class Classe;
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& arguments);
    double VersRoue(double capteur) const;

    std::vector<Appel> appels_;
    std::string go_, cb_;
    bool initialise_ = false;
    bool attente_ = true;
    double prochain_ = 0.0;
    double temps_ = 0.0;
    int rappelFrame_ = 0;
};

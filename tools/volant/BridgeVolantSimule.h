#pragma once
#include "Plugin.h"
#include "RoueSimulee.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// What both simulated steering controllers share: registration under their plug-in class, the
// calls they were given (to count in tests), scripted failures, the wheels they drive, and a
// status line to their callback every period of game time once initialised.
class BridgeVolantSimule
{
public:
    struct Appel
    {
        std::string methode;
        ArgumentsPlugin arguments;
    };
    static constexpr double Periode = 0.1; // s between status lines

    BridgeVolantSimule(const BridgeVolantSimule&) = delete;
    BridgeVolantSimule& operator=(const BridgeVolantSimule&) = delete;

    // Steps the wheel and sends the lines that fell due (the frame loop calls it with each frame).
    void Avancer(double dt);

    // Script.
    bool silence = false;
    std::map<std::string, std::string> erreurs; // method → error text
    RoueSimulee roue;

    bool Initialise() const { return initialise_; }
    const std::vector<Appel>& Appels() const { return appels_; }
    int Nombre(const std::string& methode) const;
    void ViderAppels() { appels_.clear(); }
    virtual std::string Ligne() const = 0;

protected:
    explicit BridgeVolantSimule(std::string classe);
    virtual ~BridgeVolantSimule();

    // Records the call and throws the scripted failure, if any.
    void Noter(const std::string& methode, const ArgumentsPlugin& arguments);
    // The init call: remembers the callback and starts the status lines at once.
    void Initialiser(const ArgumentsPlugin& arguments);
    void Arreter() { initialise_ = false; }

private:
    class Classe;
    virtual ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& arguments) = 0;

    std::string classe_;
    std::vector<Appel> appels_;
    std::string go_, cb_;
    bool initialise_ = false;
    double prochain_ = 0.0;
    double temps_ = 0.0;
    int rappelFrame_ = 0;
};

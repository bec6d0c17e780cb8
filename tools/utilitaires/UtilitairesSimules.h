#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A scriptable stand-in for the tablet-utilities plug-in package: brightness, storage, root
// mode, identifier, docking power and media volume, answering in the system's texts. Answers
// through named handlers are queued to the main thread, as the real package's are. Tests set
// the state and read the calls; the terminal registers it under TARNIS_PLUGINS_SIMULES=1.
class UtilitairesSimules
{
public:
    struct Etat
    {
        std::string luminosite = "128";
        std::string modeLuminosite = "0";
        std::string stockage = "Stockage : 21,4 Go libres sur 32,0 Go";
        bool root = true;
        std::string id = "tarnis-simule-0001";
        std::string alimentation = "1";
        int volume = 7;
        // Classes left out of the registry (their creation then fails).
        bool sansVolume = false;
        bool sansLuminosite = false;
        // Calls that throw, by method name ("getValeurLuminosite", "setMediaVolume", ...).
        std::vector<std::string> echecs;
    };

    // Registers every class of the package over whatever was registered; returns the shared state.
    static std::shared_ptr<UtilitairesSimules> Enregistrer(Etat etat);
    static std::shared_ptr<UtilitairesSimules> Enregistrer() { return Enregistrer(Etat()); }
    static void Retirer();

    Etat Lire();
    void Modifier(const std::function<void(Etat&)>& modification);
    // Changes the docking power; a running notification sends it at once.
    void Alimentation(const std::string& texte);
    // Every call received, "method arg1 arg2", in order.
    std::vector<std::string> Appels();

    // Used by the simulated classes.
    void Noter(const std::string& appel);
    void Echouer(const std::string& methode);
    void DemarrerCharge(const std::string& go, const std::string& cb);
    void ArreterCharge();

private:
    std::mutex verrou_;
    Etat etat_;
    std::vector<std::string> appels_;
    std::string goCharge_, cbCharge_;
    bool chargeActive_ = false;
};

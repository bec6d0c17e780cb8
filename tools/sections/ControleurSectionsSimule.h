#pragma once
#include "Plugin.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A section controller on the CAN bus, as the terminal sees it through the plug-in classes of
// the controllers' bridges. It records every call; after "init" it answers "master|states" to
// the named callback it was given, and then echoes each request or reports switches set by the
// test; back in automatic mode it reports the last requests, in manual mode its own switches. Answers wait their delay
// on the terminal's clock (at least to the next frame) and are posted from the controller's own thread, as the real
// plug-in's listener does.
class ControleurSectionsSimule
{
public:
    struct Appel
    {
        std::string classe;
        std::string methode;
        ArgumentsPlugin arguments;
    };

    ControleurSectionsSimule();
    ~ControleurSectionsSimule();
    ControleurSectionsSimule(const ControleurSectionsSimule&) = delete;
    ControleurSectionsSimule& operator=(const ControleurSectionsSimule&) = delete;

    // Answers the calls of that plug-in class; EnregistrerTous takes all thirteen.
    void EnregistrerSous(const std::string& classe);
    void EnregistrerTous();

    // Script. Each answer waits its delay (s) of game time.
    bool echo = true;       // each request is answered with the states it carried
    bool silence = false;   // nothing is ever answered
    double delaiInit = 0.0; // first answer after "init"
    double delaiEcho = 0.0;
    int general = 1;        // master switch reported in every answer
    std::vector<int> etats; // switches reported by the first answer
    // A method that fails, with its error text ("init" makes the link fail to start).
    std::map<std::string, std::string> erreurs;

    // The operator moves the controller's own switches: reported after the delay.
    void Interrupteurs(int general, std::vector<int> etats, double delai = 0.0);
    // Any text, sent as it stands to the last "init"'s callback.
    void Repondre(std::string texte, double delai = 0.0);

    std::vector<Appel> Appels() const;
    int Nombre(const std::string& methode) const;
    // The states of every "envoiDonneesSection", in order.
    std::vector<std::vector<int>> Envois() const;
    void ViderAppels();
    // Answers waiting for their delay or for the controller's thread.
    std::size_t EnAttente() const;

private:
    class Classe;
    struct Reponse
    {
        std::string texte;
        double echeance;
        std::uint64_t frame;
    };
    ValeurPlugin Appeler(const std::string& classe, const std::string& methode, const ArgumentsPlugin& arguments);
    void Programmer(std::string texte, double delai);
    static std::string Texte(int general, const std::vector<int>& etats);
    void ParFrame();
    void Fil();

    mutable std::mutex verrou_;
    std::vector<Appel> appels_;
    std::vector<std::string> classes_;
    std::string go_, cb_;
    std::vector<int> demandes_;
    bool demandesRecues_ = false;
    std::vector<Reponse> programmees_;

    // Handed over to the controller's thread, and how many it has posted.
    std::condition_variable signal_;
    std::deque<std::pair<std::pair<std::string, std::string>, std::string>> aPoster_;
    std::uint64_t remis_ = 0, postes_ = 0;
    bool arret_ = false;
    int rappelFrame_ = 0;
    std::thread fil_;
};

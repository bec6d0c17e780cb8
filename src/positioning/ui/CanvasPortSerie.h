#pragma once
#include "AssembleurLignes.h"
#include "DecodeNMEA.h"
#include "IVehiculeDeplacable.h"
#include "LectureSerie.h"
#include "ModeAntennesSerie.h"

class MessageAlerte;

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the serial receiver page shows; the QML page polls it.
struct VuePortSerie
{
    std::string textPort1, textPort2;  // port states
    std::string textInfo, textInfo2;   // error texts of port 1 and port 2
    std::string textInfoErreur;        // link-loss text
    std::string texteBoutonPort1 = "Connexion";
    std::string texteBoutonPort2 = "Connexion";
    int indexDropdownPort1 = 0;
    int indexDropdownPort2 = 0;
    bool chargementVisible = false;     // the two waiting indicators
    bool interrupteursVisibles = false; // correction-mode switch group
    std::array<bool, 3> interrupteurs{}; // EGNOS, RTK, PPP
    bool rtkInfoVisible = false;
    bool btnParamAntenneVisible = false;
    bool paramAntenneVisible = false;   // receiver settings dialog
    bool gyroscopeVisible = false;      // inertial-unit warning picture and button
    bool operator==(const VuePortSerie&) const = default;
};

// The serial receiver page: owns the two serial ports, hands the whole lines of port 1 to the NMEA
// decoder and every chunk to the OnDonneesChange subscribers and to the inertial-status parser, watches the
// link once a second and reconnects, and sends receiver commands and correction bytes.
// Main thread only. Port 1 is the device "/dev/ttyHSL2", port 2 "/dev/ttyHSL3".
class CanvasPortSerie
{
public:
    static constexpr const char* NomOnglet = "CanvasPortSerie";
    static constexpr const char* DevicePort1 = "/dev/ttyHSL2";
    static constexpr const char* DevicePort2 = "/dev/ttyHSL3";
    static constexpr const char* MessageAucuneConnexion =
        "Aucune connexion série détectée.\r\nVérifiez les branchements, l’alimentation et les fusibles.";
    static constexpr const char* MessageGyro =
        "Gyroscope non initialisé.\r\n\r\nAvancez droit à plus de 2 km/h pour l'initialiser.\r\n"
        "Si ça ne fonctionne pas, redémarrez l'antenne via le bouton rouge sur la tablette.";
    static constexpr int ReconnexionsMax = 6;
    static constexpr double IntervalleReconnexion = 5.0;

    // nomObjet: the scene name the plug-in answers to.
    explicit CanvasPortSerie(std::string nomObjet = NomOnglet);
    ~CanvasPortSerie();
    CanvasPortSerie(const CanvasPortSerie&) = delete;
    CanvasPortSerie& operator=(const CanvasPortSerie&) = delete;

    // The live page, or none: how the rest of the system reaches it.
    static CanvasPortSerie* Instance();

    // The receiver's correction mode, class-level.
    static ModeAntennesSerie& ModeAntennes() { return modeAntennes; }
    static inline ModeAntennesSerie modeAntennes;

    // Baud-rate entries of both lists; the selected entry's text goes to the plug-in.
    static const std::vector<std::string>& ListeBauds();
    static constexpr int IndexBaudsDefaut = 4; // 115200

    // Scene reference: what the decoder moves; set before the page first becomes active.
    IVehiculeDeplacable* vehicule = nullptr;

    // The tab is active while the serial receiver is the position source. The start step runs
    // at the first activation; deactivation closes both ports and suspends the frame work.
    void Activer();
    void Desactiver();
    bool Actif() const { return actif_; }
    bool Demarre() const { return demarre_; }

    // Text to the receiver on port 1, unchanged (callers add "\r\n"); dropped when port 1 is not open.
    void EnvoiCmds(std::string_view texte);
    // Correction bytes on port 2, unchanged; dropped when port 2 is not open.
    void EnvoiCmdsByte(const std::vector<std::uint8_t>& octets);

    // Every chunk of port 1, after the decoder and before the inertial parser.
    using AbonneDonnees = std::function<void(const std::string&)>;
    int AbonnerOnDonneesChange(AbonneDonnees abonne);
    void DesabonnerOnDonneesChange(int id);

    // Plug-in callbacks "OnReceptionDonnees" (port 1) and "OnReceptionDonnees2" (port 2, unused).
    void OnReceptionDonnees(const std::string& donnees);
    void OnReceptionDonnees2(const std::string& donnees);

    // Device number 2 (port 1) or 3 (port 2).
    void Connexion(int numPort);
    void Deconnexion(int numPort);
    // The connect buttons run whatever they are bound to (connect or disconnect).
    void ClicBoutonPort1();
    void ClicBoutonPort2();
    void SelectionnerBauds(int port, int index);

    // Correction modes: send the command list, remember and save the mode.
    void Egnos();
    void RTK();
    void Waas();
    // Switch i of the group: turning one on applies its mode (the others go off).
    void ChangerInterrupteur(int index, bool allume);
    // Start-up application of the saved mode, once more than 4 satellites are reported.
    void InitDernierModeAnt();
    void ModeAntennesSelect(const ModeAntennesSerie& mode);
    void OnSliderEgnosRtkWaas(int index);

    void AfficherParamAntenne();
    void MasquerParamAntenne();
    void ActiveMessageAlerteGyro();
    // Manual driving: the inertial-unit alert, its picture and the waiting indicators go.
    void MasquerIndicateursPrincipaux();

    // Link test, normally run once a second by the frame work.
    void TestLiaison();

    const VuePortSerie& Vue() const { return vue_; }
    // Alert of the inertial unit (title, text) and its closing; by default the main canvas's
    // alert dialog, replaced in tests.
    std::function<void(const std::string&, const std::string&)> afficherAlerte;
    std::function<void()> fermerAlerte;

    // Link state, as the watchdog sees it.
    std::unique_ptr<LectureSerie> lectureSeriePort2; // port 1
    std::unique_ptr<LectureSerie> lectureSeriePort3; // port 2
    std::unique_ptr<DecodeNMEA> decodeNMEA;
    double lastDataTime = 0.0;
    double timeoutThreshold = 3.0;
    double testInterval = 1.0;
    double timeSinceLastTest = 0.0;
    double timeSinceLastChangeReco = 0.0;
    int tentativeConnexionPortSerie = 0;
    bool commandeEnvoyerInit = false;

    static void Reinitialiser();

private:
    enum class Action { Aucune, Connexion, Deconnexion };

    void Demarrer();
    void ParFrame();
    void RestaurerPort1();
    void RestaurerPort2();
    bool Ouvrir(LectureSerie& lien, int port);
    void Fermer(LectureSerie& lien, int port);
    void Appliquer(int mode);
    void StatutInertiel(const std::string& donnees);

    std::string nomObjet_;
    bool actif_ = false;
    bool demarre_ = false;
    int idFrame_ = 0;
    Action actionBouton1_ = Action::Aucune;
    Action actionBouton2_ = Action::Aucune;
    VuePortSerie vue_;
    std::map<int, AbonneDonnees> abonnes_;
    AssembleurLignes lignesPort1_; // port 1's unfinished line, waiting for its end
    std::unique_ptr<MessageAlerte> alerteGyro_; // made on first need
    int prochainAbonne_ = 1;
};

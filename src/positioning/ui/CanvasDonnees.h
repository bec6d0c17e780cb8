#pragma once
#include "DonneesBrutes.h"

#include <cstdint>
#include <string>

// The raw data monitor: the chunks of serial port 1 as they arrive, at most 50 rows, with a
// pause, an NMEA filter and a command line to the receiver. Main thread only.
class CanvasDonnees
{
public:
    CanvasDonnees();
    ~CanvasDonnees();
    CanvasDonnees(const CanvasDonnees&) = delete;
    CanvasDonnees& operator=(const CanvasDonnees&) = delete;

    static CanvasDonnees* Instance();

    // Opening subscribes to the serial page's chunks (once), closing unsubscribes; the rows stay.
    void Activer(bool actif);
    bool Actif() const { return actif_; }

    void UpdateScrollView(const std::string& donnees);
    void OnPause();
    // The command line plus "\r\n" to the serial receiver, only while it is the source.
    void EnvoiCmds();
    void Quitter() { Activer(false); }

    std::string inputFieldCommande;
    DonneesBrutes liste;
    // Raised at every shown chunk and every resume: the view scrolls to the bottom.
    std::uint64_t defilements = 0;
    // Raised at every change of the list or of its switches.
    std::uint64_t version = 0;

private:
    bool actif_ = false;
    int abonnement_ = 0;
};

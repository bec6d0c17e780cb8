#pragma once
#include "CalculFrequence.h"
#include "ConvertisseurDMS.h"
#include "IVehiculeDeplacable.h"
#include "Nmea.h"

#include <string>
#include <string_view>

// Turns each chunk received from the receiver into the shared position state and hands every
// GGA fix whose coordinates parse to the vehicle. The text given is taken as whole sentences: the
// links join reads back into lines first (AssembleurLignes), since a cut sentence's head would
// pass for a short one without its checksum. A sentence that ends in a
// checksum ("*hh") is decoded only when the checksum matches; one without is decoded as it is.
class DecodeNMEA
{
public:
    static constexpr char FrameStart = '$';
    static constexpr char FrameSeparator = '*';
    static constexpr std::string_view FrameEnd = "\r\n";
    // A part between two '$' longer than this is no sentence: skipped, neither kept nor decoded.
    static constexpr std::size_t TailleMaxPartie = 4096;

    // vehicule may be null: the position state is still updated, nothing is moved.
    explicit DecodeNMEA(IVehiculeDeplacable* vehicule);

    void TraiterNMEA(std::string_view donnees);

    // True when the part (the text after '$') ends in "*hh", blanks aside, and hh is not the
    // XOR of the bytes before the '*'.
    static bool SommeDeControleFausse(std::string_view partie);

    IVehiculeDeplacable* vehicule;
    // Coordinates of the last GGA, NaN when its conversion failed.
    double lat;
    double lon;
    double vitesseKMH = 0.0;
    double capVrai = 0.0;
    bool validationVitesse = false;
    bool validationCapVrai = false;
    ConvertisseurDMS convertisseurDMS;
    CalculFrequence calculFrequenceGGA;
    CalculFrequence calculFrequenceVTG;
    CalculFrequence calculFrequenceTRA;

private:
    void TraiterPartie(std::string_view partie);
    void DecodeGGA(const Nmea& nmea);
    void DecodeVTG();
    void DecodeTRA(const Nmea& nmea);

    Nmea nmea_;
    std::string texteComplet_; // reused buffer for "$" + part + "\r\n"
};

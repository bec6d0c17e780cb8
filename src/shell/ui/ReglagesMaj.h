#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The update server's settings: a "key=value" file per line beside the NTRIP settings, kept
// readable by its owner only since it holds the download access code.
//   serveurMaj (https:// address), caMaj (extra CA certificate, PEM file), codeAcces
// None of the values is ever logged.
class ReglagesMaj
{
public:
    static constexpr std::size_t TailleMaxFichier = 16 * 1024;
    static constexpr std::string_view NomFichier = "reglages_maj.conf";

    static std::string CheminParDefaut();
    // A missing file leaves everything unset; false (and why, never a value) when unusable.
    static bool Charger(const std::string& chemin);

    // Empty when unset or not an https address (the refusal is logged once).
    static const std::string& Serveur();
    static const std::string& FichierCa();
    static const std::string& CodeAcces();
    static void Definir(const std::string& serveur, const std::string& fichierCa, const std::string& code);
    static void Reinitialiser();
};

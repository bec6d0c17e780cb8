#pragma once
#include "VerificationHoteCaster.h"

#include <cstddef>
#include <string>
#include <string_view>

// The settings of the log e-mail and of the correction networks: a "key=value" file per
// line, kept readable by its owner only since it holds the mail account's password.
//   smtpServer, smtpPort, smtpUser, smtpPassword, fromEmail, toEmail, smtpCaFichier,
//   reseauDomaines (comma-separated), reseauMaintenance, reseauSecond, reseauPrefixe
class ReglagesNtrip
{
public:
    static constexpr std::size_t TailleMaxFichier = 64 * 1024;
    static constexpr std::string_view NomFichier = "reglages_ntrip.conf";

    // The file in the application's data folder.
    static std::string CheminParDefaut();
    // Reads the file into Email's settings and Reseaux(); a missing file leaves them empty.
    // Returns false (and logs why, never a value) when the file cannot be used.
    static bool Charger(const std::string& chemin);
    // Writes the current settings (owner-only file, atomic replace).
    static bool Enregistrer(const std::string& chemin);

    static ReseauxCorrection& Reseaux();
    static void Reinitialiser();
};

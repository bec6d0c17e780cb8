#pragma once
#include <string>

// Sends one e-mail with an optional attachment through the outgoing mail server.
// The settings are class-level (read by every send) and come from the settings file
// (ReglagesNtrip); nothing here holds a built-in account.
class Email
{
public:
    static inline std::string smtpServer;
    static inline int smtpPort = 587;
    static inline std::string smtpUser;
    static inline std::string smtpPassword;
    static inline std::string fromEmail;
    static inline std::string toEmail;
    // Certificate authorities to trust instead of the system's (empty: the system's).
    static inline std::string smtpCaFichier;

    // STARTTLS is required and the server's certificate checked before anything is sent;
    // blocks for the whole exchange; any thread; never throws.
    static bool EnvoyerEmailAvecPieceJointe(const std::string& subject, const std::string& body,
                                            const std::string& cheminFichier);

    static void Reinitialiser();
};

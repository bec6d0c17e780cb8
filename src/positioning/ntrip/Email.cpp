/*
 * Builds a MIME message from the class-level settings and hands it to libcurl for one blocking
 * SMTP exchange. The settings and the attachment path are checked first, so a bad configuration
 * fails before any connection. Each later step throws on error, and the single catch logs the
 * reason and returns false. The settings are read without a lock, so they must be in place before
 * a send starts and stay unchanged while it runs.
 */
#include "Email.h"

#include "Log.h"
#include "RequeteNtrip.h"

#include <curl/curl.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace
{
constexpr long DelaiConnexionS = 20;
constexpr long DelaiTotalS = 120;

void InitialiserCurl()
{
    // Sends may start on several threads, and libcurl's global set-up should run once before any
    // handle exists; call_once makes the other threads wait for it.
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A server setting is a host name or address, never a URL of its own.
bool HoteValide(const std::string& hote)
{
    if (hote.empty() || hote.size() > 253)
        return false;
    for (const char c : hote)
    {
        const auto u = static_cast<unsigned char>(c);
        // The host is pasted into the URL, where these characters would end the host part or turn
        // what precedes them into a user name. The cast matters because a plain char may be
        // negative for bytes from 0x80 up.
        if (u <= 0x20 || u >= 0x7f || c == '/' || c == '@' || c == '?' || c == '#' || c == '\\')
            return false;
    }
    return true;
}

bool AdresseValide(const std::string& adresse)
{
    if (adresse.empty() || adresse.find('@') == std::string::npos)
        return false;
    // The address is written as it stands into a header line and between angle brackets: a line
    // break would start another header, and a bracket would close the address early.
    for (const char c : adresse)
        if (static_cast<unsigned char>(c) < 0x20 || c == '<' || c == '>')
            return false;
    return true;
}

// Header values are ASCII: other texts go as RFC 2047 encoded words.
std::string EnteteTexte(const std::string& texte)
{
    // One such byte is enough to encode the whole text: "Journal" passes unchanged, "Réglage" is
    // encoded because of its é, and so is a text with a line break, which would otherwise split
    // the header.
    for (const char c : texte)
        if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20)
            return "=?UTF-8?B?" + RequeteNtrip::Base64(texte) + "?=";
    return texte;
}

std::string DateRfc5322()
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&maintenant, &utc);
    // Fixed English names, because the mail format requires them and strftime would follow the
    // locale. tm_wday counts from Sunday and tm_mon from 0, so both index the tables directly.
    static const char* jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char texte[64];
    std::snprintf(texte, sizeof texte, "%s, %02d %s %04d %02d:%02d:%02d +0000", jours[utc.tm_wday], utc.tm_mday,
                  mois[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return texte;
}

// One deleter for the three libcurl types: the pointer type held by the unique_ptr picks the
// matching release function.
struct Liberateur
{
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

void Verifier(CURLcode code, const char* etape)
{
    if (code != CURLE_OK)
        throw std::runtime_error(std::string(etape) + " : " + curl_easy_strerror(code));
}
} // namespace

bool Email::EnvoyerEmailAvecPieceJointe(const std::string& subject, const std::string& body,
                                        const std::string& cheminFichier)
{
    try
    {
        if (!HoteValide(smtpServer))
            throw std::runtime_error("serveur SMTP non configuré ou invalide");
        if (smtpPort <= 0 || smtpPort > 65535)
            throw std::runtime_error("port SMTP invalide");
        if (!AdresseValide(fromEmail) || !AdresseValide(toEmail))
            throw std::runtime_error("adresse d'expéditeur ou de destinataire invalide");
        // An empty path means no attachment; a path that is given must name a regular file.
        if (!cheminFichier.empty() && !std::filesystem::is_regular_file(cheminFichier))
            throw std::runtime_error("pièce jointe introuvable : " + cheminFichier);

        InitialiserCurl();
        // Declared before the lists and the MIME tree, so it is destroyed after them. libcurl
        // keeps pointers to those and does not copy them, hence they must live until the transfer
        // is over.
        std::unique_ptr<CURL, Liberateur> curl(curl_easy_init());
        if (!curl)
            throw std::runtime_error("initialisation de libcurl impossible");
        CURL* c = curl.get();
        char erreur[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erreur);

        const std::string url = "smtp://" + smtpServer + ":" + std::to_string(smtpPort);
        Verifier(curl_easy_setopt(c, CURLOPT_URL, url.c_str()), "URL");
        // Limits the handle to the smtp scheme, whatever the URL holds.
        Verifier(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp"), "protocole");
        // STARTTLS or nothing: the credentials and the log never go out in the clear.
        Verifier(curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL)), "TLS");
        Verifier(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L), "TLS");
        // The value 2 requires the certificate to carry the name of the host that was contacted;
        // the option above only checks the chain of authorities.
        Verifier(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L), "TLS");
        if (!smtpCaFichier.empty())
            Verifier(curl_easy_setopt(c, CURLOPT_CAINFO, smtpCaFichier.c_str()), "autorités de certification");
        // Without a user name no credentials are set.
        if (!smtpUser.empty())
        {
            Verifier(curl_easy_setopt(c, CURLOPT_USERNAME, smtpUser.c_str()), "compte");
            Verifier(curl_easy_setopt(c, CURLOPT_PASSWORD, smtpPassword.c_str()), "compte");
        }
        const std::string de = "<" + fromEmail + ">";
        Verifier(curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.c_str()), "expéditeur");
        // curl_slist_append copies the string, so the temporary may go away at the end of the
        // statement.
        std::unique_ptr<curl_slist, Liberateur> destinataires(curl_slist_append(nullptr, ("<" + toEmail + ">").c_str()));
        Verifier(curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinataires.get()), "destinataire");

        std::unique_ptr<curl_slist, Liberateur> entetes;
        auto ajouter = [&entetes](const std::string& ligne) {
            curl_slist* l = curl_slist_append(entetes.get(), ligne.c_str());
            if (!l)
                throw std::runtime_error("mémoire insuffisante");
            // Appending to a list that is not empty returns the same head, so reset() alone would
            // free the list just extended. Ownership is dropped first, and only after the null
            // test, so a failed append still leaves the old list to be freed.
            entetes.release();
            entetes.reset(l);
        };
        ajouter("Date: " + DateRfc5322());
        ajouter("From: " + fromEmail);
        ajouter("To: " + toEmail);
        ajouter("Subject: " + EnteteTexte(subject));
        Verifier(curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes.get()), "en-têtes");

        std::unique_ptr<curl_mime, Liberateur> mime(curl_mime_init(c));
        curl_mimepart* texte = curl_mime_addpart(mime.get());
        // curl_mime_data copies the body, whereas curl_mime_filedata below reads the attachment
        // during the transfer.
        Verifier(curl_mime_data(texte, body.c_str(), body.size()), "corps");
        Verifier(curl_mime_type(texte, "text/plain; charset=UTF-8"), "corps");
        if (!cheminFichier.empty())
        {
            curl_mimepart* piece = curl_mime_addpart(mime.get());
            Verifier(curl_mime_filedata(piece, cheminFichier.c_str()), "pièce jointe");
            Verifier(curl_mime_type(piece, "text/plain; charset=UTF-8"), "pièce jointe");
            // Base64 carries the file through mail servers unchanged, whatever its bytes or line
            // lengths.
            Verifier(curl_mime_encoder(piece, "base64"), "pièce jointe");
            Verifier(curl_mime_filename(piece, std::filesystem::path(cheminFichier).filename().c_str()),
                     "pièce jointe");
        }
        Verifier(curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get()), "message");
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, DelaiConnexionS);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, DelaiTotalS);
        // Keeps libcurl from using signals for its timeouts, which would be unsound in a program
        // with several threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

        const CURLcode resultat = curl_easy_perform(c);
        // The buffer was zeroed at the start, so an empty one means libcurl gave no further
        // detail.
        if (resultat != CURLE_OK)
            throw std::runtime_error(std::string(curl_easy_strerror(resultat)) +
                                     (erreur[0] != '\0' ? std::string(" (") + erreur + ")" : std::string()));
        Log::Info("Email envoyé avec succès !");
        return true;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("Erreur lors de l'envoi de l'email : ") + e.what());
        return false;
    }
}

// Puts the settings back to their initial values; with the server name empty, a send is refused at
// its first check.
void Email::Reinitialiser()
{
    smtpServer.clear();
    smtpPort = 587;
    smtpUser.clear();
    smtpPassword.clear();
    fromEmail.clear();
    toEmail.clear();
    smtpCaFichier.clear();
}

#pragma once
#include "InfoApk.h"
#include "Version.h"

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The update list and the version rules: the HTTPS request of the list, the version carried by
// a package name, the newest stable package and the comparison with the installed version.
class InfoVersions
{
public:
    static constexpr const char* Chemin = "/api/get-liste-apk";
    // A silent server fails the request after this long.
    static inline int DelaiTransfertMs = 15000;
    // A list longer than this is no list: the transfer is cut and fails.
    static constexpr qint64 TailleMaxReponse = 1024 * 1024;

    // "_(B?)(\d+\.\d+\.\d+)\.apk$", case-insensitive: group 1 the beta marker, group 2 the version.
    static const QRegularExpression& RegexVersion();

    // A request in flight; Terminee() once its callback has run, so a routine can wait on it.
    class Requete
    {
    public:
        bool Terminee() const { return terminee_; }

    private:
        friend class InfoVersions;
        bool terminee_ = false;
    };
    // One GET of the list on the configured server, certificate checks always on. The callback
    // gets the body, or none after "Erreur : " and the transfer's error are logged (also when
    // no server is set: nothing is sent).
    static std::shared_ptr<Requete> GetRequest(std::function<void(std::optional<QString>)> rappel);

    // The update list of an answer; an answer that is not JSON or lacks "Items" lists nothing.
    static std::vector<InfoApk> LireListe(const QString& reponse);
    static std::optional<Version> ExtraireVersion(const std::string& nom, bool ancienneVersion);
    static std::optional<InfoApk> ObtenirDerniereVersion(const std::vector<InfoApk>& liste);
    static QString RecupVersion(const std::string& nom);
    static bool ComparerVersions(const QString& lastVersion, const QString& versionActuelle);
    // A bare file name: no "/", "\", ".." or control character (anything else carries no version).
    static bool NomDeFichierSimple(const std::string& nom);
    // An installer name that may reach the installer: a bare file name in the package pattern
    // (betas included).
    static bool NomDePaquet(const std::string& nom);
    // The installed application's version text.
    static QString VersionApplication();
    static void Reinitialiser();
};

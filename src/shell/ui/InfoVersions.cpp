/*
 * Fetches the update list over the network and judges package names and versions. GetRequest()
 * hands the raw body to its callback, LireListe() turns such a body into entries, and
 * ObtenirDerniereVersion() picks the newest one through ExtraireVersion(). ComparerVersions() then
 * sets a version text against the installed one. The network manager and the "no server" warning
 * flag are shared by all requests until Reinitialiser() drops them.
 */
#include "InfoVersions.h"

#include "ErreurSauvegarde.h"
#include "JsonHelper.h"
#include "Log.h"
#include "ReglagesMaj.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <algorithm>

namespace
{
QPointer<QNetworkAccessManager> reseau;
bool sansServeurSignale = false;

// Created on first use and owned by the application object. The QPointer goes null when the
// manager is deleted, by the application or by Reinitialiser(), so the next call builds a new one.
QNetworkAccessManager& Reseau()
{
    if (!reseau)
        reseau = new QNetworkAccessManager(QCoreApplication::instance());
    return *reseau;
}

// Built anew for each request, so a changed certificate setting counts from the next one. The
// extra authorities are added to the default ones, not put in their place; if their file can't be
// opened, a warning is logged and the defaults alone apply.
QSslConfiguration ConfigurationTls()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!ReglagesMaj::FichierCa().empty())
    {
        QFile f(QString::fromStdString(ReglagesMaj::FichierCa()));
        if (f.open(QIODevice::ReadOnly))
        {
            auto cas = tls.caCertificates();
            cas += QSslCertificate::fromData(f.read(1024 * 1024), QSsl::Pem);
            tls.setCaCertificates(cas);
        }
        else
            Log::Avertissement("[MaJ] Certificat d'autorité supplémentaire illisible");
    }
    return tls;
}
} // namespace

// Only the end of the name is anchored: "app_B1.2.3.apk" gives "B" and "1.2.3", "app_1.2.3.apk" an
// empty group 1 and "1.2.3".
const QRegularExpression& InfoVersions::RegexVersion()
{
    static const QRegularExpression regex(QStringLiteral(R"(_(B?)(\d+\.\d+\.\d+)\.apk$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return regex;
}

std::shared_ptr<InfoVersions::Requete> InfoVersions::GetRequest(std::function<void(std::optional<QString>)> rappel)
{
    auto requete = std::make_shared<Requete>();
    // The callback runs before the request is marked finished, so whoever waits on Terminee()
    // finds its effects in place. The captured pointer keeps the request alive even if the caller
    // drops its own.
    auto finir = [requete, rappel = std::move(rappel)](std::optional<QString> corps) {
        if (rappel)
            rappel(std::move(corps));
        requete->terminee_ = true;
    };
    // Here the callback runs before GetRequest() returns, so it can't rely on the caller already
    // holding the request. The warning is logged once until Reinitialiser().
    if (ReglagesMaj::Serveur().empty())
    {
        if (!sansServeurSignale)
            Log::Avertissement("[MaJ] Aucun serveur de mise à jour réglé : la liste n'est pas demandée");
        sansServeurSignale = true;
        finir(std::nullopt);
        return requete;
    }
    QUrl url(QString::fromStdString(ReglagesMaj::Serveur()));
    // Replaces any path in the server setting; it is not appended to it.
    url.setPath(QString::fromLatin1(Chemin));
    QNetworkRequest demande(url);
    demande.setSslConfiguration(ConfigurationTls());
    demande.setTransferTimeout(DelaiTransfertMs);
    QNetworkReply* reponse = Reseau().get(demande);
    auto tropGrande = std::make_shared<bool>(false);
    QObject::connect(reponse, &QNetworkReply::downloadProgress, reponse, [reponse, tropGrande](qint64 recus, qint64 total) {
        // The total is -1 while the size is unknown, so the received count is tested too. The flag
        // must be set before abort(), which itself emits finished: the handler below reads it to
        // log the size instead of a plain cancellation.
        if (!*tropGrande && (recus > TailleMaxReponse || total > TailleMaxReponse))
        {
            *tropGrande = true;
            reponse->abort();
        }
    });
    QObject::connect(reponse, &QNetworkReply::finished, reponse, [reponse, finir, tropGrande]() mutable {
        const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (*tropGrande)
        {
            Log::Erreur("Erreur : réponse de plus de " + std::to_string(TailleMaxReponse) + " octets");
            finir(std::nullopt);
        }
        else if (reponse->error() == QNetworkReply::NoError && statut < 400)
            finir(QString::fromUtf8(reponse->readAll()));
        else
        {
            const QString erreur = reponse->error() != QNetworkReply::NoError
                                       ? reponse->errorString()
                                       : QStringLiteral("HTTP %1").arg(statut);
            Log::Erreur("Erreur : " + erreur.toStdString());
            finir(std::nullopt);
        }
        reponse->deleteLater();
    });
    return requete;
}

std::vector<InfoApk> InfoVersions::LireListe(const QString& reponse)
{
    try
    {
        // Must stay a named local: the string_view below points into its bytes.
        const QByteArray octets = reponse.toUtf8();
        auto liste = JsonHelper::FromJson<InfoApk>(std::string_view(octets.constData(), octets.size()));
        return liste ? std::move(*liste) : std::vector<InfoApk>{};
    }
    catch (const std::exception&)
    {
        return {};
    }
}

bool InfoVersions::NomDeFichierSimple(const std::string& nom)
{
    return nom.find("..") == std::string::npos && std::none_of(nom.begin(), nom.end(), [](char c) {
               // Where char is signed, the bytes of an accented UTF-8 letter are negative and
               // would pass for control characters without this cast.
               const auto u = static_cast<unsigned char>(c);
               return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
           });
}

bool InfoVersions::NomDePaquet(const std::string& nom)
{
    return !QString::fromStdString(nom).trimmed().isEmpty() && NomDeFichierSimple(nom) &&
           RegexVersion().match(QString::fromStdString(nom)).hasMatch();
}

// Gives the version of a plain package name, or none. A beta counts only when ancienneVersion is
// true: "app_B2.0.1.apk" gives none with false and reads "2.0.1" with true.
std::optional<Version> InfoVersions::ExtraireVersion(const std::string& nom, bool ancienneVersion)
{
    const QString n = QString::fromStdString(nom);
    if (n.trimmed().isEmpty() || !NomDeFichierSimple(nom))
        return std::nullopt;
    const QRegularExpressionMatch m = RegexVersion().match(n);
    if (!m.hasMatch())
        return std::nullopt;
    if (!m.captured(1).isEmpty() && !ancienneVersion)
        return std::nullopt;
    return Version::Lire(m.captured(2).toStdString());
}

// Betas and unreadable names are skipped: from 1.2.0, B2.0.0 and 1.3.0 the entry of 1.3.0 is
// returned, as a copy. None when no entry carries a stable version.
std::optional<InfoApk> InfoVersions::ObtenirDerniereVersion(const std::vector<InfoApk>& liste)
{
    const InfoApk* meilleur = nullptr;
    std::optional<Version> meilleure;
    for (const InfoApk& apk : liste)
    {
        const auto v = ExtraireVersion(apk.nom, false);
        // Strictly higher only: among equal versions the first listed wins.
        if (v && (!meilleure || *meilleure < *v))
        {
            meilleure = v;
            meilleur = &apk;
        }
    }
    if (!meilleur)
        return std::nullopt;
    return *meilleur;
}

// Unlike ExtraireVersion(), keeps the beta marker in the text: "app_B1.2.3.apk" gives "B1.2.3".
// Empty when the name doesn't fit.
QString InfoVersions::RecupVersion(const std::string& nom)
{
    const QString n = QString::fromStdString(nom);
    if (n.trimmed().isEmpty() || !NomDeFichierSimple(nom))
        return {};
    static const QRegularExpression regex(QStringLiteral(R"(_(B?\d+\.\d+\.\d+)\.apk$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = regex.match(n);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool InfoVersions::ComparerVersions(const QString& lastVersion, const QString& versionActuelle)
{
    const auto serveur = Version::Lire(lastVersion.toStdString());
    if (!serveur)
    {
        Log::Avertissement("Version serveur invalide : " + lastVersion.toStdString());
        return false;
    }
    const auto locale = Version::Lire(versionActuelle.toStdString());
    if (!locale)
    {
        Log::Avertissement("Version locale invalide : " + versionActuelle.toStdString());
        return false;
    }
    return *locale >= *serveur;
}

QString InfoVersions::VersionApplication() { return QCoreApplication::applicationVersion(); }

void InfoVersions::Reinitialiser()
{
    sansServeurSignale = false;
    DelaiTransfertMs = 15000;
    // A fresh manager forgets the connections and TLS sessions of the previous settings.
    delete reseau;
}

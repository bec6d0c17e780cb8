/*
 * Serves one canned HTTP reply per TLS connection and counts what happens on the way.
 * GenererCertificat makes the two files that Demarrer loads before listening, and Nouvelle then
 * attaches to each socket a reader that waits for the end of the headers, logs the request line
 * and answers. Status, body and silence are read at that moment, so a change applies to requests
 * completed later. The work is driven by signals and needs a running Qt event loop.
 */
#include "ServeurHttpsFactice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <algorithm>
#include <memory>

bool ServeurHttpsFactice::GenererCertificat(const QString& dossier)
{
    QProcess openssl;
    // -nodes leaves the key unencrypted, so Demarrer can load it without a passphrase. The
    // subjectAltName entry is what clients compare with the IP address they connect to.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-keyout"), QDir(dossier).filePath(QStringLiteral("cle.pem")),
                   QStringLiteral("-out"), QDir(dossier).filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

ServeurHttpsFactice::ServeurHttpsFactice(QObject* parent) : QObject(parent)
{
    connect(&serveur_, &QTcpServer::pendingConnectionAvailable, this, &ServeurHttpsFactice::Nouvelle);
    connect(&serveur_, &QSslServer::errorOccurred, this, [this](QSslSocket*, QAbstractSocket::SocketError) { ++erreursTls_; });
    connect(&serveur_, &QSslServer::handshakeInterruptedOnError, this, [this](QSslSocket*, const QSslError&) { ++erreursTls_; });
}

bool ServeurHttpsFactice::Demarrer(const QString& fichierCertificat, const QString& fichierCle)
{
    QFile c(fichierCertificat), k(fichierCle);
    if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(c.readAll(), QSsl::Pem));
    tls.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa, QSsl::Pem));
    // Clients are not asked for a certificate of their own.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    serveur_.setSslConfiguration(tls);
    // Port 0 lets the system choose, so Port() is meaningful only after this succeeds.
    return serveur_.listen(QHostAddress::LocalHost, 0);
}

quint16 ServeurHttpsFactice::Port() const { return serveur_.serverPort(); }

void ServeurHttpsFactice::Repondre(int statut, const QByteArray& corps)
{
    statut_ = statut;
    corps_ = corps;
    silence_ = false;
}

void ServeurHttpsFactice::Nouvelle()
{
    while (serveur_.hasPendingConnections())
    {
        auto* socket = qobject_cast<QSslSocket*>(serveur_.nextPendingConnection());
        if (!socket)
            continue;
        // Shared between the handlers because they outlive this function: the request may arrive
        // in several reads, and the closing handler must know whether it was counted.
        auto recu = std::make_shared<QByteArray>();
        auto compte = std::make_shared<bool>(false);
        connect(socket, &QIODevice::readyRead, socket, [this, socket, recu, compte] {
            recu->append(socket->readAll());
            const qsizetype fin = recu->indexOf("\r\n\r\n");
            // Waits for the blank line; once a request has been counted, further bytes on the
            // connection bring no second answer.
            if (fin < 0 || *compte)
                return;
            *compte = true;
            requetes_.append(recu->left(recu->indexOf("\r\n")));
            maximumEnCours_ = std::max(maximumEnCours_, ++enCours_);
            // A silent request stays in enCours_ until its connection closes, which lets requests
            // pile up and raise the maximum.
            if (silence_)
                return;
            socket->write("HTTP/1.1 " + QByteArray::number(statut_) + " Reponse\r\nContent-Type: application/json\r\n"
                          "Content-Length: " + QByteArray::number(corps_.size()) + "\r\nConnection: close\r\n\r\n" + corps_);
            // Qt closes only after the pending bytes are written, so the reply is not cut short.
            socket->disconnectFromHost();
        });
        connect(socket, &QAbstractSocket::disconnected, socket, [this, socket, compte] {
            // A connection that ended before its request was whole was never added, so it must not
            // be subtracted.
            if (*compte)
                --enCours_;
            socket->deleteLater();
        });
    }
}

/*
 * Runs a Python SMTP server as a child process for the lifetime of one object, so a test can send
 * mail to it and then inspect what arrived. The constructor blocks until the server prints its
 * port, so the port is usable as soon as construction succeeds; a failed step throws instead.
 * Afterwards the accessors read the files the server writes in a temporary folder, which
 * disappears with the object.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

// The local SMTP server of tools/smtp, started and stopped by the test, with a self-signed
// certificate for 127.0.0.1 made here with openssl.
class ServeurSmtpLocal
{
public:
    static constexpr const char* Utilisateur = "terminal";
    static constexpr const char* MotDePasse = "mot-de-passe-de-test";

    explicit ServeurSmtpLocal(bool tls)
    {
        if (!dossier_.isValid())
            throw std::runtime_error("dossier temporaire");
        QStringList arguments{QStringLiteral(TARNIS_SERVEUR_SMTP), "--journal", Chemin("journal.jsonl"),
                              "--sortie", Chemin("recu"), "--utilisateur", Utilisateur, "--mot-de-passe", MotDePasse};
        if (tls)
        {
            QProcess openssl;
            openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", Chemin("cle.pem"),
                                      "-out", Certificat(), "-days", "1", "-subj", "/CN=localhost", "-addext",
                                      "subjectAltName=DNS:localhost,IP:127.0.0.1"});
            // A missing openssl makes the wait return false, so it ends here too, as does a
            // non-zero exit code.
            if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
                throw std::runtime_error("openssl: " + openssl.readAllStandardError().toStdString());
            arguments << "--tls" << Certificat() << Chemin("cle.pem");
        }
        // The server's errors go straight to the test's own error output, leaving standard output
        // for the port line read below.
        processus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processus_.start("/usr/bin/python3", arguments);
        if (!processus_.waitForStarted(10000))
            throw std::runtime_error("serveur SMTP non lancé");
        // One read may bring only part of a line, so the wait repeats until a newline is there;
        // the 15 s apply to each wait, not to the total.
        while (!processus_.canReadLine())
            if (!processus_.waitForReadyRead(15000))
                throw std::runtime_error("serveur SMTP muet");
        const QByteArray ligne = processus_.readLine().trimmed();
        if (!ligne.startsWith("PORT "))
            throw std::runtime_error("réponse inattendue : " + ligne.toStdString());
        // "PORT 2525" gives 2525: the prefix with its space is five characters.
        port_ = ligne.mid(5).toInt();
    }
    ~ServeurSmtpLocal()
    {
        // Closing the server's standard input comes first, and the kill follows only if it is
        // still running after 5 s.
        processus_.closeWriteChannel();
        if (!processus_.waitForFinished(5000))
            processus_.kill();
        processus_.waitForFinished(2000);
    }

    int Port() const { return port_; }
    QString Certificat() const { return Chemin("cert.pem"); }
    QString Chemin(const QString& nom) const { return dossier_.filePath(nom); }
    // Empty for a missing file as well as for an empty one; Existe tells the two apart.
    QByteArray Recu(const QString& nom) const
    {
        QFile f(dossier_.filePath("recu/" + nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool Existe(const QString& nom) const { return QFile::exists(dossier_.filePath("recu/" + nom)); }
    // The commands the server handled, in order ("EHLO", "STARTTLS", "AUTH", "MAIL", ...).
    QStringList Evenements() const
    {
        QStringList evenements;
        QFile f(Chemin("journal.jsonl"));
        if (!f.open(QIODevice::ReadOnly))
            return evenements;
        for (const QByteArray& ligne : f.readAll().split('\n'))
            if (!ligne.trimmed().isEmpty())
            {
                const QJsonObject o = QJsonDocument::fromJson(ligne).object();
                QString e = o["evt"].toString();
                // An entry with evt "AUTH" and tls true reads "AUTH+tls", with false "AUTH+clair";
                // without the tls key the name stays bare.
                if (o.contains("tls"))
                    e += o["tls"].toBool() ? "+tls" : "+clair";
                evenements << e;
            }
        return evenements;
    }

private:
    QTemporaryDir dossier_;
    // Declared after the folder, so it is destroyed before the folder is removed.
    QProcess processus_;
    int port_ = 0;
};

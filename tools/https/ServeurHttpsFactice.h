#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslServer>
#include <QString>

class QSslSocket;

// A scriptable HTTPS server on 127.0.0.1 (ephemeral port) for the update list's tests: it answers
// every GET with the status and body set, or stays silent, and records what it was asked.
class ServeurHttpsFactice : public QObject
{
    Q_OBJECT
public:
    // A self-signed certificate for 127.0.0.1 made with openssl in that folder
    // ("cert.pem", "cle.pem"); false when openssl fails.
    static bool GenererCertificat(const QString& dossier);

    explicit ServeurHttpsFactice(QObject* parent = nullptr);
    bool Demarrer(const QString& fichierCertificat, const QString& fichierCle);
    quint16 Port() const;

    void Repondre(int statut, const QByteArray& corps);
    void Silence() { silence_ = true; }

    // Request lines seen ("GET /path HTTP/1.1").
    QList<QByteArray> Requetes() const { return requetes_; }
    int EnCours() const { return enCours_; }
    int MaximumEnCours() const { return maximumEnCours_; }
    int ErreursTls() const { return erreursTls_; }

private:
    void Nouvelle();
    QSslServer serveur_;
    int statut_ = 200;
    QByteArray corps_;
    bool silence_ = false;
    QList<QByteArray> requetes_;
    int enCours_ = 0, maximumEnCours_ = 0, erreursTls_ = 0;
};

#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

// A fake NTRIP caster: a QTcpServer on 127.0.0.1 with an ephemeral port. Each accepted
// connection plays a script once its request (up to the blank line) has arrived: bytes to
// send, then optionally a close. The n-th connection plays the n-th script (the last one
// repeats). Everything received is kept per connection, so tests read the request and the
// GGA uploads that followed it; tests can also send and close by hand.
class CasterFactice : public QObject
{
    Q_OBJECT
public:
    struct Script
    {
        QByteArray reponse;     // sent once the request is whole (may be empty: silence)
        bool fermer = false;    // close right after sending
        bool sansAttente = false; // send at accept, without waiting for a request
    };

    explicit CasterFactice(QObject* parent = nullptr);
    ~CasterFactice() override;

    // On 127.0.0.1; port 0 picks a free one.
    bool Demarrer(quint16 port = 0);
    quint16 Port() const { return serveur_.serverPort(); }
    void DefinirScripts(std::vector<Script> scripts) { scripts_ = std::move(scripts); }

    int NombreConnexions() const { return static_cast<int>(connexions_.size()); }
    QByteArray Recu(int i) const;
    // Bytes up to and including the first blank line.
    QByteArray Requete(int i) const;
    // Bytes after the request (the GGA uploads).
    QByteArray ApresRequete(int i) const;
    bool Ouverte(int i) const;

    void Envoyer(int i, const QByteArray& octets);
    void Fermer(int i);
    void ToutFermer();

private:
    struct Connexion
    {
        QTcpSocket* socket = nullptr;
        QByteArray recu;
        bool scriptJoue = false;
        bool ouverte = true;
    };
    void Nouvelle();
    void Jouer(int i);

    QTcpServer serveur_;
    std::vector<Script> scripts_;
    std::vector<Connexion> connexions_;
};

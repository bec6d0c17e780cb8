/*
 * Plays a scripted server for clients on the same machine: it accepts connections, answers each
 * with the script of its rank and keeps all the bytes received for later inspection. A script
 * normally starts once the request's blank line has arrived, or at once if it is marked so.
 * Connections are designated by order of arrival, and their entries stay after closing, so what
 * they received can still be read.
 */
#include "CasterFactice.h"

#include <QHostAddress>

CasterFactice::CasterFactice(QObject* parent) : QObject(parent)
{
    connect(&serveur_, &QTcpServer::newConnection, this, &CasterFactice::Nouvelle);
}

CasterFactice::~CasterFactice() { ToutFermer(); }

// Returns false if the port cannot be opened; port 0 lets the system choose a free one.
bool CasterFactice::Demarrer(quint16 port) { return serveur_.listen(QHostAddress::LocalHost, port); }

void CasterFactice::Nouvelle()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = serveur_.nextPendingConnection())
    {
        // The lambdas keep this index, not a reference, because adding later connections may move
        // the entries.
        const int i = static_cast<int>(connexions_.size());
        connexions_.push_back(Connexion{socket, {}, false, true});
        connect(socket, &QTcpSocket::readyRead, this, [this, i] {
            Connexion& c = connexions_[static_cast<std::size_t>(i)];
            c.recu += c.socket->readAll();
            // The request may arrive in pieces, so the test runs on all the bytes gathered so far;
            // the flag keeps later data from playing the script twice.
            if (!c.scriptJoue && c.recu.contains("\r\n\r\n"))
                Jouer(i);
        });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, i] { connexions_[static_cast<std::size_t>(i)].ouverte = false; });
        if (!scripts_.empty() && scripts_[std::min<std::size_t>(i, scripts_.size() - 1)].sansAttente)
            Jouer(i);
    }
}

void CasterFactice::Jouer(int i)
{
    Connexion& c = connexions_[static_cast<std::size_t>(i)];
    c.scriptJoue = true;
    if (scripts_.empty())
        return;
    // The last script serves all further connections: with two scripts, connection 5 gets min(5,
    // 1), so script 1.
    const Script& s = scripts_[std::min<std::size_t>(static_cast<std::size_t>(i), scripts_.size() - 1)];
    if (!s.reponse.isEmpty())
        c.socket->write(s.reponse);
    if (s.fermer)
    {
        c.socket->flush();
        c.socket->disconnectFromHost();
    }
}

QByteArray CasterFactice::Recu(int i) const
{
    return i < NombreConnexions() ? connexions_[static_cast<std::size_t>(i)].recu : QByteArray();
}

QByteArray CasterFactice::Requete(int i) const
{
    const QByteArray r = Recu(i);
    const qsizetype fin = r.indexOf("\r\n\r\n");
    // The four characters of the blank line belong to the request. Until they arrive, the partial
    // text is returned as it is, and ApresRequete gives nothing.
    return fin < 0 ? r : r.left(fin + 4);
}

QByteArray CasterFactice::ApresRequete(int i) const
{
    const QByteArray r = Recu(i);
    const qsizetype fin = r.indexOf("\r\n\r\n");
    return fin < 0 ? QByteArray() : r.mid(fin + 4);
}

bool CasterFactice::Ouverte(int i) const
{
    return i < NombreConnexions() && connexions_[static_cast<std::size_t>(i)].ouverte;
}

void CasterFactice::Envoyer(int i, const QByteArray& octets)
{
    if (Ouverte(i))
        connexions_[static_cast<std::size_t>(i)].socket->write(octets);
}

void CasterFactice::Fermer(int i)
{
    if (!Ouverte(i))
        return;
    QTcpSocket* s = connexions_[static_cast<std::size_t>(i)].socket;
    s->flush();
    s->disconnectFromHost();
}

void CasterFactice::ToutFermer()
{
    for (auto& c : connexions_)
        if (c.socket)
            c.socket->abort();
    serveur_.close();
}

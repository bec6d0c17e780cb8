/*
 * Fetches a caster's source table in steps: check the address, resolve the host, connect, send the
 * request, read, then judge the text. One timer id serves first the connection time-out and then
 * the read time-out. All endings go through Terminer, which acts once, reports and schedules the
 * object's deletion; later events find fini_ set and do nothing.
 */
#include "RecuperationPointsMontage.h"

#include "AnalyseurTableSources.h"
#include "RequeteNtrip.h"
#include "VerificationHoteCaster.h"

#include <QHostAddress>
#include <QTimer>

RecuperationPointsMontage::RecuperationPointsMontage(Minuterie& minuterie, Rappels rappels, QObject* parent)
    : QObject(parent), minuterie_(minuterie), rappels_(std::move(rappels))
{
}

// A refused address is reported through statut before this returns. The pointer is still valid
// then, as deletion waits for the event loop, but it should not be kept.
RecuperationPointsMontage* RecuperationPointsMontage::Lancer(const std::string& url, int port, Minuterie& minuterie,
                                                             Rappels rappels, QObject* parent)
{
    auto* r = new RecuperationPointsMontage(minuterie, std::move(rappels), parent);
    r->Demarrer(url, port);
    return r;
}

void RecuperationPointsMontage::Demarrer(const std::string& url, int port)
{
    if (AnalyseurTableSources::EstVide(url))
    {
        Terminer(QStringLiteral("Erreur : L'URL est vide ou invalide."));
        return;
    }
    const std::string_view hote = VerificationHoteCaster::Hote(url);
    if (hote.empty() || port <= 0 || port > 65535)
    {
        Terminer(QStringLiteral("Erreur : Format de l'URL incorrect."));
        return;
    }
    hote_ = QString::fromUtf8(hote.data(), static_cast<qsizetype>(hote.size()));
    port_ = port;
    // With this as context, Qt drops the answer if the object is destroyed before the lookup ends.
    QHostInfo::lookupHost(hote_, this, [this](const QHostInfo& info) { Resolu(info); });
}

void RecuperationPointsMontage::Resolu(const QHostInfo& info)
{
    if (info.error() != QHostInfo::NoError)
    {
        Terminer("Erreur DNS : " + info.errorString());
        return;
    }
    if (info.addresses().isEmpty())
    {
        Terminer("Erreur : Aucune adresse IP trouvée pour " + hote_);
        return;
    }
    // Takes the first IPv4 address, or the first of all when there is none: IPv6, IPv4 A, IPv4 B
    // gives A.
    QHostAddress adresse = info.addresses().front();
    for (const auto& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
        {
            adresse = a;
            break;
        }
    if (rappels_.statut)
        rappels_.statut("Adresse IP sélectionnée : " + adresse.toString());

    socket_ = new QTcpSocket(this);
    // Qt holds at most 16384 unread bytes (4 x 4096), so a fast server cannot fill memory ahead of
    // Lire.
    socket_->setReadBufferSize(TailleBloc * 4);
    connect(socket_, &QTcpSocket::connected, this, [this] {
        minuterie_.Annuler(minuteur_);
        socket_->write(RequeteNtrip::RequeteTableSources.data(),
                       static_cast<qint64>(RequeteNtrip::RequeteTableSources.size()));
        if (rappels_.statut)
            rappels_.statut(QStringLiteral("Connexion réussie, récupération des points de montage ..."));
        // Must be set before Lire, which returns at once without it.
        lecture_ = true;
        minuteur_ = minuterie_.Programmer(DelaiLectureS, [this] { FinLecture(); });
        Lire();
    });
    connect(socket_, &QTcpSocket::readyRead, this, [this] { Lire(); });
    connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError erreur) {
        // While reading, a close by the server is a normal end: the bytes still buffered are taken
        // first. If Lire already finished, FinLecture does nothing.
        if (lecture_ && erreur == QAbstractSocket::RemoteHostClosedError)
        {
            Lire();
            FinLecture();
            return;
        }
        Terminer("Erreur de connexion au serveur : " + socket_->errorString());
    });
    minuteur_ = minuterie_.Programmer(DelaiConnexionS, [this] {
        // This timer has just fired, so its id is no longer worth cancelling.
        minuteur_ = 0;
        Terminer(QStringLiteral("Erreur de connexion au serveur : délai de connexion dépassé"));
    });
    // Started last, once the handlers and the time-out are in place.
    socket_->connectToHost(adresse, static_cast<quint16>(port_));
}

void RecuperationPointsMontage::Lire()
{
    if (!lecture_ || fini_ || !socket_)
        return;
    bool recu = false;
    while (socket_->bytesAvailable() > 0)
    {
        const QByteArray bloc = socket_->read(TailleBloc);
        if (bloc.isEmpty())
            break;
        recu = true;
        texte_ += bloc;
        // The size is tested after the append, so the text can pass the limit by up to 4095 bytes.
        if (AnalyseurTableSources::ContientFin(std::string_view(bloc.constData(), static_cast<std::size_t>(bloc.size()))) ||
            static_cast<std::size_t>(texte_.size()) >= AnalyseurTableSources::TailleMaxTable)
        {
            FinLecture();
            return;
        }
    }
    // A call that read nothing leaves the deadline alone. Connected at 0 s, the deadline is 2 s;
    // data at 1.5 s moves it to 3.5 s.
    if (recu)
    {
        // The 2 s wait applies to each read.
        minuterie_.Annuler(minuteur_);
        minuteur_ = minuterie_.Programmer(DelaiLectureS, [this] { FinLecture(); });
    }
}

// Judges what was read, whatever ended the reading, so a table cut short by silence or by the size
// limit is still delivered.
void RecuperationPointsMontage::FinLecture()
{
    if (fini_)
        return;
    const std::string_view texte(texte_.constData(), static_cast<std::size_t>(texte_.size()));
    if (AnalyseurTableSources::EstVide(texte))
    {
        Terminer(QStringLiteral("Aucune réponse reçue du serveur."));
        return;
    }
    if (AnalyseurTableSources::ContientStr(texte))
    {
        // Text and callback are copied first because Terminer clears the callbacks; its empty
        // message sends no status.
        const QByteArray table = texte_;
        auto rappel = rappels_.table;
        Terminer(QString());
        if (rappel)
            rappel(table);
        return;
    }
    Terminer(QStringLiteral("Aucun point de montage trouvé dans la réponse."));
}

void RecuperationPointsMontage::Terminer(const QString& message)
{
    if (fini_)
        return;
    fini_ = true;
    minuterie_.Annuler(minuteur_);
    if (socket_)
    {
        // Handlers are cut before the abort, whose signals would otherwise come back into this
        // object.
        socket_->disconnect(this);
        socket_->abort();
    }
    if (!message.isEmpty() && rappels_.statut)
        rappels_.statut(message);
    rappels_ = {};
    // Often called from one of the socket's own signals, where deleting the object, and the socket
    // with it, at once would pull it from under Qt.
    deleteLater();
}

/*
 * Carries a correction stream from a caster to the serial output and sends GGA sentences back,
 * through callbacks and timers that do not block. ConnexionVers first closes the old stream, then
 * sets up the new one: name resolution, TCP connection, request, reply header, stream. Both steps
 * pass through one queued lock, which a set-up keeps until FinMiseEnPlace. Callbacks carry a
 * session number and check it with etat_, so late ones do nothing. A dropped stream or a passing
 * failure leads to EtapeReconnexion, which goes through ConnexionVers again after each pause.
 */
#include "ClientNtrip.h"

#include "CodecJournalNtrip.h"
#include "DepotNtrip.h"
#include "Logs.h"
#include "RequeteNtrip.h"
#include "VerificationHoteCaster.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMetaObject>

#include <ctime>

namespace
{
std::string Date() { return CodecJournalNtrip::FormaterDate(std::time(nullptr)); }

std::string Texte(const QString& q) { return q.toStdString(); }

// The member pointer picks the field, so a missing profile and an empty field both show as "?" in
// the log.
std::string OuInterrogation(const std::shared_ptr<Ntrip>& p, std::string Ntrip::*champ)
{
    return (p && !((*p).*champ).empty()) ? (*p).*champ : std::string("?");
}

// Reply bytes go to the event log as ASCII text.
std::string Ascii(std::string_view octets)
{
    std::string texte(octets);
    for (char& c : texte)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return texte;
}

// Shared by the whole process, not held by each client: a holder that does not release it blocks
// later connections and disconnections.
VerrouFifo verrou;
} // namespace

// State of one set-up and of the stream it may become. It stays in session_ after its socket is
// closed, until the next set-up replaces it, so callbacks keep its id and not a pointer to it.
struct ClientNtrip::Session
{
    std::uint64_t id = 0;
    std::shared_ptr<Ntrip> profil;
    std::function<void()> fin; // end of the set-up, for the caller waiting on it
    QPointer<QTcpSocket> socket;
    DecodeurReponseCaster decodeur;
    QElapsedTimer chrono;
    Minuterie::Id minuteurConnexion = 0;
    Minuterie::Id minuteurEntete = 0;
    Minuterie::Id minuteurLecture = 0;
    double derniereDonnee = 0.0;
    // True from the grant of the lock to FinMiseEnPlace; it makes the release happen once for each
    // set-up.
    bool tientVerrou = false;
};

VerrouFifo& ClientNtrip::Semaphore() { return verrou; }

void ClientNtrip::Reinitialiser() { verrou.Reinitialiser(); }

ClientNtrip::ClientNtrip(IPageNtrip& page, Logs& journal, Minuterie& minuterie, QObject* parent)
    : QObject(parent), page_(page), journal_(journal), minuterie_(minuterie)
{
    resolveur_ = [this](const QString& hote, std::function<void(const QHostInfo&)> fin) {
        QHostInfo::lookupHost(hote, this, [fin = std::move(fin)](const QHostInfo& info) { fin(info); });
    };
}

ClientNtrip::~ClientNtrip()
{
    if (session_)
    {
        minuterie_.Annuler(session_->minuteurConnexion);
        minuterie_.Annuler(session_->minuteurEntete);
        minuterie_.Annuler(session_->minuteurLecture);
    }
    minuterie_.Annuler(minuteurGga_);
    if (socket_)
    {
        // Signals are cut before abort(), which could otherwise call ErreurSocket on a client
        // being destroyed.
        socket_->disconnect(this);
        socket_->abort();
    }
}

bool ClientNtrip::SocketConnecte() const
{
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

// False both when there is no session and when a newer set-up has replaced the one the callback
// belongs to.
bool ClientNtrip::SessionCourante(std::uint64_t session) const { return session_ && session_->id == session; }

void ClientNtrip::ChangerEtat(Etat nouvel)
{
    if (etat_ == nouvel)
        return;
    etat_ = nouvel;
    emit etatChange();
}

void ClientNtrip::Journal(const std::string& ligne) { journal_.Ecrire(ligne); }

void ClientNtrip::Statut(const QString& texte) { page_.DefinirTexteErreur(texte); }

QByteArray ClientNtrip::CreateRequest(const Ntrip& profil)
{
    const std::string requete = RequeteNtrip::CreateRequest(profil.pointDeMontage, profil.utilisateur, profil.motDePasse);
    return QByteArray(requete.data(), static_cast<qsizetype>(requete.size()));
}

void ClientNtrip::Call(bool utilisateur)
{
    Journal(std::string("Appel à Call (utilisateur=") + (utilisateur ? "True" : "False") + ")");
    Connexion(utilisateur);
}

void ClientNtrip::Connexion(bool utilisateur, std::function<void()> fin)
{
    ConnexionVers(ntripSelect, utilisateur, std::move(fin));
}

void ClientNtrip::ConnexionVers(std::shared_ptr<Ntrip> cible, bool utilisateur, std::function<void()> fin)
{
    Journal(std::string(utilisateur ? "Tentative de connexion via utilisateur NTRIP à "
                                    : "Tentative de connexion automatique NTRIP à ") +
            Date() + " sur " + OuInterrogation(cible, &Ntrip::url) + ", point de montage " +
            OuInterrogation(cible, &Ntrip::pointDeMontage));

    if (SocketConnecte() && ntripActif && cible && ntripActif->url == cible->url &&
        ntripActif->pointDeMontage == cible->pointDeMontage)
    {
        const std::string message = "Connexion déjà active sur ce point de montage, aucun nouvel appel nécessaire.";
        Journal(message);
        Statut(QString::fromStdString(message));
        // The caller is told even though nothing was done: the retry loop counts on this call to
        // plan its next step, where it finds the socket connected and ends.
        if (fin)
            fin();
        return;
    }

    // The user's latest choice is what a running retry loop goes on with.
    if (utilisateur && connexionAutoEnCours && cible)
        cibleReconnexion_ = cible;
    // The profile being connected stays the selection through the close of the old stream.
    DeconnexionInterne(true, utilisateur, true);
    // The close requested just above is ahead in the queue and holds the lock through its pause,
    // so this set-up starts once the old stream is down.
    QPointer<ClientNtrip> moi(this);
    CreateSocketAsync(cible, [moi, fin = std::move(fin)] {
        if (!moi)
            return;
        moi->page_.AfficherInfoNtrip();
        if (fin)
            fin();
    });
}

void ClientNtrip::CreateSocketAsync(std::shared_ptr<Ntrip> profil, std::function<void()> fin)
{
    QPointer<ClientNtrip> moi(this);
    Semaphore().Demander([moi, profil = std::move(profil), fin = std::move(fin)]() mutable {
        if (!moi)
        {
            // Being called means holding the lock. A client destroyed while it waited must still
            // hand it on, or the requests behind it would wait for ever.
            Semaphore().Liberer();
            return;
        }
        ClientNtrip& c = *moi;
        c.session_ = std::make_unique<Session>();
        Session& s = *c.session_;
        s.id = c.prochaineSession_++;
        s.profil = profil;
        s.fin = std::move(fin);
        // Set before the first check, so that the early failures below also release the lock
        // through FinMiseEnPlace.
        s.tientVerrou = true;

        if (!profil)
        {
            // The last two arguments say that this is no socket error and that a retry would not
            // help.
            c.EchecMiseEnPlace("Erreur : Aucun profil NTRIP sélectionner",
                               "Erreur dans CreateSocketAsync à " + Date() +
                                   " : Aucun profil NTRIP sélectionné\nProfil absent",
                               false, false);
            return;
        }
        if (!RequeteNtrip::PointDeMontageValide(profil->pointDeMontage))
        {
            // Would end the request line: refused before anything is sent, and retrying cannot help.
            c.connexionAuto = false;
            c.EchecMiseEnPlace("Erreur : Point de montage invalide (espace ou caractère de contrôle).",
                               "Point de montage refusé à " + Date() +
                                   " : espace ou caractère de contrôle dans le nom",
                               false, false);
            return;
        }
        const std::string hote(VerificationHoteCaster::Hote(profil->url));
        if (hote.empty())
        {
            c.EchecMiseEnPlace("Erreur : Aucun profil NTRIP sélectionner",
                               "Erreur dans CreateSocketAsync à " + Date() + " : Adresse du caster invalide\n" +
                                   profil->url,
                               false, false);
            return;
        }
        c.ChangerEtat(Etat::Resolution);
        // The resolver may answer after this session has been replaced, so the callback takes the
        // number and not the reference s.
        const std::uint64_t id = s.id;
        c.resolveur_(QString::fromStdString(hote), [moi, id](const QHostInfo& info) {
            if (moi)
                moi->Resolu(id, info);
        });
    });
}

void ClientNtrip::Resolu(std::uint64_t id, const QHostInfo& info)
{
    // The number alone is not enough: an abandoned set-up keeps its session but has gone back to
    // Inactif.
    if (!SessionCourante(id) || etat_ != Etat::Resolution)
        return;
    Session& s = *session_;
    const std::string hote(VerificationHoteCaster::Hote(s.profil->url));
    if (info.error() != QHostInfo::NoError)
    {
        EchecMiseEnPlace("Erreur de connexion réseau : " + info.errorString(),
                         "Erreur de connexion Socket à " + Date() + " : " + Texte(info.errorString()) +
                             "\nQHostInfo::HostInfoError " + std::to_string(static_cast<int>(info.error())) +
                             " (" + hote + ")",
                         true, true);
        return;
    }
    const QList<QHostAddress> adresses = info.addresses();
    if (adresses.isEmpty())
    {
        EchecMiseEnPlace(QString::fromStdString("Échec de la résolution DNS pour " + hote),
                         "Echec de résolution DNS à " + Date() + " pour " + hote, true, true);
        return;
    }
    // The first address is the fallback. With an IPv6 address followed by an IPv4 one, the second
    // is chosen; with IPv6 alone, the first stays.
    QHostAddress adresse = adresses.front();
    for (const auto& a : adresses)
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
        {
            adresse = a;
            break;
        }
    const bool ipv4 = adresse.protocol() == QAbstractSocket::IPv4Protocol;
    Journal("Adresse IP sélectionnée : " + Texte(adresse.toString()) + " (" + (ipv4 ? "IPv4" : "IPv6") +
            "), port : " + std::to_string(s.profil->port));

    auto* socket = new QTcpSocket(this);
    // Limits what Qt keeps unread; further bytes wait in the system's socket buffer.
    socket->setReadBufferSize(TailleTamponLecture);
    s.socket = socket;
    socket_ = socket; // the client's socket from now on
    connect(socket, &QTcpSocket::connected, this, [this, id] { Connecte(id); });
    // The same socket carries the reply header and then the stream, so the state at the time of
    // the signal chooses the reader.
    connect(socket, &QTcpSocket::readyRead, this, [this, id] {
        if (etat_ == Etat::AttenteEntete)
            LectureEntete(id);
        else if (etat_ == Etat::Flux)
            LectureFlux(id);
    });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this, id](QAbstractSocket::SocketError erreur) { ErreurSocket(id, erreur); });
    // A close by the caster can be reported by both signals. Once FermerSocket has detached the
    // socket, the second report has no effect.
    connect(socket, &QTcpSocket::disconnected, this,
            [this, id] { ErreurSocket(id, QAbstractSocket::RemoteHostClosedError); });
    ChangerEtat(Etat::Connexion);
    s.chrono.start();
    s.minuteurConnexion = minuterie_.Programmer(DelaiConnexionS, [this, id] {
        // The state test keeps this delay to the TCP connection itself; the wait for the header
        // has its own timer.
        if (SessionCourante(id) && etat_ == Etat::Connexion)
            ErreurSocket(id, QAbstractSocket::SocketTimeoutError);
    });
    const quint16 port = static_cast<quint16>(s.profil->port);
    socket->connectToHost(adresse, port);
}

void ClientNtrip::Connecte(std::uint64_t id)
{
    if (!SessionCourante(id) || etat_ != Etat::Connexion)
        return;
    Session& s = *session_;
    minuterie_.Annuler(s.minuteurConnexion);
    Journal("Connexion TCP établie en " + std::to_string(s.chrono.elapsed()) + " ms");
    const QByteArray requete = CreateRequest(*s.profil);
    // The socket buffers what it is given, so a short count means failure, not a partial send to
    // go on with.
    if (s.socket->write(requete) != requete.size())
    {
        ErreurSocket(id, s.socket->error());
        return;
    }
    ChangerEtat(Etat::AttenteEntete);
    // A caster that accepts and stays silent must not hold the lock for ever.
    s.minuteurEntete = minuterie_.Programmer(DelaiEnteteS, [this, id] {
        if (!SessionCourante(id) || etat_ != Etat::AttenteEntete)
            return;
        Session& s2 = *session_;
        s2.minuteurEntete = 0;
        // No header text means a silent caster, handled as a passing failure. If something did
        // arrive, finish() ends the decoder's input and ReponseComplete judges what there is.
        if (s2.decodeur.entete().empty())
        {
            Journal("Réponse HTTP du caster :\n");
            EchecMiseEnPlace("Erreur : le caster n'a pas répondu dans les 10 secondes.",
                             "Aucune réponse du caster dans les 10 secondes à " + Date(), true, true);
            return;
        }
        s2.decodeur.finish();
        ReponseComplete(id);
    });
    // Bytes that came before the state changed were ignored by the readyRead handler, and Qt does
    // not signal them again without new data.
    if (s.socket->bytesAvailable() > 0)
        LectureEntete(id);
}

void ClientNtrip::LectureEntete(std::uint64_t id)
{
    if (!SessionCourante(id) || !session_->socket)
        return;
    Session& s = *session_;
    // Reads past the end of the header if more has come; the decoder keeps the surplus, which
    // ReponseComplete takes back through reste().
    const QByteArray lus = s.socket->readAll();
    if (s.decodeur.feed(std::string_view(lus.constData(), static_cast<std::size_t>(lus.size()))) !=
        DecodeurReponseCaster::Etat::EnCours)
        ReponseComplete(id);
}

void ClientNtrip::ReponseComplete(std::uint64_t id)
{
    Session& s = *session_;
    // Reached from a finished header, from the header time-out and from a close by the caster; in
    // the first and last cases the timer may still be pending.
    minuterie_.Annuler(s.minuteurEntete);
    const auto etat = s.decodeur.etat();
    Journal("Réponse HTTP du caster :\n" + Ascii(s.decodeur.entete().substr(0, 512)));
    if (etat == DecodeurReponseCaster::Etat::TableSources)
    {
        const std::string message = "identifiants NTRIP incorrects et/ou Point de montage introuvable.";
        Journal(message);
        // A source table in place of a stream means the request itself was not accepted. Repeating
        // it would get the same answer, so the retry loop is stopped too.
        connexionAuto = false;
        EchecMiseEnPlace(QString::fromStdString(message), {}, false, false);
        return;
    }
    // A header that did not complete is interpreted as empty text, not from its fragment.
    const std::string interpretation = DecodeurReponseCaster::InterpreteHttpResponse(
        etat == DecodeurReponseCaster::Etat::Complet ? s.decodeur.entete() : std::string_view{});
    Journal(interpretation);
    const int statut = s.decodeur.statut();
    if (statut != 200)
    {
        // Only a 200 carries a stream; credentials or mount points refused will stay so, any
        // other reply (busy, timed out, unreadable) is retried like a dropped stream.
        const bool definitif = DecodeurReponseCaster::StatutDefinitif(statut);
        if (definitif)
            connexionAuto = false;
        EchecMiseEnPlace(QString::fromStdString(interpretation), {}, false, !definitif);
        return;
    }
    DemarrerFlux();
    // DemarrerFlux calls the page and the waiting caller, either of which may have ended or
    // replaced the stream, so it is checked again before bytes go out.
    if (SessionCourante(id) && etat_ == Etat::Flux)
    {
        // Correction bytes that came with the header are the start of the stream.
        const std::string_view reste = s.decodeur.reste();
        for (std::size_t i = 0; i < reste.size(); i += TailleBloc)
        {
            // substr shortens the last piece: a rest of two and a half blocks goes out as three
            // sends.
            const std::string_view bloc = reste.substr(i, TailleBloc);
            s.derniereDonnee = Minuterie::Maintenant();
            EnvoiCmdsByte(QByteArray(bloc.data(), static_cast<qsizetype>(bloc.size())));
        }
        // What is already in the socket buffer would otherwise wait for the next arrival to be
        // signalled.
        if (s.socket && s.socket->bytesAvailable() > 0)
            LectureFlux(id);
    }
}

void ClientNtrip::EchecMiseEnPlace(const QString& texte, const std::string& ligne, bool socketErreur,
                                   bool transitoire)
{
    Session& s = *session_;
    // A copy of the pointer, because FinMiseEnPlace can let the next set-up replace session_, and
    // s with it, before the retry below uses the profile.
    const std::shared_ptr<Ntrip> profil = s.profil;
    minuterie_.Annuler(s.minuteurConnexion);
    minuterie_.Annuler(s.minuteurEntete);
    if (socketErreur)
        page_.AfficherInfoNtrip();
    Statut(texte);
    if (socketErreur)
        page_.AfficherInfoNtrip();
    // An empty line means that the caller has already logged the reply.
    if (!ligne.empty())
        Journal(ligne);
    // The socket is closed and the state reset before FinMiseEnPlace, since the release of the
    // lock may start the next request, which must find the client idle.
    FermerSocket();
    ChangerEtat(Etat::Inactif);
    FinMiseEnPlace();
    // A connection or disconnection asked for meanwhile has taken the lock: it decides.
    if (transitoire && Semaphore().Libre())
        ReprendreApresEchec(profil);
}

void ClientNtrip::ReprendreApresEchec(const std::shared_ptr<Ntrip>& profil)
{
    // A running loop makes its own next attempt after its pause.
    if (connexionAutoEnCours || !connexionAuto || !profil)
        return;
    // A tablet started while the caster is busy or mobile data is not up yet must get its
    // corrections by itself: the failed set-up is retried after the usual pause.
    connexionAutoEnCours = true;
    // With the flag raised, ConnexionAuto and further failed set-ups leave this loop alone. The
    // target then changes when the user connects elsewhere or a profile is deleted.
    cibleReconnexion_ = profil;
    QPointer<ClientNtrip> moi(this);
    minuterie_.Programmer(PauseReconnexionS, [moi] {
        if (moi)
            moi->EtapeReconnexion();
    });
}

void ClientNtrip::AbandonnerMiseEnPlace()
{
    // Takes the same closing steps as EchecMiseEnPlace, without a status or a retry. It needs a
    // session, which EnMiseEnPlace() is checked for before the call.
    Session& s = *session_;
    minuterie_.Annuler(s.minuteurConnexion);
    minuterie_.Annuler(s.minuteurEntete);
    FermerSocket();
    ChangerEtat(Etat::Inactif);
    FinMiseEnPlace();
}

void ClientNtrip::FinMiseEnPlace()
{
    // Several endings may come here for one session; the second finds the flag down and does not
    // release a lock that someone else may hold.
    if (!session_ || !session_->tientVerrou)
        return;
    session_->tientVerrou = false;
    // Moved out and cleared before the call, so that the callback cannot run twice if it leads
    // back here.
    auto fin = std::move(session_->fin);
    session_->fin = nullptr;
    if (fin)
        fin();
    // Released after the callback, so the page refresh and the planning of the next attempt are
    // done before another request takes its turn.
    Semaphore().Liberer();
}

void ClientNtrip::DemarrerFlux()
{
    Session& s = *session_;
    const std::uint64_t id = s.id;
    const std::shared_ptr<Ntrip> profil = s.profil;
    ChangerEtat(Etat::Flux);
    // A stream that came up allows reconnection again, even if an earlier refusal or a user's
    // disconnection had cleared the flag.
    connexionAuto = true;
    // TickGga plans its own successor, so a chain left over from before would double the uploads.
    minuterie_.Annuler(minuteurGga_);
    TickGga(); // the first upload goes at stream start
    Journal("Connexion NTRIP établie à " + Date() + " sur " + profil->url + ", point de montage " +
            profil->pointDeMontage);
    page_.AfficherInfoNtrip();

    // Start of the receive loop.
    Statut(QString::fromStdString("Connecté sur " + profil->pointDeMontage));
    DepotNtrip::SauverParam(*profil);
    ntripActif = profil;
    page_.DefinirIndicateur(true);
    // The streaming profile is the selected one too: the delete question and a later
    // reconnection name it, not the profile streamed before.
    page_.SelectNtripEnSurbrillance(profil->index, true, true, profil);
    // The silence count starts now, so a caster that accepts and then sends nothing is detected as
    // well.
    s.derniereDonnee = Minuterie::Maintenant();
    s.minuteurLecture = minuterie_.Programmer(AttenteLectureS, [this, id] { AttenteLecture(id); });

    minuterie_.Programmer(ConnexionStableS, [this] {
        if (SocketConnecte())
        {
            compteurTentatives = 0;
            Journal("Réinitialisation du compteur de tentatives après connexion stable.");
        }
    });
    // The lock covers the set-up and not the stream; holding it longer would keep a disconnection
    // waiting until the stream ended by itself.
    FinMiseEnPlace();
}

void ClientNtrip::LectureFlux(std::uint64_t id)
{
    if (!SessionCourante(id) || etat_ != Etat::Flux || !session_->socket)
        return;
    Session& s = *session_;
    bool recu = false;
    // The output callback runs between two reads, so the socket and the state are tested again on
    // each turn.
    while (s.socket && s.socket->bytesAvailable() > 0 && etat_ == Etat::Flux)
    {
        const QByteArray bloc = s.socket->read(TailleBloc);
        if (bloc.isEmpty())
            break;
        s.derniereDonnee = Minuterie::Maintenant();
        recu = true;
        EnvoiCmdsByte(bloc);
    }
    // The timer is moved once for the whole batch, and not at all if sending it ended the stream.
    if (recu && SessionCourante(id) && etat_ == Etat::Flux)
    {
        // Each read waits 5 s from the last data.
        minuterie_.Annuler(s.minuteurLecture);
        s.minuteurLecture = minuterie_.Programmer(AttenteLectureS, [this, id] { AttenteLecture(id); });
    }
}

void ClientNtrip::AttenteLecture(std::uint64_t id)
{
    if (!SessionCourante(id) || etat_ != Etat::Flux)
        return;
    Session& s = *session_;
    s.minuteurLecture = 0;
    // No new wait is planned here: a close under way or a lost socket is dealt with by the code
    // that handles it.
    if (socketEnFermeture || !SocketConnecte())
        return;
    // The comparison is strict. With waits of 5 s and a limit of 15 s, last data at 0 gives checks
    // near 5, 10 and 15 s; one falling at exactly 15 s waits another turn, so the stream ends near
    // 20 s.
    if (Minuterie::Maintenant() - s.derniereDonnee > SilenceMaxS)
    {
        const std::string message = "Plus de réception de données NTRIP depuis plus de 15 secondes. Vérifiez le point "
                                    "de montage ou la source de données.";
        Journal(message);
        Statut(QString::fromStdString(message));
        FinFlux(id);
        return;
    }
    s.minuteurLecture = minuterie_.Programmer(AttenteLectureS, [this, id] { AttenteLecture(id); });
}

void ClientNtrip::ErreurSocket(std::uint64_t id, QAbstractSocket::SocketError erreur)
{
    // A session without a socket has already been closed by FermerSocket, so a late timer or
    // signal has nothing left to report.
    if (!SessionCourante(id) || !session_->socket)
        return;
    Session& s = *session_;
    if (etat_ == Etat::Connexion || etat_ == Etat::AttenteEntete)
    {
        if (etat_ == Etat::AttenteEntete && erreur == QAbstractSocket::RemoteHostClosedError)
        {
            // The caster answered and closed: what it sent is its reply.
            const QByteArray lus = s.socket->readAll();
            s.decodeur.feed(std::string_view(lus.constData(), static_cast<std::size_t>(lus.size())));
            s.decodeur.finish();
            ReponseComplete(id);
            return;
        }
        // The connection delay is this client's own timer, so the socket has no matching error
        // text to show.
        const QString message = erreur == QAbstractSocket::SocketTimeoutError && etat_ == Etat::Connexion
                                    ? QStringLiteral("délai de connexion dépassé")
                                    : s.socket->errorString();
        EchecMiseEnPlace("Erreur de connexion réseau : " + message,
                         "Erreur de connexion Socket à " + Date() + " : " + Texte(message) +
                             "\nQAbstractSocket::SocketError " + std::to_string(static_cast<int>(erreur)),
                         true, true);
        return;
    }
    if (etat_ != Etat::Flux)
        return;
    // Errors during a requested close are its consequence; handling them here would start a
    // reconnection against the user's wish.
    if (socketEnFermeture)
        return;
    if (erreur == QAbstractSocket::RemoteHostClosedError)
    {
        LectureFlux(id); // bytes that arrived before the close still go out
        // Sending the last bytes runs the output callback, which may have ended the stream in the
        // meantime.
        if (!SessionCourante(id) || etat_ != Etat::Flux)
            return;
        const std::string message = "Le serveur a fermé la connexion (FIN TCP).";
        Journal(message);
        Statut(QString::fromStdString(message));
    }
    else
    {
        const std::string phrase =
            "Perte de connexion réseau détectée. Vérifiez votre Wi-Fi ou votre connexion Internet.";
        Journal(phrase + " (SocketException: " + std::to_string(static_cast<int>(erreur)) + " - " +
                Texte(s.socket->errorString()) + ")");
        Statut(QString::fromStdString(phrase));
    }
    FinFlux(id);
}

void ClientNtrip::FinFlux(std::uint64_t id)
{
    if (!SessionCourante(id))
        return;
    Session& s = *session_;
    minuterie_.Annuler(s.minuteurLecture);
    minuterie_.Annuler(minuteurGga_);
    // Must come before ConnexionAuto: EtapeReconnexion takes a connected socket as success and
    // would stop the loop at once.
    FermerSocket();
    ChangerEtat(Etat::Termine);
    page_.DefinirIndicateur(false);
    JournalFinDeFlux();
    // With the active profile forgotten (deleted) the loop ends at once.
    if (connexionAuto)
        ConnexionAuto();
}

void ClientNtrip::JournalFinDeFlux()
{
    // Users send this log to support: the line depends on the reconnection flag alone.
    Journal(connexionAuto ? "Déconnexion NTRIP détectée, lancement de la reconnexion automatique."
                          : "Déconnexion NTRIP détectée, sans lancement de la reconnexion automatique.");
}

void ClientNtrip::FermerSocket()
{
    // Only the session's own socket: a later connection's socket is never touched.
    if (!session_ || !session_->socket)
        return;
    QTcpSocket* socket = session_->socket;
    // Cleared before the abort, so that code reached from here already sees the session as closed.
    session_->socket = nullptr;
    if (socket_ == socket)
        socket_ = nullptr;
    // Detached first, because abort() can emit disconnected, which would come back as a close by
    // the caster.
    socket->disconnect(this);
    socket->abort();
    // This may be running inside one of the socket's own signals, where deleting it directly would
    // be invalid.
    socket->deleteLater();
}

void ClientNtrip::EnvoiCmdsByte(const QByteArray& bloc)
{
    // Without an output, or when the serial source says no, the block is dropped and not queued.
    // Callers note its arrival beforehand, so the silence check does not depend on this.
    if (sortie_ && sourceSerie_ && sourceSerie_())
        sortie_(bloc);
}

void ClientNtrip::TickGga()
{
    EnvoyerNmeaGGA();
    // Planned whether or not a sentence was sent, so uploads begin by themselves once a position
    // exists. The chain ends when minuteurGga_ is cancelled.
    minuteurGga_ = minuterie_.Programmer(PeriodeGgaS, [this] { TickGga(); });
}

void ClientNtrip::EnvoyerNmeaGGA()
{
    const std::string gga = sourceGga_ ? sourceGga_() : std::string();
    if (gga.empty() || !SocketConnecte())
        return;
    const std::string ascii = RequeteNtrip::EnAscii(gga);
    // A failed write is logged and leaves the stream open; the socket's error signal is what ends
    // it.
    if (socket_->write(ascii.data(), static_cast<qint64>(ascii.size())) != static_cast<qint64>(ascii.size()))
        Journal("Erreur lors de l'envoi de la trame NMEA GGA : " + Texte(socket_->errorString()) +
                "\nQAbstractSocket::SocketError " + std::to_string(static_cast<int>(socket_->error())));
}

void ClientNtrip::ConnexionAuto()
{
    if (connexionAutoEnCours)
        return;
    connexionAutoEnCours = true;
    // Each attempt begins with a forced close that clears ntripActif, so the target needs a field
    // of its own to survive from one attempt to the next.
    cibleReconnexion_ = ntripActif;
    EtapeReconnexion();
}

void ClientNtrip::EtapeReconnexion()
{
    // Failed attempts are retried after the pause: patchy mobile data must heal by itself.
    // With no profile left to connect (deleted meanwhile) nothing could ever succeed.
    if (!connexionAuto || !cibleReconnexion_ || SocketConnecte())
    {
        // Lowered on each way out, so that the next drop can start a new loop.
        connexionAutoEnCours = false;
        cibleReconnexion_.reset();
        return;
    }
    ++compteurTentatives;
    Journal("Tentative de reconnexion NTRIP #" + std::to_string(compteurTentatives) + " à " + Date() + " sur " +
            cibleReconnexion_->url + ", point de montage " + cibleReconnexion_->pointDeMontage);
    // The callback runs when the attempt ends, whether it succeeded or not. A failure is thus
    // followed by a pause and another attempt; a success is followed by a pause and a step that
    // finds the socket connected and stops.
    QPointer<ClientNtrip> moi(this);
    // Every attempt targets the profile that was streaming, whatever row is selected since.
    ConnexionVers(cibleReconnexion_, false, [moi] {
        if (moi)
            moi->minuterie_.Programmer(PauseReconnexionS, [moi] {
                if (moi)
                    moi->EtapeReconnexion();
            });
    });
}

void ClientNtrip::OublierProfilActif()
{
    // With both gone, a running loop finds no target at its next step and ends.
    ntripActif.reset();
    cibleReconnexion_.reset();
}

void ClientNtrip::ProfilSupprime(int index, const std::shared_ptr<Ntrip>& profil)
{
    // Compared before any index changes. When both pointers share one object, a single decrement
    // serves both: deleting 1 takes the shared index from 4 to 3, and a second decrement would
    // make it 2.
    const bool cibleEstActif = cibleReconnexion_ && cibleReconnexion_ == ntripActif;
    if (profil && profil == ntripActif)
        OublierProfilActif();
    else if (ntripActif && ntripActif->index > index)
        --ntripActif->index; // follows its renumbered position
    if (!cibleReconnexion_)
        return;
    if (cibleReconnexion_ == profil || cibleReconnexion_->index == index)
        cibleReconnexion_.reset();
    else if (!cibleEstActif && cibleReconnexion_->index > index)
        --cibleReconnexion_->index;
}

void ClientNtrip::Deconnexion(bool forcer, bool utilisateur) { DeconnexionInterne(forcer, utilisateur, false); }

void ClientNtrip::DeconnexionInterne(bool forcer, bool utilisateur, bool garderSelection)
{
    // A pending reconnection or a set-up under way counts as a connection: the user must be
    // able to stop its retries or a connect that hangs.
    if (!ntripClientEnCour() && !forcer && !connexionAutoEnCours && !EnMiseEnPlace())
    {
        Statut(QStringLiteral("Aucune connexion NTRIP en cours."));
        Journal("Demande de déconnexion sans connexion en cours à " + Date() +
                " (Utilisateur=" + (utilisateur ? "True" : "False") + ")");
        return;
    }
    Journal(std::string("Déconnexion NTRIP (") +
            (forcer ? "forcée/reconnexion" : utilisateur ? "volontaire utilisateur" : "automatique") + ") à " +
            Date());
    // A forced close, as used by ConnexionVers, does not cut a set-up short; it waits behind it in
    // the queue.
    if (!forcer && EnMiseEnPlace())
    {
        // The set-up holds the lock until its own time-out: ended here, without retry.
        if (utilisateur)
            connexionAuto = false;
        AbandonnerMiseEnPlace();
    }
    QPointer<ClientNtrip> moi(this);
    Semaphore().Demander([moi, forcer, utilisateur, garderSelection] {
        if (!moi)
        {
            Semaphore().Liberer();
            return;
        }
        ClientNtrip& c = *moi;
        // Stays true through the pause below, so that ErreurSocket and AttenteLecture leave the
        // ending to this step.
        c.socketEnFermeture = true;
        // State and number are noted now, because the lines below change the state and a later
        // set-up may replace the session before the queued log runs.
        const bool fluxEnCours = c.etat_ == Etat::Flux;
        const std::uint64_t id = c.session_ ? c.session_->id : 0;
        if (c.session_)
        {
            c.minuterie_.Annuler(c.session_->minuteurLecture);
            c.minuterie_.Annuler(c.session_->minuteurEntete);
            c.minuterie_.Annuler(c.session_->minuteurConnexion);
        }
        c.FermerSocket();
        c.minuterie_.Annuler(c.minuteurGga_);
        c.Statut(QStringLiteral("Déconnecté"));
        if (c.ntripActif && garderSelection)
            c.page_.SelectNtripEnSurbrillance(c.ntripActif->index, false, false, nullptr);
        else if (c.ntripActif)
            c.page_.SelectNtripEnSurbrillance(c.ntripActif->index, true, false, c.ntripActif);
        c.page_.AfficherInfoNtrip();
        // Cleared after the page has used its index and profile. From here the client has no
        // active profile until DemarrerFlux sets one.
        c.ntripActif.reset();
        c.ChangerEtat(Etat::Inactif);
        // A disconnection by the user stops the retry loop at its next step. A forced one precedes
        // a new connection, so it leaves the flag as it is.
        if (utilisateur && !forcer)
            c.connexionAuto = false;
        if (fluxEnCours)
        {
            // The closed stream winds down after this step, as its pending read would.
            c.page_.DefinirIndicateur(false);
            // Queued, so it runs from the event loop after this function returns; the number check
            // drops it if another set-up has taken over by then.
            QMetaObject::invokeMethod(
                &c,
                [moi, id] {
                    if (moi && moi->session_ && moi->session_->id == id)
                        moi->JournalFinDeFlux();
                },
                Qt::QueuedConnection);
        }
        // The lock is kept during the pause, which leaves a gap between the close and the next
        // set-up. It is released even if the client is gone, since others may be waiting.
        c.minuterie_.Programmer(PauseDeconnexionS, [moi] {
            if (moi)
                moi->socketEnFermeture = false;
            Semaphore().Liberer();
        });
    });
}

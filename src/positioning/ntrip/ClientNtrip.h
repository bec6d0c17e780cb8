#pragma once
#include "DecodeurReponseCaster.h"
#include "Minuterie.h"
#include "Ntrip.h"
#include "VerrouFifo.h"

#include <QByteArray>
#include <QHostInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <string>

class Logs;

// What the client shows through the NTRIP page.
class IPageNtrip
{
public:
    virtual ~IPageNtrip() = default;
    virtual void DefinirTexteErreur(const QString& texte) = 0;
    // Green while a stream runs, red otherwise.
    virtual void DefinirIndicateur(bool vert) = 0;
    // Highlights and marks the row at index; a given profile becomes the selection.
    virtual void SelectNtripEnSurbrillance(int index, bool surbrillance, bool actif, std::shared_ptr<Ntrip> ntrip) = 0;
    virtual void AfficherInfoNtrip() = 0;
};

// The NTRIP client: resolves the caster, connects, asks for a mount point's stream, forwards
// the correction bytes to the receiver's second port, uploads the last GGA every second,
// watches the stream and reconnects. Everything runs on the main thread; every wait is a
// socket event or a timer of the given Minuterie.
class ClientNtrip : public QObject
{
    Q_OBJECT
public:
    static constexpr double AttenteLectureS = 5.0;       // one read waits this long, then again
    static constexpr double SilenceMaxS = 15.0;          // more than this without data ends the stream
    static constexpr double DelaiEnteteS = 10.0;         // the caster must answer the request in this time
    static constexpr double DelaiConnexionS = 20.0;      // TCP connect
    static constexpr double PeriodeGgaS = 1.0;           // GGA upload
    static constexpr double ConnexionStableS = 30.0;     // resets the attempt counter
    static constexpr double PauseReconnexionS = 5.0;     // between reconnection attempts
    static constexpr double PauseDeconnexionS = 0.1;     // lock held after a close
    static constexpr qint64 TailleBloc = 256;            // correction block
    static constexpr qint64 TailleTamponLecture = 16384; // socket read buffer

    // The explicit life cycle; the Part's flags derive from it where they mean the same.
    enum class Etat
    {
        Inactif,       // nothing running (creation, failed set-up, disconnection)
        Resolution,    // holding the lock, resolving the caster's name
        Connexion,     // holding the lock, TCP connect
        AttenteEntete, // holding the lock, request sent, waiting for the reply header
        Flux,          // stream running
        Termine        // stream ended by itself (ntripActif kept for the reconnection)
    };
    Q_ENUM(Etat)

    using Resolveur = std::function<void(const QString& hote, std::function<void(const QHostInfo&)> fin)>;

    ClientNtrip(IPageNtrip& page, Logs& journal, Minuterie& minuterie, QObject* parent = nullptr);
    ~ClientNtrip() override;

    // Connection and disconnection, as the page's buttons, the editor and start-up call them.
    void Call(bool utilisateur);
    void Connexion(bool utilisateur, std::function<void()> fin = {});
    void Deconnexion(bool forcer, bool utilisateur);
    // The active profile is deleted: a running stream goes on, but is not reconnected.
    void OublierProfilActif();
    // The stored profile at this position is deleted (profil: the selected record): the active
    // profile is forgotten when it is that record, and pending retries of it stop.
    void ProfilSupprime(int index, const std::shared_ptr<Ntrip>& profil);

    static QByteArray CreateRequest(const Ntrip& profil);

    // Where correction blocks go (the serial page's second port) and whether the position
    // source is the serial receiver; blocks are dropped otherwise.
    void DefinirSortieCorrections(std::function<void(const QByteArray&)> sortie) { sortie_ = std::move(sortie); }
    void DefinirSourceSerie(std::function<bool()> sourceSerie) { sourceSerie_ = std::move(sourceSerie); }
    void DefinirSourceGga(std::function<std::string()> source) { sourceGga_ = std::move(source); }
    void DefinirResolveur(Resolveur resolveur) { resolveur_ = std::move(resolveur); }

    // Client state read by the page.
    std::shared_ptr<Ntrip> ntripSelect;
    std::shared_ptr<Ntrip> ntripActif;
    bool connexionAuto = true;
    bool connexionAutoEnCours = false;
    bool socketEnFermeture = false;
    int compteurTentatives = 0;

    Etat etat() const { return etat_; }
    bool ntripClientEnCour() const { return etat_ == Etat::Flux; }
    bool SocketExiste() const { return socket_ != nullptr; }
    bool SocketConnecte() const;
    // Between the lock being taken for a set-up and the stream start or failure.
    bool EnMiseEnPlace() const
    {
        return etat_ == Etat::Resolution || etat_ == Etat::Connexion || etat_ == Etat::AttenteEntete;
    }
    // The profile the reconnection loop connects, none when no loop runs.
    const std::shared_ptr<Ntrip>& CibleReconnexion() const { return cibleReconnexion_; }

    // The connection/disconnection lock, class-level.
    static VerrouFifo& Semaphore();
    static void Reinitialiser();

signals:
    void etatChange();

private:
    struct Session;

    void ConnexionVers(std::shared_ptr<Ntrip> cible, bool utilisateur, std::function<void()> fin);
    void DeconnexionInterne(bool forcer, bool utilisateur, bool garderSelection);
    void AbandonnerMiseEnPlace();
    void ReprendreApresEchec(const std::shared_ptr<Ntrip>& profil);
    void CreateSocketAsync(std::shared_ptr<Ntrip> profil, std::function<void()> fin);
    void Resolu(std::uint64_t session, const QHostInfo& info);
    void Connecte(std::uint64_t session);
    void LectureEntete(std::uint64_t session);
    void ReponseComplete(std::uint64_t session);
    // transitoire: the same profile may succeed later (network, busy caster), so the automatic
    // reconnection retries it.
    void EchecMiseEnPlace(const QString& texte, const std::string& ligne, bool socketErreur, bool transitoire);
    void FinMiseEnPlace();
    void DemarrerFlux();
    void LectureFlux(std::uint64_t session);
    void AttenteLecture(std::uint64_t session);
    void ErreurSocket(std::uint64_t session, QAbstractSocket::SocketError erreur);
    void FinFlux(std::uint64_t session);
    void EnvoiCmdsByte(const QByteArray& bloc);
    void EnvoyerNmeaGGA();
    void TickGga();
    void ConnexionAuto();
    void JournalFinDeFlux();
    void EtapeReconnexion();
    void FermerSocket();
    void ChangerEtat(Etat nouvel);
    void Journal(const std::string& ligne);
    void Statut(const QString& texte);
    bool SessionCourante(std::uint64_t session) const;

    IPageNtrip& page_;
    Logs& journal_;
    Minuterie& minuterie_;
    Etat etat_ = Etat::Inactif;
    QPointer<QTcpSocket> socket_;
    std::unique_ptr<Session> session_;
    std::uint64_t prochaineSession_ = 1;
    std::shared_ptr<Ntrip> cibleReconnexion_;
    Minuterie::Id minuteurGga_ = 0;
    std::function<void(const QByteArray&)> sortie_;
    std::function<bool()> sourceSerie_;
    std::function<std::string()> sourceGga_;
    Resolveur resolveur_;
};

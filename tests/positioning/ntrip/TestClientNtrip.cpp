#include "OutilsNtrip.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace
{
const QByteArray RequeteMac31 = "GET /MAC31 HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\nAuthorization: Basic YWdyaTpzZWNyZXQ=\r\n\r\n";

QByteArray Octets(int n, int graine)
{
    QByteArray o;
    for (int i = 0; i < n; ++i)
        o.push_back(static_cast<char>((i * 37 + graine) & 0xff));
    return o;
}

const QByteArray DebutFlux = QByteArray("\xd3\x00\x13\x3e\xd0\x00\x03", 7) + QByteArray(1, '\0') + "\r\n\r\nX";
const QByteArray SuiteFlux = Octets(600, 5); // more than two 256-byte blocks
const QByteArray Refus401 = "HTTP/1.1 401 Unauthorized\r\n\r\n";
const QByteArray Occupe503 = "HTTP/1.1 503 Service Unavailable\r\n\r\n";

// Each expected line, in order, matched whole; "{date}" stands for the event's local time and
// "{*}" for any text (a platform error).
bool LignesEntieres(const std::vector<std::string>& lignes, const std::vector<std::string>& attendues,
                    std::string* manque)
{
    std::size_t i = 0;
    for (const auto& a : attendues)
    {
        QString motif = QRegularExpression::escape(QString::fromStdString(a));
        motif.replace(QRegularExpression::escape("{date}"), R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
        motif.replace(QRegularExpression::escape("{*}"), ".*");
        const QRegularExpression re(QRegularExpression::anchoredPattern(motif),
                                    QRegularExpression::DotMatchesEverythingOption);
        while (i < lignes.size() && !re.match(QString::fromStdString(lignes[i])).hasMatch())
            ++i;
        if (i == lignes.size())
        {
            *manque = a;
            return false;
        }
        ++i;
    }
    return true;
}

// A listener whose accept queue is full: a connect to it neither succeeds nor fails.
class EcouteSansAccepter
{
public:
    EcouteSansAccepter()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(fd_, 0) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        port_ = ntohs(a.sin_port);
        // A zero backlog holds one finished handshake: two clients fill it.
        for (int k = 0; k < 2; ++k)
        {
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            remplissage_.push_back(c);
        }
    }
    ~EcouteSansAccepter()
    {
        for (int c : remplissage_)
            ::close(c);
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> remplissage_;
};

const std::string Fin15s =
    "Plus de réception de données NTRIP depuis plus de 15 secondes. Vérifiez le point de montage ou la source de données.";
} // namespace

class TestClientNtrip : public TestNtripBase
{
protected:
    void Appeler(bool utilisateur)
    {
        page->Call(utilisateur);
        Frame(0.2); // the forced disconnection holds the lock for its pause
    }
    // The user calls the one stored profile and the fixture's caster streams.
    void ConnecterEnFlux()
    {
        caster.DefinirScripts({{"ICY 200 OK\r\n\r\n", false}});
        CreerPage();
        Selectionner(Profil());
        Appeler(true);
        ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }));
    }
    // A case of its own: no profile stored, a fresh client, and a page whose one profile is on
    // `autre`'s port.
    void PageSur(const CasterFactice& autre)
    {
        std::error_code e;
        std::filesystem::remove_all(DepotNtrip::DossierSauvegardes() + "/Ntrip", e);
        ClientNtrip::Reinitialiser();
        CreerPage();
        Ntrip p = Profil();
        p.port = autre.Port();
        Selectionner(p);
    }
    // The correction bytes on the port-2 terminal, once n of them have come or the wait ends.
    QByteArray Port2(std::size_t n, int ms = 20000)
    {
        std::string recu;
        AttendreES([&] {
            recu += corrections.Lire();
            return recu.size() >= n;
        }, ms);
        return QByteArray::fromStdString(recu);
    }
    std::size_t Reconnexions() const
    {
        std::size_t n = 0;
        for (const auto& l : Journal())
            n += l.rfind("Tentative de reconnexion NTRIP #", 0) == 0;
        return n;
    }
};

// One caster script per row, through the whole road: request bytes, reply, status text,
// event-log records, GGA uploads from port 1 and correction bytes on the port-2 terminal.
TEST_F(TestClientNtrip, ScriptsDuCaster)
{
    using S = CasterFactice::Script;
    struct Cas
    {
        const char* nom;
        std::vector<S> scripts;
        QByteArray suite;       // sent by the caster once the client has settled
        int sourcePosition;     // ModeAntennes
        double secondes;        // hand-driven time after that
        QString texte;          // status line at the end
        QByteArray port2;       // bytes on the correction port
        std::pair<std::size_t, std::size_t> ggas; // uploads on the first connection
        std::vector<std::string> lignes;
        bool flux, connexionAuto, param;
        int connexions;
    } cas[] = {
        {"ICY 200 OK et flux",
         {S{"ICY 200 OK\r\n\r\n" + DebutFlux}}, SuiteFlux, ModeAntennes::PortSerie, 3,
         "Connecté sur MAC31", DebutFlux + SuiteFlux, {3, 5},
         {"Appel à Call (utilisateur=True)", "Tentative de connexion via utilisateur NTRIP à ",
          "Adresse IP sélectionnée : 127.0.0.1 (IPv4), port : ", "Connexion TCP établie en ",
          "Réponse HTTP du caster :\nICY 200 OK", "200 OK : Connexion au caster réussie.", "Connexion NTRIP établie à "},
         true, true, true, 1},
        {"HTTP/1.1 200 OK et flux",
         {S{"HTTP/1.1 200 OK\r\nContent-Type: gnss/data\r\n\r\n"}}, SuiteFlux, ModeAntennes::PortSerie, 3,
         "Connecté sur MAC31", SuiteFlux, {3, 5},
         {"Réponse HTTP du caster :\nHTTP/1.1 200 OK", "200 OK : Connexion au caster réussie.",
          "Connexion NTRIP établie à "},
         true, true, true, 1},
        {"flux avec une autre source de position",
         {S{"ICY 200 OK\r\n\r\n" + DebutFlux}}, SuiteFlux, ModeAntennes::Usb, 3,
         "Connecté sur MAC31", "", {3, 5}, {"Connexion NTRIP établie à "}, true, true, true, 1},
        {"401 puis fermeture",
         {S{"HTTP/1.1 401 Unauthorized\r\n\r\n", true}}, "", ModeAntennes::PortSerie, 7,
         "401 Unauthorized : Identifiants incorrects.", "", {0, 0},
         {"Réponse HTTP du caster :\nHTTP/1.1 401", "401 Unauthorized : Identifiants incorrects."},
         false, false, false, 1},
        {"403 puis fermeture",
         {S{"HTTP/1.1 403 Forbidden\r\n\r\n", true}}, "", ModeAntennes::PortSerie, 7,
         "403 Forbidden : Accès interdit (droits insuffisants ou mountpoint protégé).", "", {0, 0},
         {"Réponse HTTP du caster :\nHTTP/1.1 403", "403 Forbidden : Accès interdit (droits insuffisants ou mountpoint protégé)."},
         false, false, false, 1},
        {"404 sans fermeture",
         {S{"HTTP/1.1 404 Not Found\r\n\r\n"}}, "", ModeAntennes::PortSerie, 7,
         "404 Not Found : Point de montage inexistant.", "", {0, 0},
         {"Réponse HTTP du caster :\nHTTP/1.1 404", "404 Not Found : Point de montage inexistant."},
         false, false, false, 1},
        {"503 sans fermeture",
         {S{"HTTP/1.1 503 Service Unavailable\r\n\r\n"}}, "", ModeAntennes::PortSerie, 1,
         "503 Service Unavailable : Service indisponible (caster surchargé ?).", "", {0, 0},
         {"503 Service Unavailable : Service indisponible (caster surchargé ?)."}, false, true, false, 1},
        {"table des sources avec fin",
         {S{"SOURCETABLE 200 OK\r\nSTR;MAC31;\r\nENDSOURCETABLE\r\n", true}}, "", ModeAntennes::PortSerie, 7,
         "identifiants NTRIP incorrects et/ou Point de montage introuvable.", "", {0, 0},
         {"Réponse HTTP du caster :\nSOURCETABLE", "identifiants NTRIP incorrects et/ou Point de montage introuvable."},
         false, false, false, 1},
        {"table des sources sans fin, connexion gardée",
         {S{"SOURCETABLE 200 OK\r\nSTR;MAC31;\r\n"}}, "", ModeAntennes::PortSerie, 7,
         "identifiants NTRIP incorrects et/ou Point de montage introuvable.", "", {0, 0},
         {"identifiants NTRIP incorrects et/ou Point de montage introuvable."}, false, false, false, 1},
        {"silence après l'acceptation",
         {S{""}}, "", ModeAntennes::PortSerie, 11,
         "Erreur : le caster n'a pas répondu dans les 10 secondes.", "", {0, 0},
         {"Connexion TCP établie en ", "Aucune réponse du caster dans les 10 secondes à "}, false, true, false, 1},
        {"flux qui s'arrête",
         {S{"ICY 200 OK\r\n\r\n" + DebutFlux}}, SuiteFlux, ModeAntennes::PortSerie, 21,
         "Connecté sur MAC31", DebutFlux + SuiteFlux + DebutFlux, {14, 22},
         {"Connexion NTRIP établie à ", Fin15s, "Déconnexion NTRIP détectée, lancement de la reconnexion automatique.",
          "Tentative de reconnexion NTRIP #1 à ", "Tentative de connexion automatique NTRIP à ",
          "Déconnexion NTRIP (forcée/reconnexion) à ", "Connexion NTRIP établie à "},
         true, true, true, 2},
        {"fermeture en plein flux",
         {S{"ICY 200 OK\r\n\r\n" + DebutFlux, true}, S{"ICY 200 OK\r\n\r\n" + DebutFlux}}, "", ModeAntennes::PortSerie,
         6, "Connecté sur MAC31", DebutFlux + DebutFlux, {0, 1},
         {"Connexion NTRIP établie à ", "Le serveur a fermé la connexion (FIN TCP).",
          "Déconnexion NTRIP détectée, lancement de la reconnexion automatique.", "Tentative de reconnexion NTRIP #1 à ",
          "Connexion NTRIP établie à "},
         true, true, true, 2},
    };

    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        CasterFactice caster;
        ASSERT_TRUE(caster.Demarrer());
        caster.DefinirScripts(c.scripts);
        std::error_code e;
        std::filesystem::remove_all(DepotNtrip::DossierSauvegardes() + "/Logs", e);
        CanvasSatellite::ModeAntennes().mode = c.sourcePosition;
        corrections.Lire();
        Gga(Gga1);
        PageSur(caster);
        Appeler(true);
        ASSERT_TRUE(AttendreES([&] { return caster.Requete(0).endsWith("\r\n\r\n"); }));
        EXPECT_EQ(caster.Requete(0), RequeteMac31);
        ASSERT_TRUE(AttendreES([&] { return !EnMiseEnPlace() || c.scripts[0].reponse.isEmpty(); }));
        if (!c.suite.isEmpty())
            caster.Envoyer(0, c.suite);
        Pomper();
        Avancer(1);
        Gga(Gga2); // uploads then carry the last sentence of port 1
        Avancer(c.secondes - 1);
        Pomper(60);

        EXPECT_EQ(page->textErreur(), c.texte);
        EXPECT_EQ(page->Client().ntripClientEnCour(), c.flux);
        EXPECT_EQ(page->indicateurVert(), c.flux);
        EXPECT_EQ(page->textEtatConnexion(), c.flux ? QString("Connecté") : QString("Déconnecté"));
        EXPECT_EQ(page->Client().connexionAuto, c.connexionAuto);
        EXPECT_EQ(DepotNtrip::ChargerParam().has_value(), c.param);
        EXPECT_EQ(caster.NombreConnexions(), c.connexions);
        // Correction bytes, unchanged and in order, on the port-2 terminal.
        EXPECT_EQ(Port2(static_cast<std::size_t>(c.port2.size()), 1000), c.port2);

        const QByteArray ggas = caster.ApresRequete(0);
        const std::size_t n = Occurrences(ggas, "$GPGGA,");
        EXPECT_GE(n, c.ggas.first);
        EXPECT_LE(n, c.ggas.second);
        if (c.flux && c.connexions == 1)
        {
            EXPECT_TRUE(ggas.endsWith(QByteArray::fromStdString(GGA::GGAComplete()))) << ggas.toStdString();
        }
        std::string manque;
        EXPECT_TRUE(ContientDansLOrdre(Journal(), c.lignes, &manque)) << "manque : " << manque;
        page.reset();
        Pomper();
    }
}

TEST_F(TestClientNtrip, SilenceDeDouzeSecondesToleree)
{
    ASSERT_NO_FATAL_FAILURE(ConnecterEnFlux());
    // Each block must have reached the client before the clock moves, or the silence is
    // measured from an older block.
    std::string port2;
    auto recu = [&](const char* bloc) {
        return AttendreES([&] {
            port2 += corrections.Lire();
            return port2.find(bloc) != std::string::npos;
        });
    };
    caster.Envoyer(0, "abc");
    ASSERT_TRUE(recu("abc"));
    Avancer(12, 0.5);
    EXPECT_TRUE(page->Client().ntripClientEnCour());
    caster.Envoyer(0, "def");
    ASSERT_TRUE(recu("def"));
    // Silence is checked at each 5 s read wait: below 15 s the stream holds, and by 15 s plus
    // one wait it has ended, whatever the phase of the wait.
    Avancer(14, 0.5);
    EXPECT_TRUE(page->Client().ntripClientEnCour());
    Avancer(6, 0.5);
    EXPECT_TRUE(ContientDansLOrdre(Journal(), {Fin15s}));
}

// A field with patchy mobile data: while the caster is unreachable each attempt fails, and the
// attempts go on after the usual pause until it answers again.
TEST_F(TestClientNtrip, ReconnexionApresEchecsDeConnexion)
{
    ASSERT_NO_FATAL_FAILURE(ConnecterEnFlux());
    const quint16 port = caster.Port();
    caster.ToutFermer(); // the caster disappears: connections refused
    ASSERT_TRUE(AttendreES([&] { return !page->Client().ntripClientEnCour(); }));
    Avancer(16.0, 0.5);
    const auto lignes = Journal();
    EXPECT_TRUE(ContientDansLOrdre(lignes, {"Tentative de reconnexion NTRIP #1", "Erreur de connexion Socket à ",
                                            "Tentative de reconnexion NTRIP #2", "Erreur de connexion Socket à ",
                                            "Tentative de reconnexion NTRIP #3"}))
        << ::testing::PrintToString(lignes);
    EXPECT_TRUE(page->Client().connexionAutoEnCours);

    // The caster comes back on the profile's port: the next attempt streams and the loop ends.
    CasterFactice retour;
    retour.DefinirScripts({{"ICY 200 OK\r\n\r\n", false}});
    ASSERT_TRUE(retour.Demarrer(port));
    Avancer(6.0, 0.5);
    ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }));
    EXPECT_EQ(page->textErreur(), "Connecté sur MAC31");
    Avancer(6.0, 0.5);
    EXPECT_FALSE(page->Client().connexionAutoEnCours);
    EXPECT_EQ(retour.NombreConnexions(), 1);
}

// Failed attempts are retried, so the loop must still end when the user disconnects or when
// nothing is left to connect.
TEST_F(TestClientNtrip, ReconnexionArreteeParLUtilisateurOuSansProfil)
{
    struct Cas
    {
        const char* nom;
        std::function<void()> action;
        QString debutTexte;
    } cas[] = {
        {"déconnexion de l'utilisateur", [this] { page->Deconnexion(false, true); }, "Déconnecté"},
        {"profil supprimé",
         [this] {
             page->Afficher();
             page->ClicLigne(0);
             page->SupprNtripConnexion();
             page->RepondreQuestion(true);
             Frame(0.02);
         },
         "Erreur de connexion réseau : "}, // the last attempt's; none is made without a profile
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        CasterFactice caster;
        ASSERT_TRUE(caster.Demarrer());
        caster.DefinirScripts({{"ICY 200 OK\r\n\n", false}});
        PageSur(caster);
        Appeler(true);
        ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }));
        caster.ToutFermer();
        ASSERT_TRUE(AttendreES([&] { return !page->Client().ntripClientEnCour(); }));
        Avancer(6.0, 0.5);
        ASSERT_TRUE(page->Client().connexionAutoEnCours);

        c.action();
        Avancer(12.0, 0.5);
        const std::size_t avant = Reconnexions();
        Avancer(20.0, 0.5);
        EXPECT_EQ(Reconnexions(), avant);
        EXPECT_FALSE(page->Client().connexionAutoEnCours);
        EXPECT_TRUE(page->textErreur().startsWith(c.debutTexte)) << page->textErreur().toStdString();
        page.reset();
        Pomper();
    }
}

TEST_F(TestClientNtrip, DeconnexionUtilisateurEtPointDeMontageRefuse)
{
    ASSERT_NO_FATAL_FAILURE(ConnecterEnFlux());
    EXPECT_EQ(page->lignes()[0].toMap()["etat"].toString(), "ACTIF");

    // Connecting the same mount point again changes nothing.
    Appeler(true);
    EXPECT_EQ(page->textErreur(), "Connexion déjà active sur ce point de montage, aucun nouvel appel nécessaire.");

    page->Deconnexion(false, true);
    Pomper();
    EXPECT_EQ(page->textErreur(), "Déconnecté");
    EXPECT_FALSE(page->Client().connexionAuto);
    EXPECT_FALSE(ClientNtrip::Semaphore().Libre()); // held for the pause after the close
    Avancer(0.2, 0.2);
    EXPECT_TRUE(ClientNtrip::Semaphore().Libre());
    Avancer(10, 5.0);
    EXPECT_EQ(caster.NombreConnexions(), 1);
    EXPECT_TRUE(page->lignes()[0].toMap()["etat"].toString().isEmpty());
    page->Deconnexion(false, true);
    EXPECT_EQ(page->textErreur(), "Aucune connexion NTRIP en cours.");
    EXPECT_TRUE(ContientDansLOrdre(Journal(), {"Déconnexion NTRIP (volontaire utilisateur) à ",
                                               "Déconnexion NTRIP détectée, sans lancement de la reconnexion automatique.",
                                               "Demande de déconnexion sans connexion en cours à "}));
    EXPECT_NE(Journal().back().find("(Utilisateur=True)"), std::string::npos);

    // A mount point that would end the request line is refused before anything is sent.
    Selectionner(Profil("MAC31 HTTP/1.1\r\nHost: ailleurs"));
    Appeler(true);
    Avancer(0.2, 0.2);
    Pomper();
    EXPECT_EQ(caster.NombreConnexions(), 1);
    EXPECT_EQ(page->textErreur(), "Erreur : Point de montage invalide (espace ou caractère de contrôle).");
}

TEST_F(TestClientNtrip, ResolutionSansAdresseEtCompteurRemisAZero)
{
    CreerPage();
    Ntrip sansAdresse = Profil();
    sansAdresse.url = "caster.invalide";
    Selectionner(sansAdresse);
    page->Client().DefinirResolveur([](const QString& hote, std::function<void(const QHostInfo&)> fin) {
        QHostInfo info;
        info.setHostName(hote);
        fin(info); // no error and no address
    });
    Appeler(false);
    Avancer(0.2, 0.2);
    EXPECT_EQ(page->textErreur(), "Échec de la résolution DNS pour caster.invalide");
    EXPECT_TRUE(ContientDansLOrdre(Journal(), {"Appel à Call (utilisateur=False)",
                                               "Tentative de connexion automatique NTRIP à ",
                                               "Echec de résolution DNS à "}));
    EXPECT_NE(Journal().back().find(" pour caster.invalide"), std::string::npos);
    EXPECT_TRUE(ClientNtrip::Semaphore().Libre());

    // A stable stream for 30 s resets the attempt counter.
    page->Client().DefinirResolveur([](const QString& hote, std::function<void(const QHostInfo&)> fin) {
        fin(QHostInfo::fromName(hote));
    });
    caster.DefinirScripts({{"ICY 200 OK\r\n\r\n", false}});
    Selectionner(Profil());
    page->Client().compteurTentatives = 4;
    Appeler(true);
    ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }));
    for (int i = 0; i < 31; ++i)
    {
        caster.Envoyer(0, "x");
        Pomper(5);
        Frame(1.0);
    }
    EXPECT_EQ(page->Client().compteurTentatives, 0);
    EXPECT_TRUE(ContientDansLOrdre(Journal(), {"Réinitialisation du compteur de tentatives après connexion stable."}));
}

// Switching the stream to another profile: the new one is the selected and active profile, and
// when its caster closes the reconnection asks for it, not for the profile streamed before.
TEST_F(TestClientNtrip, ChangementDeProfilSuiviParLaReconnexion)
{
    // AAA streams, BBB streams, its first reconnection finds the caster busy, the next streams.
    caster.DefinirScripts({{"ICY 200 OK\r\n\r\n"}, {"ICY 200 OK\r\n\r\n"}, {Occupe503, true}, {"ICY 200 OK\r\n\r\n"}});
    DepotNtrip::Ajouter(Profil("AAA"));
    DepotNtrip::Ajouter(Profil("BBB"));
    CreerPage();
    page->Afficher();
    page->ClicLigne(0);
    Appeler(true);
    ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }, 10000));

    page->ClicLigne(1);
    Appeler(true);
    const auto fluxSur = [&](int connexion, const char* point) {
        return caster.Requete(connexion).endsWith("\r\n\r\n") && page->Client().ntripClientEnCour() &&
               page->Client().ntripActif && page->Client().ntripActif->pointDeMontage == point;
    };
    ASSERT_TRUE(AttendreES([&] { return fluxSur(1, "BBB"); }, 10000));
    const auto surBBB = [&] {
        EXPECT_EQ(page->ligneActive(), 1);
        EXPECT_EQ(page->ligneSurbrillance(), 1);
        ASSERT_TRUE(page->Client().ntripSelect);
        EXPECT_EQ(page->Client().ntripSelect->pointDeMontage, "BBB");
    };
    surBBB();

    // Its caster closes; a row pressed during the retry pause changes neither what is
    // reconnected nor the selection once it streams.
    caster.Fermer(1);
    ASSERT_TRUE(AttendreES([&] { return !page->Client().ntripClientEnCour(); }, 10000));
    Frame(0.2);
    ASSERT_TRUE(AttendreES([&] { return caster.NombreConnexions() == 3 && !EnMiseEnPlace(); }, 10000));
    page->ClicLigne(0);
    Avancer(5.5, 0.5);
    // The pause began when the busy answer was read, a frame earlier or later as the caster's
    // thread goes, and the attempt holds the lock a tenth of a second first: up to one more
    // second of frames, only while the stream is not there yet.
    int extra = 0;
    ASSERT_TRUE(AttendreES([&] {
        if (fluxSur(3, "BBB"))
            return true;
        if (extra < 10)
        {
            ++extra;
            Frame(0.1);
        }
        return false;
    }, 10000));
    for (int i : {2, 3})
        EXPECT_TRUE(caster.Requete(i).startsWith("GET /BBB HTTP/1.1\r\n")) << caster.Requete(i).toStdString();
    EXPECT_EQ(caster.NombreConnexions(), 4);
    surBBB();
    page->SupprNtripConnexion();
    EXPECT_EQ(page->questionTexte(), "Voulez vous vraiment supprimer la connexion NTRIP sur le point de montage BBB ?");
    page->RepondreQuestion(false);
    Frame(0.02);

    // The event log reads as the connection's own lines, whole.
    std::string manque;
    EXPECT_TRUE(LignesEntieres(Journal(),
                               {"Tentative de connexion via utilisateur NTRIP à {date} sur 127.0.0.1, point de montage BBB",
                                "Déconnexion NTRIP (forcée/reconnexion) à {date}",
                                "Déconnexion NTRIP détectée, lancement de la reconnexion automatique.",
                                "Connexion NTRIP établie à {date} sur 127.0.0.1, point de montage BBB",
                                "Le serveur a fermé la connexion (FIN TCP).",
                                "Déconnexion NTRIP détectée, lancement de la reconnexion automatique.",
                                "Tentative de reconnexion NTRIP #1 à {date} sur 127.0.0.1, point de montage BBB",
                                "Tentative de connexion automatique NTRIP à {date} sur 127.0.0.1, point de montage BBB",
                                "503 Service Unavailable : Service indisponible (caster surchargé ?).",
                                "Tentative de reconnexion NTRIP #2 à {date} sur 127.0.0.1, point de montage BBB",
                                "Connexion NTRIP établie à {date} sur 127.0.0.1, point de montage BBB"},
                               &manque))
        << "manque : " << manque << "\n" << ::testing::PrintToString(Journal());

    // A user's disconnection ends the stream without reconnection, and says so.
    page->Deconnexion(false, true);
    Frame(0.2);
    EXPECT_TRUE(LignesEntieres(Journal(),
                               {"Déconnexion NTRIP (volontaire utilisateur) à {date}",
                                "Déconnexion NTRIP détectée, sans lancement de la reconnexion automatique."},
                               &manque))
        << "manque : " << manque;
}

// A busy caster, or one whose reply cannot be read, is retried after the usual pause from the
// very first connection, until a stream starts; a refusal is final.
TEST_F(TestClientNtrip, RepriseApresReponsesPassageres)
{
    using S = CasterFactice::Script;
    struct Cas
    {
        const char* nom;
        std::vector<S> scripts;
        bool utilisateur, flux;
        int connexions;
        QString texte;
    } cas[] = {
        {"503 deux fois au démarrage", {S{Occupe503, true}, S{Occupe503, true}, S{"ICY 200 OK\r\n\r\n" + DebutFlux}},
         false, true, 3, "Connecté sur MAC31"},
        {"503 gardé ouvert puis réponse vide", {S{Occupe503}, S{"", true}, S{"ICY 200 OK\r\n\r\n" + DebutFlux}}, true,
         true, 3, "Connecté sur MAC31"},
        {"401", {S{Refus401}}, true, false, 1, "401 Unauthorized : Identifiants incorrects."},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        CasterFactice caster;
        ASSERT_TRUE(caster.Demarrer());
        caster.DefinirScripts(c.scripts);
        corrections.Lire();
        PageSur(caster);
        Appeler(c.utilisateur);
        // Within 15 s of the hand clock; each reply must have been read before the clock moves.
        double t = 0;
        for (; t < 15.0 && !page->Client().ntripClientEnCour(); t += 0.5)
        {
            AttendreES([&] { return !EnMiseEnPlace(); }, 10000);
            Frame(0.5);
        }
        if (c.flux)
        {
            ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }, 10000));
            EXPECT_EQ(Port2(static_cast<std::size_t>(DebutFlux.size())), DebutFlux);
        }
        else
        {
            Avancer(20.0, 0.5);
            EXPECT_FALSE(page->Client().connexionAutoEnCours);
        }
        EXPECT_EQ(caster.NombreConnexions(), c.connexions);
        EXPECT_EQ(page->textErreur(), c.texte);
        page.reset();
        Pomper();
    }
}

// A caster that never accepts: the connect ends at the client's own time-out on the hand clock
// and is retried; the user's disconnection during a connect that hangs is served at once.
TEST_F(TestClientNtrip, ConnexionQuiNAboutitPas)
{
    EcouteSansAccepter ecoute;
    ASSERT_GT(ecoute.Port(), 0);
    CreerPage();
    Ntrip p = Profil();
    p.port = ecoute.Port();
    Selectionner(p);
    Appeler(true);
    const auto enConnexion = [&] { return page->Client().etat() == ClientNtrip::Etat::Connexion; };
    ASSERT_TRUE(AttendreES(enConnexion));
    Avancer(19.0, 0.5);
    EXPECT_TRUE(enConnexion());
    Avancer(1.5, 0.5);
    EXPECT_EQ(page->Client().etat(), ClientNtrip::Etat::Inactif);
    EXPECT_EQ(page->textErreur(), "Erreur de connexion réseau : délai de connexion dépassé");
    EXPECT_TRUE(ClientNtrip::Semaphore().Libre());

    Avancer(5.5, 0.5);
    ASSERT_TRUE(AttendreES(enConnexion));
    page->Deconnexion(false, true);
    Pomper();
    EXPECT_EQ(page->Client().etat(), ClientNtrip::Etat::Inactif);
    EXPECT_EQ(page->textErreur(), "Déconnecté");
    EXPECT_FALSE(page->Client().connexionAuto);
    Avancer(0.2, 0.2);
    EXPECT_TRUE(ClientNtrip::Semaphore().Libre());
    Avancer(30.0, 1.0);
    EXPECT_EQ(page->Client().etat(), ClientNtrip::Etat::Inactif);
    EXPECT_FALSE(page->Client().connexionAutoEnCours);
    std::string manque;
    EXPECT_TRUE(LignesEntieres(Journal(),
                               {"Erreur de connexion Socket à {date} : délai de connexion dépassé\n{*}",
                                "Tentative de reconnexion NTRIP #1 à {date} sur 127.0.0.1, point de montage MAC31",
                                "Déconnexion NTRIP (volontaire utilisateur) à {date}"},
                               &manque))
        << "manque : " << manque << "\n" << ::testing::PrintToString(Journal());
    EXPECT_EQ(Reconnexions(), 1u);
}

/*
 * Runs the update pages and their list request against a local HTTPS server, with simulated
 * plug-ins for the download. A press on download asks the server for the list, passes the newest
 * stable package to the plug-in, then follows its progress and result callbacks until the dialog
 * closes. Two clocks are involved: the Qt event loop carries the network traffic, while Frames
 * advances the time seen by the poll and the download time-out, so a test often has to turn both.
 * The settings, InfoVersions and the one-download flag are static, which is why the fixture resets
 * them around each test.
 */
#include "CanvasAncienneVersions.h"
#include "CanvasChargement.h"
#include "CanvasMaj.h"
#include "InfoVersions.h"
#include "MaJAndroid.h"
#include "MajSimule.h"
#include "ReglagesMaj.h"
#include "ReinitialisationPlateforme.h"
#include "UtilitairesSimules.h"
#include "ServeurHttpsFactice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The dialog's message label.
class TexteTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
public:
    QString text;
};

namespace
{
const QByteArray ListeNouvelle =
    R"({"Items":[{"nom":"tarnis_0.0.9.apk","date":"2026-01-01","description":"ancienne"},
                 {"nom":"tarnis_9.9.9.apk","date":"2026-12-01","description":"Guidage plus fin"},
                 {"nom":"tarnis_B10.0.0.apk","date":"2026-12-02","description":"beta"}]})";
const QByteArray ListeBetas = R"({"Items":[{"nom":"tarnis_B10.0.0.apk","date":"","description":"beta"}]})";

class ListeMajHttps : public TestPlateforme
{
protected:
    static void SetUpTestSuite()
    {
        dossier_ = new QTemporaryDir;
        // The certificate is made once and shared by the servers of all tests. A failure is only
        // remembered here; SetUp turns it into a failed assertion.
        certificat_ = ServeurHttpsFactice::GenererCertificat(dossier_->path());
    }
    static void TearDownTestSuite() { delete dossier_; }

    void SetUp() override
    {
        TestPlateforme::SetUp();
        ASSERT_TRUE(certificat_) << "openssl n'a pas produit le certificat";
        Log::Silencieux(true);
        serveur_ = std::make_unique<ServeurHttpsFactice>();
        ASSERT_TRUE(serveur_->Demarrer(Fichier("cert.pem"), Fichier("cle.pem")));
        // Must come after Demarrer, since the address in the settings holds the port the server is
        // listening on.
        Approuver(true);
        InfoVersions::Reinitialiser();
        QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    }
    void TearDown() override
    {
        serveur_.reset();
        ReglagesMaj::Reinitialiser();
        InfoVersions::Reinitialiser();
        // A test may end with a download still waiting for its result. The flag is static, so left
        // set it would block the first press of the next test.
        CanvasMaj::telechargementEnCours = false;
        TestPlateforme::TearDown();
    }

    static QString Fichier(const char* nom) { return dossier_->filePath(QString::fromLatin1(nom)); }
    void Approuver(bool ca)
    {
        // Without the CA file the server's own certificate is unknown and the request must fail.
        // The last value is the access code, which the tests expect in the plug-in call but not in
        // the log.
        ReglagesMaj::Definir("https://127.0.0.1:" + std::to_string(serveur_->Port()),
                             ca ? Fichier("cert.pem").toStdString() : std::string(), "4821");
    }

    // Runs the event loop (and frames of dt) until the condition holds; false after 20 s.
    template <class F>
    static bool Attendre(F condition, double dt = 0.0)
    {
        // The limit is measured in real time, not in frame time, so a large dt does not use it up.
        QElapsedTimer t;
        t.start();
        while (!condition())
        {
            if (t.elapsed() > 20000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // With dt at 0 no frame runs: only network and Qt events move on, and whatever waits
            // on the frame clock stands still.
            if (dt > 0)
                Frames(1, dt);
        }
        return true;
    }

    // Keeps "ended without a body" apart from "did not end": a failed request has termine true and
    // corps empty.
    struct Resultat
    {
        bool termine = false;
        std::optional<QString> corps;
    };
    std::shared_ptr<Resultat> Demander()
    {
        auto r = std::make_shared<Resultat>();
        // The callback holds its own share of the result, so a reply arriving after Attendre has
        // given up still writes to live memory.
        auto requete = InfoVersions::GetRequest([r](std::optional<QString> c) { r->corps = std::move(c); });
        EXPECT_TRUE(Attendre([&] { return requete->Terminee(); }));
        r->termine = requete->Terminee();
        return r;
    }

    // The update page with its progress dialog, shown once and its poll stopped, ready to download.
    struct PageMaj
    {
        PageMaj()
        {
            dialogue.textMessage = &message;
            maj.setProperty("canvasChargement", QVariant::fromValue(&dialogue));
            maj.Afficher();
            maj.Cacher();
        }
        // Declared before maj and so destroyed after it, because the page holds a pointer to this
        // dialog.
        CanvasChargement dialogue;
        TexteTest message;
        CanvasMaj maj;
    };

    static inline QTemporaryDir* dossier_ = nullptr;
    static inline bool certificat_ = false;
    std::unique_ptr<ServeurHttpsFactice> serveur_;
};
} // namespace

TEST_F(ListeMajHttps, ReponsesDuServeur)
{
    struct Cas
    {
        const char* nom;
        int statut;
        QByteArray corps;
        // silence makes the server accept without answering, approuve puts its certificate in the
        // settings, and reponse tells whether the callback must receive a body.
        bool silence, approuve, reponse;
    };
    // GetRequest judges the transfer, not the content: "<html>" with status 200 is handed over
    // unchanged and left to the list reader. A body of 2 MiB is refused in spite of its 200.
    const Cas cas[] = {
        {"200 avec une liste", 200, ListeNouvelle, false, true, true},
        {"404", 404, "absent", false, true, false},
        {"500", 500, "panne", false, true, false},
        {"pas du JSON", 200, "<html>", false, true, true},
        {"silence", 200, "", true, true, false},
        {"certificat non approuvé", 200, ListeNouvelle, false, false, false},
        {"trop grande", 200, QByteArray(2 * 1024 * 1024, ' '), false, true, false},
    };
    for (const Cas& k : cas)
    {
        SCOPED_TRACE(k.nom);
        InfoVersions::Reinitialiser();
        // Keeps the silent case short, far below the 20 s limit of Attendre.
        InfoVersions::DelaiTransfertMs = 400;
        // Cleared for each case, so that the error line found below belongs to this request.
        Log::Vider();
        serveur_->Repondre(k.statut, k.corps);
        if (k.silence)
            serveur_->Silence();
        Approuver(k.approuve);
        const auto r = Demander();
        ASSERT_TRUE(r->termine);
        EXPECT_EQ(r->corps.has_value(), k.reponse);
        if (k.reponse)
            EXPECT_EQ(r->corps->toUtf8(), k.corps);
        else
            EXPECT_TRUE(Log::Contient("Erreur : "));
    }
    ASSERT_FALSE(serveur_->Requetes().isEmpty());
    EXPECT_EQ(serveur_->Requetes().first(), "GET /api/get-liste-apk HTTP/1.1");
}

TEST_F(ListeMajHttps, SansServeurRegleRienNEstDemande)
{
    ReglagesMaj::Reinitialiser();
    Log::Vider();
    // Asked twice because both requests must end without a body while the missing server is logged
    // only once.
    EXPECT_FALSE(Demander()->corps);
    EXPECT_FALSE(Demander()->corps);
    int lignes = 0;
    for (const auto& l : Log::Lignes())
        lignes += l.texte.find("Aucun serveur de mise à jour") != std::string::npos;
    EXPECT_EQ(lignes, 1);
    EXPECT_TRUE(serveur_->Requetes().isEmpty());
}

TEST_F(ListeMajHttps, LePollAttendLaFinPuisUneSeconde)
{
    UtilitairesSimules::Enregistrer();
    MajSimule::Enregistrer();
    serveur_->Repondre(200, ListeNouvelle);
    CanvasMaj maj;
    maj.Afficher();
    ASSERT_TRUE(Attendre([&] { return maj.property("boutonMajVisible").toBool(); }));
    EXPECT_EQ(maj.property("textInfo").toString(),
              QStringLiteral("Une nouvelle version 9.9.9 de Tarnis est diponible.\r\nDescription:\r\n\r\nGuidage plus fin"));
    EXPECT_EQ(serveur_->Requetes().size(), 1);
    // The next request waits a full second of the frame clock after the end of this one.
    Frames(100, 0.009);
    // The frames above add up to 100 * 0.009 = 0.9 s, just short of the pause. Turning the event
    // loop here gives a request sent too early the time to reach the server and be counted.
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    EXPECT_EQ(serveur_->Requetes().size(), 1);
    ASSERT_TRUE(Attendre([&] { return serveur_->Requetes().size() >= 3; }, 0.05));
    // The poll starts its pause when a request ends, so two requests are never open together.
    EXPECT_EQ(serveur_->MaximumEnCours(), 1);

    // Up to date: the button goes.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.9.9"));
    // The installed version is changed while the poll runs: the page compares again at each reply,
    // and 9.9.9 against 9.9.9 hides the button.
    ASSERT_TRUE(Attendre([&] { return !maj.property("boutonMajVisible").toBool(); }, 0.05));
    EXPECT_EQ(maj.property("textInfo").toString(), QStringLiteral("Tarnis est à jour"));

    // Only betas: the text and the button stay as they were.
    serveur_->Repondre(200, ListeBetas);
    testing::internal::CaptureStdout();
    const int avant = serveur_->Requetes().size();
    // Two more requests are needed: the poll sends the second only after the first has ended, so
    // by then a reply holding only betas has been handled.
    ASSERT_TRUE(Attendre([&] { return serveur_->Requetes().size() >= avant + 2; }, 0.05));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Aucun fichier valide trouvé."), std::string::npos);
    EXPECT_EQ(maj.property("textInfo").toString(), QStringLiteral("Tarnis est à jour"));

    maj.Cacher();
    EXPECT_FALSE(maj.EnPoll());
}

TEST_F(ListeMajHttps, TelechargementUnAlaFoisJusquAuResultat)
{
    UtilitairesSimules::Enregistrer();
    auto simule = MajSimule::Enregistrer();
    serveur_->Repondre(200, ListeNouvelle);
    PageMaj page;
    // Binds by position, so the names must follow the order of the members in PageMaj.
    auto& [dialogue, message, maj] = page;
    maj.DemarrageTelechargement();
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_EQ(dialogue.LastMessage(), QStringLiteral("Téléchargement en cours..."));
    ASSERT_TRUE(Attendre([&] { return simule->journal.Nombre("telechargementApplication") == 1; }));
    const auto* appel = simule->journal.Dernier("telechargementApplication");
    ASSERT_EQ(appel->arguments.size(), 5u);
    // The order is the plug-in's calling convention: file name, access code, then the receiving
    // object and its progress and result methods.
    const char* attendus[] = {"tarnis_9.9.9.apk", "4821", "CanvasMaj", "progressCallback", "resultCallback"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ValeursPlugin::EnTexte(appel->arguments[i]), attendus[i]);

    // A second press while the first awaits its result does nothing.
    maj.DemarrageTelechargement();
    // 80 * 0.01 = 0.8 s of frames: enough for the simulated plug-in's first progress text, not for
    // its result.
    Frames(80, 0.01);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    EXPECT_EQ(simule->journal.Nombre("telechargementApplication"), 1);
    EXPECT_EQ(dialogue.LastMessage(), QStringLiteral("12.5 / 50.0 Mo (25%)"));
    // 12.5 of 50 is 25%, and the 37.5 Mo left at 2.5 Mo/s take 15 s. The dialog shows only the
    // first part, the page the whole line.
    EXPECT_EQ(maj.property("textInfo").toString(), QStringLiteral("12.5 / 50.0 Mo (25%) - 2.5 Mo/s - reste 0:15"));

    ASSERT_TRUE(Attendre([&] { return !dialogue.isVisible(); }, 0.05));
    EXPECT_EQ(maj.property("textInfo").toString(), QStringLiteral("Mise à jour téléchargée. L'installateur va se lancer."));
    EXPECT_FALSE(CanvasMaj::telechargementEnCours);
    // The code was passed to the plug-in above, yet no log line may hold it.
    for (const auto& l : Log::Lignes())
        EXPECT_EQ(l.texte.find("4821"), std::string::npos) << l.texte;
}

TEST_F(ListeMajHttps, ServeurInjoignableLeDialogueSeFerme)
{
    UtilitairesSimules::Enregistrer();
    auto simule = MajSimule::Enregistrer();
    // The list fails, so no file name is known: the plug-in must not be called, and the dialog and
    // the flag have to be released without its result callback.
    serveur_->Repondre(500, "");
    PageMaj page;
    auto& [dialogue, message, maj] = page;
    maj.DemarrageTelechargement();
    EXPECT_TRUE(dialogue.isVisible());
    ASSERT_TRUE(Attendre([&] { return !dialogue.isVisible(); }));
    EXPECT_EQ(simule->journal.Nombre("telechargementApplication"), 0);
    EXPECT_FALSE(CanvasMaj::telechargementEnCours);
}

TEST_F(ListeMajHttps, SansPluginLeTelechargementEchoueAussitot)
{
    // No update plug-in on this machine: the creation error is logged and "-2" closes the dialog.
    UtilitairesSimules::Enregistrer();
    serveur_->Repondre(200, ListeNouvelle);
    Log::Vider();
    PageMaj page;
    auto& [dialogue, message, maj] = page;
    // Already logged once the page has been built and shown, before any press on download.
    EXPECT_TRUE(Log::Contient("Erreur MajAndroid / majautoplugin = "));
    maj.DemarrageTelechargement();
    ASSERT_TRUE(Attendre([&] { return !dialogue.isVisible(); }, 0.01));
    EXPECT_EQ(maj.property("textInfo").toString(), QStringLiteral("Erreur fichier ou exception lors de la mise à jour."));
}

namespace
{
// The update plug-in's download bridge that takes the call and never answers, or refuses it.
class PontMajMuet : public ClassePlugin
{
public:
    ValeurPlugin AppelerStatique(const std::string&, const ArgumentsPlugin&) override
    {
        // Counted before the refusal, so a refused call raises appels too and the test can wait
        // for it.
        ++appels;
        if (refuse)
            throw ErreurPlugin("téléchargement refusé");
        return {};
    }
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return nullptr; }
    bool refuse = false;
    int appels = 0;
};
} // namespace

// The one-download lock is not kept by a plug-in that falls silent or refuses: the pages say so
// and a new press downloads again.
TEST_F(ListeMajHttps, TelechargementMuetOuRefuseRendLaMain)
{
    UtilitairesSimules::Enregistrer();
    MajSimule::Enregistrer();
    auto pont = std::make_shared<PontMajMuet>();
    // Registered after MajSimule under the bridge's class name, so it takes the place of the
    // simulated bridge. The test keeps the pointer to change refuse and read appels later.
    Plugin::Enregistrer(MaJAndroid::ClasseBridge, pont);
    serveur_->Repondre(200, ListeNouvelle);
    PageMaj page;
    auto& [dialogue, message, maj] = page;
    const QString perdu = QString::fromUtf8(CanvasMaj::MessageDelaiTelechargement);

    maj.DemarrageTelechargement();
    ASSERT_TRUE(Attendre([&] { return pont->appels == 1; }));
    // A progress text now and then keeps it alive past the time-out.
    Frames(100, 1.0);
    // 200 s pass in all, but never much more than 100 s without news: this text starts the silence
    // count again, so the download is still held below.
    maj.progressCallback("10|50|1|40");
    Frames(100, 1.0);
    EXPECT_TRUE(CanvasMaj::telechargementEnCours);
    EXPECT_TRUE(dialogue.isVisible());
    maj.DemarrageTelechargement();
    Frames(1);
    // The press made while the flag is set did not reach the plug-in.
    EXPECT_EQ(pont->appels, 1);
    // Silent for the whole time-out: let go, with a message.
    Frames(21, 1.0);
    // Silence since the progress text is now 100 + 21 s, beyond the time-out.
    EXPECT_FALSE(CanvasMaj::telechargementEnCours);
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(maj.property("textInfo").toString(), perdu);

    // The bridge refuses the call: the error result closes the dialog and frees the lock.
    pont->refuse = true;
    maj.DemarrageTelechargement();
    ASSERT_TRUE(Attendre([&] { return pont->appels == 2 && !dialogue.isVisible(); }, 0.01));
    EXPECT_EQ(maj.property("textInfo").toString(), QStringLiteral("Erreur fichier ou exception lors de la mise à jour."));
    EXPECT_FALSE(CanvasMaj::telechargementEnCours);
    EXPECT_TRUE(Log::Contient("Erreur MajAndroid / telechargementApplication = "));

    // The older-versions panel, silent too.
    pont->refuse = false;
    // The panel shares both the dialog and the static one-download flag with the page, so a lock
    // it failed to release would block the page as well.
    CanvasAncienneVersions panneau;
    panneau.setProperty("canvasChargement", QVariant::fromValue(&dialogue));
    panneau.Activer(true);
    ASSERT_TRUE(Attendre([&] { return !panneau.lignes().isEmpty(); }, 0.01));
    // A row has to be selected before OnClickInstaller, which is why the test first waits for the
    // list to fill the rows.
    panneau.ClicLigne(0);
    panneau.OnClickInstaller();
    ASSERT_TRUE(Attendre([&] { return pont->appels == 3; }, 0.1));
    Frames(121, 1.0);
    EXPECT_FALSE(CanvasMaj::telechargementEnCours);
    EXPECT_FALSE(dialogue.isVisible());
    // The panel reports in its title, whereas the page uses textInfo.
    EXPECT_EQ(panneau.property("textTitre").toString(), perdu);
    // Proves that the panel's time-out freed the flag: the page's press reaches the bridge as a
    // fourth call.
    maj.DemarrageTelechargement();
    ASSERT_TRUE(Attendre([&] { return pont->appels == 4; }));
}

TEST_F(ListeMajHttps, TextesDeProgressionEnFrancais)
{
    // The default locale decides the decimal sign. It is process-wide, and other tests expect
    // "12.5", so it is set back to C at the end.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CanvasChargement dialogue;
    TexteTest message;
    dialogue.textMessage = &message;
    CanvasMaj maj;
    maj.setProperty("canvasChargement", QVariant::fromValue(&dialogue));
    struct Cas
    {
        const char *progression, *dialogue, *page;
    };
    // The fields are Mo received, total, Mo per second and seconds left. A total of 0 gives no
    // percentage, and a speed of 0 or a time of -1 is left out. 1234.5 / 2000 = 61.7%, shown as
    // 62%. 75 s reads 1:15, and 3600 s stays 60:00, without hours.
    const Cas cas[] = {
        {"12.5|50|2.5|75", "12,5 / 50,0 Mo (25%)", "12,5 / 50,0 Mo (25%) - 2,5 Mo/s - reste 1:15"},
        {"12.5|0|0|-1", "12,5 Mo téléchargés", "12,5 Mo téléchargés"},
        {"1234.5|2000|0|3600", "1234,5 / 2000,0 Mo (62%)", "1234,5 / 2000,0 Mo (62%) - reste 60:00"},
    };
    for (const Cas& k : cas)
    {
        maj.progressCallback(k.progression);
        EXPECT_EQ(dialogue.LastMessage(), QString::fromUtf8(k.dialogue)) << k.progression;
        EXPECT_EQ(maj.property("textInfo").toString(), QString::fromUtf8(k.page)) << k.progression;
    }
    // Unreadable texts change nothing.
    maj.progressCallback("1|2|3");
    // Three fields instead of four, or a field that is not a number, must leave the last good text
    // in place.
    maj.progressCallback("x|50|1|1");
    EXPECT_EQ(maj.property("textInfo").toString(), QString::fromUtf8(cas[2].page));
    // A result code without a message of its own is shown as it came.
    maj.resultCallback("-7");
    EXPECT_EQ(maj.property("textInfo").toString(), QStringLiteral("Erreur inattendue (code -7)."));
    QLocale::setDefault(QLocale::c());
}

#include "TestListeMajHttps.moc"

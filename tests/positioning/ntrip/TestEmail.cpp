/*
 * Sends mails to a local SMTP server and compares what the server recorded with what was sent,
 * then checks the settings file that holds the account. The mail settings are static and shared by
 * all the tests, so each one sets them afresh and TearDown clears them. Failures are judged on
 * three sides: the value returned, the reason in the log and the events the server saw. The log
 * must also stay free of passwords.
 */
#include "Email.h"
#include "ReglagesNtrip.h"
#include "ServeurSmtpLocal.h"

#include "Log.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace
{
// Starts from a full reset so that a change made for one case, such as a wrong password, can't
// reach the next. Without ca, the server's certificate is left unknown to the client, which must
// then refuse it.
void Reglages(const ServeurSmtpLocal& serveur, bool ca)
{
    Email::Reinitialiser();
    Email::smtpServer = "127.0.0.1";
    Email::smtpPort = serveur.Port();
    Email::smtpUser = ServeurSmtpLocal::Utilisateur;
    Email::smtpPassword = ServeurSmtpLocal::MotDePasse;
    Email::fromEmail = "terminal@tarnis.test";
    Email::toEmail = "support@tarnis.test";
    if (ca)
        Email::smtpCaFichier = serveur.Certificat().toStdString();
}
} // namespace

// Gives each test an empty log and its own temporary directory, removed with the fixture, holding
// an attachment whose exact bytes are kept in contenu for comparison.
class TestEmail : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log::Vider();
        Log::Silencieux(true);
        ASSERT_TRUE(dossier.isValid());
        pieceJointe = dossier.filePath("ntrip_export.txt").toStdString();
        // Text of the export: BOM, accents, long lines, bytes that break naive encoders.
        contenu = "\xEF\xBB\xBF";
        // Each round mixes CRLF and bare LF, puts a lone dot on a line, which SMTP would take for
        // the end of the message if it went out unescaped, and adds a run of 0 to 89 "=", the
        // escape sign of quoted-printable.
        for (int i = 0; i < 3000; ++i)
            contenu += "[2024-06-11 10:00:00] Réception n°" + QByteArray::number(i) + " \t.\r\n.\n" +
                       QByteArray(static_cast<int>(i % 90), '=') + "\n";
        // The file is closed when f goes out of scope at the end of SetUp, so the whole content is
        // on disk before a test reads it.
        QFile f(QString::fromStdString(pieceJointe));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    void TearDown() override { ReglagesNtrip::Reinitialiser(); }

    QTemporaryDir dossier;
    std::string pieceJointe;
    QByteArray contenu;
};

TEST_F(TestEmail, LaPieceJointeArriveEntiereSousTls)
{
    ServeurSmtpLocal serveur(true);
    Reglages(serveur, true);
    ASSERT_TRUE(Email::EnvoyerEmailAvecPieceJointe("Logs NTRIP", "Voici le fichier.\r\nUtilisateur : é", pieceJointe));
    EXPECT_TRUE(Log::Contient("Email envoyé avec succès !"));
    // Compared byte for byte: a changed line end, a lost dot or a missing BOM would fail here.
    EXPECT_EQ(serveur.Recu("ntrip_export.txt"), contenu);
    EXPECT_EQ(serveur.Recu("corps.txt"), QByteArray("Voici le fichier.\r\nUtilisateur : é"));
    EXPECT_EQ(serveur.Recu("sujet.txt"), QByteArray("Logs NTRIP"));
    // TLS before the credentials and the message.
    EXPECT_EQ(serveur.Evenements(), QStringList({"EHLO+clair", "EHLO+tls", "AUTH+tls", "MAIL+tls", "RCPT", "DATA+tls"}));
    EXPECT_FALSE(Log::Contient(ServeurSmtpLocal::MotDePasse));
}

// Whatever fails, nothing goes out in the clear and the caller gets false.
TEST_F(TestEmail, RefusSansTlsVerifieOuMauvaisReglages)
{
    ServeurSmtpLocal clair(false);
    ServeurSmtpLocal tls(true);
    struct Cas
    {
        const char* nom;
        ServeurSmtpLocal* serveur;
        bool ca;
        std::string piece;
        // Runs after the common settings, to spoil one of them. Empty when the server, the
        // certificate or the path is already the fault.
        std::function<void()> modifier;
        // An empty list means the sending was refused before any connection, as for the missing
        // attachment and the missing server name.
        QStringList evenements;
        std::string raison; // refused for this reason, not after a time-out
    } cas[] = {
        {"serveur sans STARTTLS", &clair, true, pieceJointe, {}, {"EHLO+clair"}, "STARTTLS"},
        {"certificat non reconnu", &tls, false, pieceJointe, {}, {"EHLO+clair"}, "certificate"},
        {"mauvais mot de passe", &tls, true, pieceJointe, [] { Email::smtpPassword = "faux"; },
         {"EHLO+clair", "EHLO+tls", "AUTH+tls"}, "Login denied"},
        {"pièce jointe absente", &tls, true, "/nulle/part/ntrip_export.txt", {}, {}, "pièce jointe introuvable"},
        {"serveur non configuré", &tls, true, pieceJointe, [] { Email::smtpServer.clear(); }, {}, "serveur SMTP"},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        // Several cases share the tls server, so its journal is removed first; otherwise the
        // events of the case before would be counted in this one.
        QFile::remove(c.serveur->Chemin("journal.jsonl"));
        Log::Vider();
        // Has to come before modifier, since its reset would undo the change.
        Reglages(*c.serveur, c.ca);
        if (c.modifier)
            c.modifier();
        EXPECT_FALSE(Email::EnvoyerEmailAvecPieceJointe("Logs NTRIP", "corps", c.piece));
        EXPECT_TRUE(Log::Contient("Erreur lors de l'envoi de l'email : "));
        EXPECT_TRUE(Log::Contient(c.raison)) << Log::Lignes().back().texte;
        QStringList evenements = c.serveur->Evenements();
        evenements.removeAll("EHLO+clair"); // curl may greet twice before giving up
        // The greeting is taken out of both lists, so the comparison covers what follows it: for
        // the wrong password "EHLO+tls" and "AUTH+tls", and no "MAIL+tls".
        QStringList attendus = c.evenements;
        attendus.removeAll("EHLO+clair");
        EXPECT_EQ(evenements, attendus);
        EXPECT_FALSE(c.serveur->Existe("message.eml"));
        EXPECT_FALSE(Log::Contient(ServeurSmtpLocal::MotDePasse));
    }
}

TEST_F(TestEmail, SansPieceJointeLeCorpsSeul)
{
    ServeurSmtpLocal serveur(true);
    Reglages(serveur, true);
    // An empty path means no attachment and succeeds, unlike a path to a missing file, which makes
    // the sending fail.
    ASSERT_TRUE(Email::EnvoyerEmailAvecPieceJointe("Logs NTRIP", "corps seul", ""));
    EXPECT_EQ(serveur.Recu("corps.txt"), QByteArray("corps seul"));
    EXPECT_FALSE(serveur.Existe("ntrip_export.txt"));
}

// The account lives in a settings file: read into the class-level settings, the file brought
// back to its owner alone, and no value ever written to the log.
TEST_F(TestEmail, ReglagesDuFichierProprietaire)
{
    const std::string chemin = dossier.filePath("reglages_ntrip.conf").toStdString();
    {
        // The inner block closes the stream, so the text is written out before the mode is changed
        // and the file is loaded.
        std::ofstream f(chemin);
        // Covers a comment line, blanks around "=" and after the comma of a list. The unknown key,
        // the bad port and the line without "=" all carry the secret, so a warning that quoted
        // them would show up in the log check.
        f << "# compte du support\nsmtpServer = smtp.exemple.test\nsmtpPort=2525\nsmtpUser=compte\n"
             "smtpPassword=tres-secret\nfromEmail=a@b.test\ntoEmail=c@d.test\n"
             "reseauDomaines=rtk-reseau.fr, rtk-reseau.eu\nreseauPrefixe=caster.\ninconnu=tres-secret\n"
             "smtpPort=tres-secret\nsans egal tres-secret\n";
    }
    ::chmod(chemin.c_str(), 0644);
    // Lines that can't be used are skipped and don't make the load fail.
    ASSERT_TRUE(ReglagesNtrip::Charger(chemin));
    EXPECT_EQ(Email::smtpServer, "smtp.exemple.test");
    EXPECT_EQ(Email::smtpPort, 2525); // a bad later value is ignored
    EXPECT_EQ(Email::smtpUser, "compte");
    EXPECT_EQ(Email::smtpPassword, "tres-secret");
    EXPECT_EQ(Email::fromEmail, "a@b.test");
    EXPECT_EQ(Email::toEmail, "c@d.test");
    EXPECT_EQ(ReglagesNtrip::Reseaux().domainesReseau, (std::vector<std::string>{"rtk-reseau.fr", "rtk-reseau.eu"}));
    EXPECT_EQ(ReglagesNtrip::Reseaux().prefixeHote, "caster.");
    struct stat s{};
    ASSERT_EQ(::stat(chemin.c_str(), &s), 0);
    // The mask keeps the permission bits and drops the file type. Loading has taken the file from
    // 0644 to 0600.
    EXPECT_EQ(s.st_mode & 0777, 0600u);
    EXPECT_FALSE(Log::Contient("tres-secret"));

    // Written back owner-only, read again the same.
    const std::string copie = dossier.filePath("copie.conf").toStdString();
    ASSERT_TRUE(ReglagesNtrip::Enregistrer(copie));
    // Without this reset the values would still be in memory and the second load would prove
    // nothing.
    ReglagesNtrip::Reinitialiser();
    ASSERT_TRUE(ReglagesNtrip::Charger(copie));
    EXPECT_EQ(Email::smtpPassword, "tres-secret");
    EXPECT_EQ(Email::smtpPort, 2525);
    ASSERT_EQ(::stat(copie.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);

    // No file: nothing configured, and no error.
    ReglagesNtrip::Reinitialiser();
    // The reset before it matters: the empty server name then shows that an absent file brings in
    // no values.
    EXPECT_TRUE(ReglagesNtrip::Charger(dossier.filePath("absent.conf").toStdString()));
    EXPECT_TRUE(Email::smtpServer.empty());
}

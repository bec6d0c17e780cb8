#include "Email.h"
#include "OutilsNtrip.h"
#include "ServeurSmtpLocal.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace
{
std::string Autorisation(const std::string& utilisateur, const std::string& motDePasse)
{
    return "Authorization: Basic " + QByteArray::fromStdString(utilisateur + ":" + motDePasse).toBase64().toStdString();
}

unsigned Droits(const std::string& chemin)
{
    struct stat s{};
    stat(chemin.c_str(), &s);
    return s.st_mode & 0777;
}
} // namespace

class TestParamNtrip : public TestNtripBase
{
protected:
    void Stocker(std::initializer_list<Ntrip> profils)
    {
        int i = 0;
        for (Ntrip p : profils)
        {
            p.index = i++;
            DepotNtrip::Ajouter(p);
        }
    }
    Ntrip Autre(const std::string& utilisateur, const std::string& point) const
    {
        Ntrip p = Profil(point);
        p.utilisateur = utilisateur;
        return p;
    }
};

TEST_F(TestParamNtrip, DemarrageSurLeDernierProfilAvecSonMotDePasse)
{
    caster.DefinirScripts({{"ICY 200 OK\r\n\r\n", false}});
    Stocker({Autre("premier", "A"), Autre("second", "B")});
    Ntrip dernier = Autre("second", "B");
    dernier.motDePasse = "ancien";
    dernier.index = 7; // stale: the stored list moved since
    DepotNtrip::SauverParam(dernier);
    CreerPage();
    Frame(0.2);
    ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }));
    EXPECT_NE(caster.Requete(0).toStdString().find(Autorisation("second", "ancien")), std::string::npos);
    EXPECT_EQ(page->lignes()[1].toMap()["etat"].toString(), "ACTIF");
    EXPECT_TRUE(ContientDansLOrdre(Journal(), {"Appel à Call (utilisateur=False)"}));
    // The files holding passwords are the owner's alone.
    EXPECT_EQ(Droits(DepotNtrip::CheminListe()), 0600u);
    EXPECT_EQ(Droits(DepotNtrip::CheminParam()), 0600u);
    EXPECT_EQ(Droits(DepotNtrip::DossierSauvegardes() + "/Ntrip"), 0700u);
}

TEST_F(TestParamNtrip, DernierProfilSansCorrespondanceOuListeVideSupprime)
{
    struct Cas
    {
        const char* nom;
        bool liste;
    } cas[] = {{"liste vide", false}, {"autre utilisateur", true}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        std::error_code e;
        std::filesystem::remove_all(DepotNtrip::DossierSauvegardes() + "/Ntrip", e);
        if (c.liste)
            Stocker({Autre("premier", "A")});
        DepotNtrip::SauverParam(Autre("inconnu", "A"));
        CreerPage();
        Frame(0.2);
        Pomper(50);
        EXPECT_FALSE(DepotNtrip::ChargerParam().has_value());
        EXPECT_EQ(caster.NombreConnexions(), 0);
        page.reset();
    }
}

// A list file shorter than its count is damaged, not empty: neither an add nor the start-up
// may rewrite or delete what it still holds.
TEST_F(TestParamNtrip, ListeAbimeeLaisseeTelleQuelle)
{
    Stocker({Autre("a", "A"), Autre("b", "B")});
    std::string octets;
    {
        std::ifstream f(DepotNtrip::CheminListe(), std::ios::binary);
        octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    octets[0] = 5; // count 5, two records
    {
        std::ofstream f(DepotNtrip::CheminListe(), std::ios::binary | std::ios::trunc);
        f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    }
    DepotNtrip::SauverParam(Autre("a", "A"));

    CreerPage();
    Frame(0.2);
    Pomper(50);
    EXPECT_TRUE(DepotNtrip::ChargerParam().has_value());
    EXPECT_EQ(caster.NombreConnexions(), 0);
    EXPECT_TRUE(page->lignes().isEmpty());

    DepotNtrip::Ajouter(Autre("c", "C"));
    DepotNtrip::Supprimer(0);
    std::ifstream f(DepotNtrip::CheminListe(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()), octets);
    EXPECT_TRUE(Log::Contient("[Ntrip] Profil non ajouté : "));
}

TEST_F(TestParamNtrip, SuppressionDuProfilActifEtRenumerotation)
{
    caster.DefinirScripts({{"ICY 200 OK\r\n\r\n", true}, {"ICY 200 OK\r\n\r\n", false}});
    Stocker({Autre("a", "A"), Autre("b", "B"), Autre("c", "C")});
    CreerPage();
    page->Afficher();
    page->ClicLigne(1);
    // Keep the caster from closing before the deletion: start on a script that streams.
    caster.DefinirScripts({{"ICY 200 OK\r\n\r\n", false}});
    page->Call(true);
    Frame(0.2);
    ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }));

    page->Afficher(); // the active row becomes the selection
    page->SupprNtripConnexion();
    EXPECT_EQ(page->questionTexte(),
              "Voulez vous vraiment supprimer la connexion NTRIP sur le point de montage B ?");
    page->RepondreQuestion(true);
    Frame(0.02);
    const auto liste = DepotNtrip::ChargerListe();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].pointDeMontage, "A");
    EXPECT_EQ(liste[1].pointDeMontage, "C");
    EXPECT_EQ(liste[1].index, 1); // index stays the position
    EXPECT_TRUE(page->Client().ntripClientEnCour());
    for (const auto& l : page->lignes())
        EXPECT_TRUE(l.toMap()["etat"].toString().isEmpty());

    // Its end brings no reconnection, and the indicator turns red. The log line follows the
    // reconnection flag alone, which the deletion leaves set.
    EXPECT_TRUE(page->indicateurVert());
    caster.Fermer(0);
    ASSERT_TRUE(AttendreES([&] { return !page->Client().ntripClientEnCour(); }));
    Avancer(6.0, 0.5);
    EXPECT_EQ(caster.NombreConnexions(), 1);
    EXPECT_FALSE(page->indicateurVert());
    EXPECT_FALSE(page->Client().connexionAutoEnCours);
    EXPECT_EQ(Journal().back(), "Déconnexion NTRIP détectée, lancement de la reconnexion automatique.");

    // Deleting the row that now shows C hits C, not a profile at its former position.
    page->Afficher();
    page->ClicLigne(1);
    page->SupprNtripConnexion();
    page->RepondreQuestion(true);
    Frame(0.02);
    ASSERT_EQ(DepotNtrip::ChargerListe().size(), 1u);
    EXPECT_EQ(DepotNtrip::ChargerListe()[0].pointDeMontage, "A");
}

TEST_F(TestParamNtrip, EditeurSurUneCopieEtPointsDeMontage)
{
    Stocker({Autre("a", "A")});
    CreerPage();
    page->Afficher();
    page->ClicLigne(0);
    auto* editeur = page->editeur();

    // The caster answers the source-table request with three mount points and closes.
    caster.DefinirScripts({{"SOURCETABLE 200 OK\r\nCAS;x;1\r\nSTR;MAC31;a\r\nSTR; NEAR ;b\r\nSTR;LOIN;c\r\n", true}});
    page->OnClickModifNtrip();
    ASSERT_TRUE(AttendreES([&] { return editeur->listeVisible(); }));
    EXPECT_EQ(caster.Requete(0), QByteArray("GET / HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\n\r\n"));
    EXPECT_EQ(editeur->pointsDeMontage(), QStringList({"MAC31", "NEAR", "LOIN"}));
    EXPECT_EQ(editeur->textErreur(), "Connexion réussie, récupération des points de montage ...");
    editeur->ClicPointDeMontage(1);
    editeur->OnInputValueChangedUtilisateur("change");
    editeur->OnInputValueChangedMotDePasse("autre");
    // "Retour": neither the stored nor the selected profile changed.
    editeur->OnClickRetour();
    EXPECT_EQ(DepotNtrip::ChargerListe()[0].pointDeMontage, "A");
    EXPECT_EQ(page->Client().ntripSelect->utilisateur, "a");
    EXPECT_EQ(page->Client().ntripSelect->motDePasse, "secret");

    // Validation stores the copy at the row's position.
    page->OnClickModifNtrip();
    ASSERT_TRUE(AttendreES([&] { return editeur->listeVisible(); }));
    editeur->ClicPointDeMontage(2);
    editeur->Valider();
    EXPECT_EQ(DepotNtrip::ChargerListe()[0].pointDeMontage, "LOIN");
    EXPECT_EQ(DepotNtrip::ChargerListe().size(), 1u);

    // A caster that answers nothing ends the fetch after its 2 s wait.
    caster.DefinirScripts({{"", false}});
    page->OnClickModifNtrip();
    ASSERT_TRUE(AttendreES([&] { return editeur->textErreur().startsWith("Connexion réussie"); }));
    Avancer(2.5, 0.5);
    EXPECT_EQ(editeur->textErreur(), "Aucune réponse reçue du serveur.");
    editeur->OnClickRetour();
}

// A profile added while another streams connects at once and stays the selection: closing
// the old stream does not select the old profile again.
TEST_F(TestParamNtrip, AjoutPendantUnFluxSelectionneLeNouveauProfil)
{
    // A streams; the editor's mount-point fetch gets the table; the new profile's caster
    // answers by hand.
    caster.DefinirScripts({{"ICY 200 OK\r\n\r\n"},
                           {"SOURCETABLE 200 OK\r\nSTR;NEUF;a\r\nENDSOURCETABLE\r\n", true},
                           {""}});
    Stocker({Autre("a", "A")});
    CreerPage();
    page->Afficher();
    page->ClicLigne(0);
    page->Call(true);
    Frame(0.2);
    ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }, 10000));

    page->NouvelleConnexion();
    auto* editeur = page->editeur();
    editeur->OnInputValueChangedUrl("127.0.0.1");
    editeur->OnInputValueChangedPort(QString::number(caster.Port()));
    ASSERT_TRUE(AttendreES([&] { return editeur->listeVisible(); }, 10000));
    editeur->ClicPointDeMontage(0);
    editeur->OnInputValueChangedUtilisateur("b");
    editeur->OnInputValueChangedMotDePasse("secret");
    editeur->Valider();
    Frame(0.2);
    // A's stream is closed, the new one not started yet: the new profile is the selection.
    ASSERT_TRUE(AttendreES([&] { return caster.Requete(2).endsWith("\r\n\r\n"); }, 10000));
    EXPECT_TRUE(caster.Requete(2).startsWith("GET /NEUF HTTP/1.1\r\n"));
    EXPECT_EQ(page->ligneSurbrillance(), 1);
    EXPECT_EQ(page->ligneActive(), -1);
    ASSERT_TRUE(page->Client().ntripSelect);
    EXPECT_EQ(page->Client().ntripSelect->pointDeMontage, "NEUF");
    caster.Envoyer(2, "ICY 200 OK\r\n\r\n");
    ASSERT_TRUE(AttendreES([&] {
        return page->Client().ntripClientEnCour() && page->Client().ntripActif &&
               page->Client().ntripActif->pointDeMontage == "NEUF";
    }, 10000));
    EXPECT_EQ(page->ligneActive(), 1);
    EXPECT_EQ(page->ligneSurbrillance(), 1);
    ASSERT_TRUE(page->Client().ntripSelect);
    EXPECT_EQ(page->Client().ntripSelect->pointDeMontage, "NEUF");
    page->SupprNtripConnexion();
    EXPECT_EQ(page->questionTexte(), "Voulez vous vraiment supprimer la connexion NTRIP sur le point de montage NEUF ?");
    page->RepondreQuestion(false);
    Frame(0.02);
}

// A table that comes after "Retour" belongs to a closed editor: the next profile's editor
// must not offer another caster's mount points.
TEST_F(TestParamNtrip, TableArriveeApresRetourIgnoree)
{
    caster.DefinirScripts({{"", false}});
    CreerPage();
    auto* editeur = page->editeur();
    editeur->Afficher();
    editeur->OnInputValueChangedUrl("127.0.0.1");
    editeur->OnInputValueChangedPort(QString::number(caster.Port()));
    ASSERT_TRUE(AttendreES([&] { return editeur->textErreur().startsWith("Connexion réussie"); }));
    editeur->OnClickRetour();
    caster.Envoyer(0, "SOURCETABLE 200 OK\r\nSTR;LOIN;a\r\nENDSOURCETABLE\r\n");
    caster.Fermer(0);
    Pomper(100);
    editeur->Afficher();
    EXPECT_FALSE(editeur->listeVisible());
    EXPECT_TRUE(editeur->pointsDeMontage().isEmpty());
    EXPECT_TRUE(editeur->textErreur().isEmpty());
    EXPECT_FALSE(editeur->champsInteractifs());
}

// Every typed character of the port starts a fetch: an older one that answers last must not
// overwrite the newest one's status or mount points.
TEST_F(TestParamNtrip, SeuleLaDerniereRecuperationCompte)
{
    CasterFactice ancien;
    ancien.DefinirScripts({{"", false}});
    ASSERT_TRUE(ancien.Demarrer());
    caster.DefinirScripts({{"SOURCETABLE 200 OK\r\nSTR;RECENT;a\r\nENDSOURCETABLE\r\n", false}});
    CreerPage();
    auto* editeur = page->editeur();
    editeur->Afficher();
    editeur->OnInputValueChangedUrl("127.0.0.1");
    editeur->OnInputValueChangedPort(QString::number(ancien.Port()));
    ASSERT_TRUE(AttendreES([&] { return ancien.NombreConnexions() == 1; }));
    editeur->OnInputValueChangedPort(QString::number(caster.Port()));
    ASSERT_TRUE(AttendreES([&] { return editeur->listeVisible(); }));
    ancien.Envoyer(0, "SOURCETABLE 200 OK\r\nSTR;ANCIEN;a\r\nENDSOURCETABLE\r\n");
    ancien.Fermer(0);
    Pomper(200);
    EXPECT_EQ(editeur->pointsDeMontage(), QStringList({"RECENT"}));
}

TEST_F(TestParamNtrip, AdresseRefuseeOuPortDuReseau)
{
    ReglagesNtrip::Reseaux().domainesReseau = {"rtk-reseau.fr"};
    ReglagesNtrip::Reseaux().domaineSecondReseau = "localhost";
    ReglagesNtrip::Reseaux().prefixeHote = "caster.";
    CreerPage();
    auto* editeur = page->editeur();
    editeur->Afficher();
    editeur->OnInputValueChangedUrl("rtk-reseau.fr.ailleurs.com");
    EXPECT_EQ(editeur->textErreur(), "Erreur : L'adresse NTRIP est fausse");
    EXPECT_EQ(editeur->inputUrl(), "caster.");
    EXPECT_TRUE(editeur->ntrip().url.empty());
    // The second network: the port is typed, then the table is fetched.
    caster.DefinirScripts({{"SOURCETABLE 200 OK\r\nSTR;UN;\r\nENDSOURCETABLE\r\n", false}});
    editeur->OnInputValueChangedUrl("localhost");
    EXPECT_TRUE(editeur->portInteractif());
    EXPECT_EQ(caster.NombreConnexions(), 0);
    editeur->OnInputValueChangedPort(QString::number(caster.Port()));
    ASSERT_TRUE(AttendreES([&] { return editeur->listeVisible(); }));
    EXPECT_EQ(editeur->pointsDeMontage(), QStringList({"UN"}));
    // The network's own domain fixes the port at 2102.
    editeur->OnInputValueChangedUrl("caster.rtk-reseau.fr");
    EXPECT_EQ(editeur->ntrip().port, 2102);
    EXPECT_FALSE(editeur->portInteractif());
}

TEST_F(TestParamNtrip, EnvoiDuJournalParEmail)
{
    ServeurSmtpLocal serveur(true);
    Email::smtpServer = "127.0.0.1";
    Email::smtpPort = serveur.Port();
    Email::smtpUser = ServeurSmtpLocal::Utilisateur;
    Email::smtpPassword = ServeurSmtpLocal::MotDePasse;
    Email::fromEmail = "terminal@tarnis.test";
    Email::toEmail = "support@tarnis.test";
    Email::smtpCaFichier = serveur.Certificat().toStdString();

    caster.DefinirScripts({{"ICY 200 OK\r\n\r\n", false}});
    Stocker({Profil()});
    DepotNtrip::SauverParam(Profil());
    CreerPage();
    Frame(0.2);
    ASSERT_TRUE(AttendreES([&] { return page->Client().ntripClientEnCour(); }));

    // "No" changes nothing.
    page->OnClickExportLogs();
    page->RepondreQuestion(false);
    Frame(0.02);
    EXPECT_FALSE(page->chargementVisible());

    QSignalSpy fin(page.get(), &ParamNtrip::emailTermine);
    page->OnClickExportLogs();
    EXPECT_EQ(page->questionTexte(), "Voulez-vous vraiment envoyer les logs ntrip ?");
    page->RepondreQuestion(true);
    BoucleFrame::Pas(0.02); // no event turn: a fast sender's answer cannot have come back yet
    EXPECT_TRUE(page->chargementVisible());
    EXPECT_FALSE(page->exportActif());
    ASSERT_TRUE(AttendreES([&] { return fin.count() == 1; }, 15000));
    EXPECT_FALSE(page->chargementVisible());
    EXPECT_TRUE(page->exportActif());
    EXPECT_EQ(page->textErreur(), "Log envoyé avec succès");
    EXPECT_EQ(serveur.Recu("sujet.txt"), QByteArray("Logs NTRIP"));
    const QByteArray corps = serveur.Recu("corps.txt");
    EXPECT_TRUE(corps.startsWith("Voici le fichier de logs NTRIP exporté depuis Tarnis.\r\nUtilisateur : agri\r\n"
                                 "Adresse : 127.0.0.1\r\nPort : "));
    EXPECT_TRUE(corps.contains("Point de montage : MAC31\r\nIndex : 0\r\n\r\n"));
    EXPECT_FALSE(corps.contains("secret"));
    const QByteArray piece = serveur.Recu("ntrip_export.txt");
    EXPECT_TRUE(piece.startsWith("\xEF\xBB\xBF["));
    EXPECT_TRUE(piece.contains("] Appel à Call (utilisateur=False)\n"));
    Email::Reinitialiser();

    // Deleting the logs: the next connect starts a new file with its first line.
    page->OnClickSupprLogsNtrip();
    page->RepondreQuestion(true);
    Frame(0.02);
    EXPECT_FALSE(std::filesystem::exists(page->loggerNtrip().Chemin()));
    page->Call(true);
    EXPECT_EQ(Journal().front(), "Appel à Call (utilisateur=True)");
}

TEST_F(TestParamNtrip, JournalEcritParDeuxFilsEtExporte)
{
    Logs journal(dossier.filePath("j").toStdString(), "ntrip_event_log.bin");
    const std::string exportTxt = dossier.filePath("j/ntrip_export.txt").toStdString();
    // A missing log exports an empty text file.
    journal.ExporterEnTexte(exportTxt, journal.Chemin());
    EXPECT_EQ(std::filesystem::file_size(exportTxt), 3u);
    EXPECT_TRUE(Log::Contient("Logs exportés vers " + exportTxt));

    auto ecrire = [&journal](char c) {
        for (int i = 0; i < 300; ++i)
            journal.Ecrire(std::string(200, c));
    };
    std::thread a(ecrire, 'a'), b(ecrire, 'b');
    a.join();
    b.join();
    const auto lignes = LignesJournal(journal.Chemin());
    ASSERT_EQ(lignes.size(), 600u);
    for (const auto& l : lignes)
        EXPECT_TRUE(l == std::string(200, 'a') || l == std::string(200, 'b'));

    // A count cut short: warning, and the previous export stays.
    journal.ExporterEnTexte(exportTxt, journal.Chemin());
    const auto taille = std::filesystem::file_size(exportTxt);
    {
        std::ofstream f(journal.Chemin(), std::ios::binary | std::ios::app);
        f.write("\x10\x00", 2);
    }
    journal.ExporterEnTexte(exportTxt, journal.Chemin());
    EXPECT_TRUE(Log::Contient("Erreur lors de l'export des logs en texte : "));
    EXPECT_EQ(std::filesystem::file_size(exportTxt), taille);
}

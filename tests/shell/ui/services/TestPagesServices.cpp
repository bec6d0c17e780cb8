/*
 * Runs the service pages against simulated plug-ins, with no device behind them. A test usually
 * registers a simulator first, then builds the page, because a page that finds no plug-in takes
 * another path, which some tests check on purpose. Calls made by the page land in the simulator's
 * journal, and the answers reach it while Secondes runs frames. Assertions placed before Secondes
 * therefore see the immediate effect of a call, and those after it see the effect of the answer.
 * Static hooks and the log outlive a test, so whatever a test replaces has to be put back.
 */
#include "CanvasAPropos.h"
#include "CanvasAncienneVersions.h"
#include "CanvasChargement.h"
#include "CanvasDateHeure.h"
#include "CanvasGsm.h"
#include "CanvasMaj.h"
#include "CanvasMajUsb.h"
#include "CanvasWifi.h"
#include "DateHeureSimule.h"
#include "GsmSimule.h"
#include "MajSimule.h"
#include "RappelsNommes.h"
#include "ReinitialisationPlateforme.h"
#include "UtilitairesSimules.h"
#include "WifiSimule.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace
{
// Shared fixture: it collects the log in journal_ so that a test can search everything written
// during its run, and it undoes static state at the end. CanvasDateHeure::maintenant is not among
// the things restored here, so a test that replaces it puts it back itself.
class PagesServices : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        Log::Silencieux(true);
        // The lambda captures this, so the sink must not outlive the fixture; sortie_ keeps the
        // handle that TearDown needs to remove it.
        sortie_ = Log::AjouterSortie([this](const Log::Ligne& l) { journal_ += l.texte + "\n"; });
    }
    void TearDown() override
    {
        Log::RetirerSortie(sortie_);
        // These two members are static and would carry over into the next test if they were left
        // changed.
        CanvasDateHeure::internetDisponible = &CanvasDateHeure::InternetParDefaut;
        CanvasMaj::telechargementEnCours = false;
        TestPlateforme::TearDown();
    }
    // Seconds of frames, queued answers delivered as they come.
    static void Secondes(double s)
    {
        // One pass is one frame of 0.02 s, so 0.5 gives 25 passes; the cast drops any remainder
        // shorter than a frame.
        for (int i = 0; i < static_cast<int>(s * 50); ++i)
        {
            Frames(1, 0.02);
            // Events are processed after every frame, not once at the end, so a page can react to
            // one answer while later frames are still running.
            QCoreApplication::processEvents();
        }
    }
    // A missing row or key gives an empty string instead of a crash, because QVariantList::value
    // and QVariantMap::value fall back to a default QVariant. A check against an empty text
    // therefore means something only once the number of rows is known.
    static QString Texte(const QVariantList& lignes, int i, const char* cle)
    {
        return lignes.value(i).toMap().value(QString::fromLatin1(cle)).toString();
    }

    std::string journal_; // everything the log sink received
    int sortie_ = 0;
};
} // namespace

TEST_F(PagesServices, WifiListeMarqueEtArretDuPoll)
{
    auto wifi = WifiSimule::Enregistrer();
    // Two of the three scanned networks are saved, so the list must show both kinds of row:
    // "Atelier" stays without the suffix.
    wifi->enregistres = {"Maison", "Voisin"};
    CanvasWifi page;
    page.Activer(true);
    Secondes(0.5);
    const QVariantList l = page.lignes();
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(Texte(l, 0, "texte"), QStringLiteral("Maison (Enregistré)"));
    EXPECT_EQ(Texte(l, 1, "texte"), QStringLiteral("Atelier"));
    EXPECT_EQ(Texte(l, 2, "texte"), QStringLiteral("Voisin (Enregistré)"));
    EXPECT_EQ(page.indexConnecte(), 0);
    EXPECT_EQ(page.selectedIndex(), 0);
    EXPECT_EQ(page.wifiActuel(), QStringLiteral("Connecté à Maison"));
    EXPECT_FALSE(page.chargementVisible());

    // A row chosen by the user keeps its highlight through the status poll.
    page.ClicLigne(1);
    // 2.5 s leaves time for the status poll to run while row 1 is chosen and row 0 is the
    // connected one; a poll that reset the selection would bring it back to 0.
    Secondes(2.5);
    EXPECT_EQ(page.selectedIndex(), 1);

    // The host shows another tab: the poll stops, the rows go.
    page.Activer(false);
    // The count is taken after the page is switched off, so equality three seconds later proves
    // that no further poll was sent.
    const int etats = wifi->journal.Nombre("getEtatWifi");
    Secondes(3);
    EXPECT_EQ(wifi->journal.Nombre("getEtatWifi"), etats);
    EXPECT_TRUE(page.lignes().isEmpty());
}

TEST_F(PagesServices, WifiReseauEnregistreSansMotDePasseEtArret)
{
    auto wifi = WifiSimule::Enregistrer();
    CanvasWifi page;
    page.Activer(true);
    Secondes(0.5);
    page.ClicLigne(0); // Maison, saved
    page.Connexion();
    const auto* appel = wifi->journal.Dernier("connexionWifi");
    // A missing call gives a null pointer, so the test has to stop here before the arguments are
    // read.
    ASSERT_TRUE(appel);
    EXPECT_EQ(ValeursPlugin::EnTexte(appel->arguments[0]), "Maison");
    // std::monostate means that no password was passed at all; an empty string would fail this
    // check.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(appel->arguments[1]));
    Secondes(0.5);

    // Switching off empties the list at once; the picture follows the next state answer.
    EXPECT_TRUE(page.wifiOn());
    page.SetWifi();
    EXPECT_TRUE(page.lignes().isEmpty());
    // The list and the on/off picture change at different moments: SetWifi clears the rows itself,
    // while wifiOn stays true until a state answer arrives during the frames below.
    EXPECT_TRUE(page.wifiOn());
    Secondes(1.5);
    EXPECT_FALSE(page.wifiOn());
    EXPECT_EQ(page.wifiActuel(), QStringLiteral("Connecté à aucun réseau."));
}

// No simulator is registered, so the page has no service. Its entry points must still return
// normally, and the scan must not leave the loading picture on with no answer to end it.
TEST_F(PagesServices, WifiAbsentSurCettePlateforme)
{
    CanvasWifi page;
    page.Activer(true);
    page.ScanWifi();
    page.SetWifi();
    Secondes(1);
    EXPECT_FALSE(page.service());
    EXPECT_FALSE(page.chargementVisible());
}

TEST_F(PagesServices, GsmNonRooteAucunAppel)
{
    UtilitairesSimules::Etat nonRoote;
    nonRoote.root = false;
    UtilitairesSimules::Enregistrer(nonRoote);
    // The GSM plug-in is present, so an empty journal can only come from the missing root access,
    // and not from a missing plug-in. Even "init" must not be sent.
    auto gsm = GsmSimule::Enregistrer();
    CanvasGsm page;
    page.Activer(true);
    page.DemandeListe();
    page.DonneesMobile();
    Secondes(2);
    EXPECT_TRUE(gsm->journal.appels.empty());
}

TEST_F(PagesServices, GsmPollListeEtApnActif)
{
    UtilitairesSimules::Enregistrer();
    auto gsm = GsmSimule::Enregistrer();
    // The password doubles as a marker: it is searched for in the row text below and in the whole
    // log at the end.
    gsm->apns[1].Password = "secretApn";
    gsm->actifId = "2";
    CanvasGsm page;
    page.Activer(true);
    // No frame has run yet, so Activer itself must have made these calls. The size is asserted
    // first because the loop indexes the journal directly.
    ASSERT_GE(gsm->journal.appels.size(), 7u);
    const char* ordre[] = {"init", "getNomOperateur", "getEtatSim", "getTypeReseau", "getQualiteSignalMobile",
                           "isDonneesMobileActive"};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(gsm->journal.appels[i].methode, ordre[i]);
    Secondes(0.5);
    EXPECT_EQ(page.property("labelOperateur").toString(), QStringLiteral("Opérateur : Opérateur simulé"));
    EXPECT_EQ(page.property("indexSignal").toInt(), 3);
    QVariantList l = page.lignes();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(page.property("marque").toInt(), -1); // the first list knows no current APN yet
    EXPECT_EQ(Texte(l, 1, "texte").indexOf("secretApn"), -1);

    page.DemandeListe();
    // DemandeListe clears the rows at once and the answer refills them later; the steps below rely
    // on this gap, in which no row exists.
    EXPECT_TRUE(page.lignes().isEmpty());
    Secondes(0.5);
    l = page.lignes();
    // By the second request the active id "2" is known, so the mark and the highlight both go to
    // row 1, which has that id.
    EXPECT_EQ(page.property("marque").toInt(), 1);
    EXPECT_EQ(page.property("surbrillance").toInt(), 1);

    // Modify, then a list request destroys the chosen row: OK sends nothing and keeps the inputs.
    page.ClicLigne(1);
    page.Modifier();
    EXPECT_EQ(page.property("inputMdp").toString(), QStringLiteral("secretApn"));
    page.setProperty("inputNom", QStringLiteral("Pro bis"));
    page.DemandeListe();
    // The form is still open but the row it was opened from has gone, so there is no old APN to
    // send with the change.
    page.ValiderFormulaire();
    EXPECT_EQ(gsm->journal.Nombre("modifierApn"), 0);
    EXPECT_EQ(page.property("inputNom").toString(), QStringLiteral("Pro bis"));
    EXPECT_TRUE(page.property("formulaireVisible").toBool());
    // Lets the pending list answer arrive; without it there would be no row 1 to click next.
    Secondes(0.5);

    // Modify with the row still there goes through with the old APN first.
    page.ClicLigne(1);
    page.Modifier();
    page.setProperty("inputNom", QStringLiteral("Pro bis"));
    page.ValiderFormulaire();
    const auto* appel = gsm->journal.Dernier("modifierApn");
    ASSERT_TRUE(appel);
    // The first argument is the APN as it was before the edit, which tells the plug-in which entry
    // to change; the edited name comes after it.
    EXPECT_EQ(ValeursPlugin::EnTexte(appel->arguments[0]), "pro.apn");
    EXPECT_EQ(ValeursPlugin::EnTexte(appel->arguments[1]), "Pro bis");
    Secondes(0.5);
    // A successful change empties the inputs and reloads the list, so the new name is read from a
    // fresh row.
    EXPECT_EQ(page.property("inputNom").toString(), QString());
    EXPECT_EQ(Texte(page.lignes(), 1, "nom"), QStringLiteral("Pro bis"));

    // Nothing chosen: delete and make-active do nothing.
    page.Supprimer();
    page.Selectionner();
    // Counts cannot be negative, so a sum of zero means that neither call was made.
    EXPECT_EQ(gsm->journal.Nombre("supprimerApn") + gsm->journal.Nombre("selectionnerApn"), 0);
    page.Activer(false);
    // Checked last so that it covers the log of the whole scenario: list, edit and reload. Neither
    // the password nor its "pwd=" key may appear.
    EXPECT_EQ(journal_.find("secretApn"), std::string::npos);
    EXPECT_EQ(journal_.find("pwd="), std::string::npos);
}

TEST_F(PagesServices, GsmAjoutDonneesEtSuppression)
{
    UtilitairesSimules::Enregistrer();
    auto gsm = GsmSimule::Enregistrer();
    CanvasGsm page;
    page.Activer(true);
    Secondes(0.5);

    // A failed add keeps what was typed; a good one empties the form.
    page.Ajouter();
    EXPECT_TRUE(page.lignes().isEmpty());
    EXPECT_EQ(page.property("titreFormulaire").toString(), QStringLiteral("Ajouter un APN"));
    // Ajouter fills in both codes beforehand, which is why they reach the plug-in below although
    // the test does not type them.
    EXPECT_EQ(page.property("inputMcc").toString(), QStringLiteral("268"));
    EXPECT_EQ(page.property("inputMnc").toString(), QStringLiteral("06"));
    page.setProperty("inputNom", QStringLiteral("Sans APN"));
    // The APN field was left empty, so this is the add that fails.
    page.ValiderFormulaire();
    Secondes(0.5);
    EXPECT_EQ(page.property("inputNom").toString(), QStringLiteral("Sans APN"));
    page.Ajouter();
    page.setProperty("inputNom", QStringLiteral("Ferme"));
    page.setProperty("inputApn", QStringLiteral("ferme.apn"));
    page.setProperty("inputUser", QStringLiteral("agri"));
    page.setProperty("inputMdp", QStringLiteral("motApn"));
    page.ValiderFormulaire();
    const auto* appel = gsm->journal.Dernier("ajouterApn");
    ASSERT_TRUE(appel);
    // The last two arguments name the object and the method that receive the answer. Renaming
    // either one in the page breaks the delivery, so this order and spelling are part of the
    // contract.
    const char* ordre[] = {"Ferme", "ferme.apn", "268", "06", "agri", "motApn", "CanvasGsm", "OnAjouterApnCallback"};
    ASSERT_EQ(appel->arguments.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(ValeursPlugin::EnTexte(appel->arguments[i]), ordre[i]);
    Secondes(0.5);
    EXPECT_EQ(page.property("inputNom").toString(), QString());
    // The two rows from the simulator plus the new one, which therefore sits at index 2 and is the
    // one deleted next.
    ASSERT_EQ(page.lignes().size(), 3);

    // Delete the chosen row, with no question; mobile data switches to the opposite.
    page.ClicLigne(2);
    page.Supprimer();
    EXPECT_EQ(ValeursPlugin::EnTexte(gsm->journal.Dernier("supprimerApn")->arguments[0]), "ferme.apn");
    Secondes(0.5);
    EXPECT_EQ(page.lignes().size(), 2);
    EXPECT_TRUE(page.property("donneesMobileActive").toBool());
    page.DonneesMobile();
    // The switch is locked until the new state comes back, so a second press cannot send another
    // change in between.
    EXPECT_FALSE(page.property("donneesInteractable").toBool());
    EXPECT_FALSE(ValeursPlugin::EnBool(gsm->journal.Dernier("setDonneesMobile")->arguments[0], true));
    Secondes(1.2);
    EXPECT_FALSE(page.property("donneesMobileActive").toBool());
    EXPECT_TRUE(page.property("donneesInteractable").toBool());
    EXPECT_EQ(journal_.find("motApn"), std::string::npos);
}

TEST_F(PagesServices, WifiPermissionEtOubli)
{
    auto wifi = WifiSimule::Enregistrer();
    CanvasWifi page;
    page.Activer(true);
    Secondes(0.5);
    ASSERT_EQ(page.lignes().size(), 3);
    // A scan refused for want of permission ends and leaves the rows as they are.
    RappelsNommes::Livrer("CanvasWifi", "OnGetWifiDisponibleCb", "PERMISSION");
    // No list comes with this answer, so the loading picture has to be ended by the refusal
    // itself.
    EXPECT_FALSE(page.chargementVisible());
    EXPECT_EQ(page.lignes().size(), 3);
    // Forgetting forgets the connected network, whatever row is chosen, then scans again.
    page.ClicLigne(2);
    page.OubliReseau();
    EXPECT_EQ(ValeursPlugin::EnTexte(wifi->journal.Dernier("oublierReseau")->arguments[0]), "Maison");
    Secondes(1.2); // the next status poll reads the connection
    for (const auto& l : page.lignes())
        EXPECT_FALSE(l.toMap().value("texte").toString().contains("Enregistré"));
    EXPECT_EQ(page.wifiActuel(), QStringLiteral("Connecté à aucun réseau."));
}

TEST_F(PagesServices, DateHeureUnAppelParAppuiEtDatesVerifiees)
{
    auto dh = DateHeureSimule::Enregistrer();
    // A fixed clock makes the displayed text and the prefilled fields predictable. It is static,
    // so the last line of the test sets the real clock again.
    CanvasDateHeure::maintenant = [] { return QDateTime(QDate(2026, 12, 18), QTime(8, 5, 3)); };
    CanvasDateHeure page;
    // Repeated opening and closing must not pile up handlers: if each activation added one, a
    // single press further down would send several calls instead of one.
    for (int i = 0; i < 3; ++i)
    {
        page.Activer(true);
        Secondes(0.2);
        page.Activer(false);
    }
    page.Activer(true);
    // Read before any frame: the clock text and the input fields are filled directly by Activer,
    // with the hour padded to "08".
    EXPECT_EQ(page.property("txtDateHeureCourante").toString(), QStringLiteral("vendredi 18 décembre 2026 - 08:05:03"));
    EXPECT_EQ(page.property("inputJJ").toString(), QStringLiteral("18"));
    EXPECT_EQ(page.property("inputHH").toString(), QStringLiteral("08"));
    Secondes(0.3);
    EXPECT_EQ(page.property("txtHeureAuto").toString(), QStringLiteral("OUI"));
    EXPECT_EQ(page.property("txtFuseauAuto").toString(), QStringLiteral("NON"));
    EXPECT_EQ(page.property("txtZoneTimeActuel").toString(), QStringLiteral("Europe/Paris"));

    struct Cas
    {
        const char *jj, *mm, *aaaa;
        bool envoye;
    };
    // 2024 is a leap year, so 29/2 is sent; 2025 is not, and month 13 does not exist, so those two
    // are refused.
    const Cas cas[] = {{"29", "2", "2024", true}, {"29", "02", "2025", false}, {"1", "13", "2026", false}};
    for (const Cas& k : cas)
    {
        // The journal keeps growing over the cases, so the difference is compared and not the
        // total.
        const int avant = dh->journal.Nombre("setDateHeureManuel");
        // Emptied for each case, otherwise the message from one refused date would also count for
        // the next.
        Log::Vider();
        page.setProperty("inputJJ", k.jj);
        page.setProperty("inputMM", k.mm);
        page.setProperty("inputAAAA", k.aaaa);
        page.DefinirDateHeureManuel();
        EXPECT_EQ(dh->journal.Nombre("setDateHeureManuel") - avant, k.envoye ? 1 : 0) << k.jj << "/" << k.mm;
        EXPECT_EQ(Log::Contient("[CanvasDateHeure] Champs date/heure invalides."), !k.envoye);
    }
    const auto* appel = dh->journal.Dernier("setDateHeureManuel");
    // The first case is the only one sent. Its month "2" arrives padded as "02", and the hour and
    // minute are those filled in from the fixed clock.
    const char* attendus[] = {"29", "02", "2024", "08", "05"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ValeursPlugin::EnTexte(appel->arguments[i]), attendus[i]);

    // The page works from a position in its list of time zones, so reordering that list changes
    // what index 5 sends.
    page.setProperty("indexFuseau", 5);
    page.DefinirFuseauManuel();
    EXPECT_EQ(ValeursPlugin::EnTexte(dh->journal.Dernier("setFuseauHoraireManuel")->arguments[0]), "Europe/Athens");

    // Both automatic modes depend on this hook: with no connection neither call goes out, and once
    // it answers true one press sends exactly one call.
    CanvasDateHeure::internetDisponible = [] { return false; };
    page.ActiverDateHeureAuto();
    page.ActiverFuseauAuto();
    EXPECT_EQ(dh->journal.Nombre("setDateHeureAutomatique") + dh->journal.Nombre("setFuseauHoraireAutomatique"), 0);
    CanvasDateHeure::internetDisponible = [] { return true; };
    page.ActiverDateHeureAuto();
    EXPECT_EQ(dh->journal.Nombre("setDateHeureAutomatique"), 1);
    CanvasDateHeure::maintenant = [] { return QDateTime::currentDateTime(); };
}

// Without a plug-in the clock must still run, since it reads maintenant and not the service;
// setting the date ends with a log message instead of a call.
TEST_F(PagesServices, DateHeureSansServiceHorlogeSeule)
{
    CanvasDateHeure::maintenant = [] { return QDateTime(QDate(2024, 2, 29), QTime(23, 0, 0)); };
    CanvasDateHeure page;
    page.Activer(true);
    EXPECT_EQ(page.property("txtDateHeureCourante").toString(), QStringLiteral("jeudi 29 février 2024 - 23:00:00"));
    Log::Vider();
    page.DefinirDateHeureManuel();
    EXPECT_TRUE(Log::Contient("[CanvasDateHeure] dateHeure nul."));
    CanvasDateHeure::maintenant = [] { return QDateTime::currentDateTime(); };
}

TEST_F(PagesServices, CleUsbReponsesEtInstallation)
{
    auto maj = MajSimule::Enregistrer();
    CanvasMajUsb usb;
    // A lone "-2" is an answer code and not a file name, so it raises an alert and adds no row.
    // The empty list tried next also gives no rows, but silently.
    maj->usb = {"-2"};
    Log::Vider();
    usb.OnClickRechercherUsb();
    EXPECT_TRUE(usb.lignes().isEmpty());
    EXPECT_TRUE(Log::Contient("Attention !"));
    maj->usb = {};
    Log::Vider();
    usb.OnClickRechercherUsb();
    EXPECT_TRUE(usb.lignes().isEmpty());
    EXPECT_FALSE(Log::Contient("Attention !"));

    maj->usb = {"tarnis_0.2.0.apk", "tarnis_0.1.9.apk"};
    usb.OnClickRechercherUsb();
    ASSERT_EQ(usb.lignes().size(), 2);
    usb.ClicLigne(1);
    // The same button searches or installs depending on whether a row is chosen, and its label
    // shows which.
    EXPECT_EQ(usb.property("labelRechercher").toString(), QStringLiteral("Installer"));
    maj->codeUsb = -3;
    usb.BoutonRechercher();
    EXPECT_TRUE(usb.property("chargementVisible").toBool());
    // The installation call is looked up after this wait. The loading picture must also be gone by
    // then, although the simulated code is a failure.
    Secondes(1.1);
    EXPECT_FALSE(usb.property("chargementVisible").toBool());
    const auto* appel = maj->journal.Dernier("mettreAJourDepuisUsb");
    ASSERT_TRUE(appel);
    EXPECT_EQ(ValeursPlugin::EnTexte(appel->arguments[0]), "tarnis_0.1.9.apk");
}

// The stick's names reach the installer: only plain package names are offered or installed.
TEST_F(PagesServices, CleUsbNOffreQueDesNomsDePaquetSimples)
{
    auto maj = MajSimule::Enregistrer();
    CanvasMajUsb usb;
    // The first eight are refused: a parent path, a subfolder with either slash, a double dot
    // inside the name, a trailing tab, a control character, another extension, and an extension
    // that is not at the end. The last three pass, in their original order; they show that ".APK"
    // is accepted in capitals and that a letter may precede the version.
    maj->usb = {"../tarnis_0.3.0.apk", "sous/tarnis_0.3.0.apk", "sous\\tarnis_0.3.0.apk", "tarnis..x_0.3.0.apk",
                "tarnis_0.3.0.apk\t", "tarnis\x01_0.3.0.apk", "installer.sh", "tarnis_0.3.0.apk.bak",
                "tarnis_0.2.0.apk", "tarnis_B0.4.0.apk", "tarnis_0.1.9.APK"};
    usb.OnClickRechercherUsb();
    EXPECT_EQ(usb.lignes(), (QStringList{"tarnis_0.2.0.apk", "tarnis_B0.4.0.apk", "tarnis_0.1.9.APK"}));

    // Nothing left: an alert (as for a stick without an application), and nothing to choose.
    maj->usb = {"../../system/app.apk", "a/b_1.0.0.apk"};
    Log::Vider();
    usb.OnClickRechercherUsb();
    EXPECT_TRUE(usb.lignes().isEmpty());
    EXPECT_TRUE(Log::Contient("Attention !"));

    // A name that was never offered is not installed either.
    usb.AfficherInfos(QStringLiteral("../tarnis_0.3.0.apk"));
    EXPECT_EQ(usb.property("labelRechercher").toString(), QStringLiteral("Rechercher"));
    usb.BoutonRechercher();
    Secondes(1.1);
    EXPECT_EQ(maj->journal.Nombre("mettreAJourDepuisUsb"), 0);
}

TEST_F(PagesServices, UsbSansPluginNeTrouveRien)
{
    CanvasMajUsb usb;
    // Read straight after construction, because the missing plug-in is reported by the constructor
    // and not by the first search.
    EXPECT_TRUE(Log::Contient("Erreur MajAndroid / majautoplugin = "));
    usb.OnClickRechercherUsb();
    EXPECT_TRUE(usb.lignes().isEmpty());
}

TEST_F(PagesServices, AnciennesVersionsSansChoixRienNEstTelecharge)
{
    auto maj = MajSimule::Enregistrer();
    CanvasChargement dialogue;
    CanvasAncienneVersions panneau;
    // The property holds a plain pointer. The dialog is declared before the panel, so it is
    // destroyed after it and the pointer stays valid.
    panneau.setProperty("canvasChargement", QVariant::fromValue(&dialogue));
    panneau.OnClickInstaller();
    EXPECT_TRUE(dialogue.isVisible());
    // With nothing chosen the version part is empty, which leaves the space directly before the
    // dots.
    EXPECT_EQ(dialogue.LastMessage(), QStringLiteral("Téléchargement de la version ..."));
    Secondes(0.6);
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(maj->journal.Nombre("telechargementApplication"), 0);
}

TEST_F(PagesServices, AProposReconstruitDepuisLesImages)
{
    CanvasAPropos page;
    // "QT" must match the image named "Qt" whatever the case, and the image's spelling wins;
    // "Absent" has no image and must disappear.
    page.DefinirListeCredits({QVariantMap{{"name", "QT"}, {"description", "Licence LGPL-3.0"}},
                              QVariantMap{{"name", "Absent"}, {"description", "rien"}}});
    // The second round shows that closing the page clears the rows but not the credits, and that
    // rebuilding neither duplicates nor loses an entry.
    for (int i = 0; i < 2; ++i)
    {
        page.Activer(true);
        const QVariantList l = page.lignes();
        ASSERT_EQ(l.size(), 6);
        QStringList noms;
        for (const auto& v : l)
            noms << v.toMap().value("name").toString();
        // The order ignores case: a plain byte comparison would put "libcurl" and "nlohmann-json"
        // after "Qt".
        EXPECT_EQ(noms, (QStringList{"Bullet", "Clipper", "GLU", "libcurl", "nlohmann-json", "Qt"}));
        EXPECT_EQ(Texte(l, 5, "description"), QStringLiteral("Licence LGPL-3.0"));
        EXPECT_EQ(Texte(l, 0, "description"), QString());
        EXPECT_TRUE(Texte(l, 0, "sprite").startsWith("qrc:/Credits/"));
        page.Activer(false);
        EXPECT_TRUE(page.lignes().isEmpty());
    }
}

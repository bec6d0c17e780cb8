/*
 * Takes the USB page, CanvasPeripheriquesUsb, from search to disconnection, first with a simulated
 * plug-in and then with the Linux one on a pseudo-terminal. Rechercher lists the devices,
 * ChoisirPeripherique lists the interfaces of one and ChoisirInterface connects. Received text is
 * kept only after a wait that checks once a second has ended, hence the one-second frame before
 * data is exchanged. With antenna mode 2, commands sent through CanvasParamAntenne go out on this
 * link.
 */
#include "CanvasPeripheriquesUsb.h"
#include "LectureUsbAndroid.h"
#include "OutilsPortSerie.h"
#include "PluginUsbSerieLinux.h"
#include "PluginUsbSimule.h"
#include "Routine.h"

#include <gtest/gtest.h>

#include <filesystem>

class TestUsb : public TestPortSerieBase
{
protected:
    void TearDown() override
    {
        // The environment belongs to the whole process: a list left set would add its paths to the
        // searches of later tests.
        unsetenv("TARNIS_USB_SERIE");
        TestPortSerieBase::TearDown();
    }
};

TEST_F(TestUsb, RechercheSelonLesReponsesDuPlugin)
{
    // The test keeps the simulated plug-in and changes its answers between calls on one page, so
    // each search also has to clear what the previous one left.
    auto simule = PluginUsbSimule::Enregistrer();
    CanvasPeripheriquesUsb page;

    // No list at all, as opposed to an error: the page says there is no device and starts no wait.
    simule->peripheriques.reset();
    page.Rechercher();
    EXPECT_EQ(page.TxtListUsb(), "Aucun périphérique ");
    EXPECT_FALSE(page.AttenteEnCours());

    simule->erreurListe = "pas d'USB";
    page.Rechercher();
    EXPECT_EQ(page.TxtListUsb(), "Erreur recherche peripherique : pas d'USB");
    simule->erreurListe.clear();

    simule->peripheriques = TextesPlugin{"A", "B"};
    // An interface list holding only -1 is how the plug-in reports a refused permission.
    simule->interfaces[1] = {-1};
    page.Rechercher();
    ASSERT_EQ(page.BoutonsPeripheriques().size(), 2u);
    EXPECT_EQ(page.BoutonsPeripheriques()[1], (BoutonUsb{1, "B", -500, 100}));
    page.ChoisirPeripherique(1);
    EXPECT_EQ(page.TxtListUsb(), "Permission refusé");
    ASSERT_EQ(page.BoutonsPeripheriques().size(), 1u); // the chosen one stays
    EXPECT_EQ(page.BoutonsPeripheriques()[0].texte, "B");

    // No interface list: interface 0 connects at once.
    simule->interfaces[0] = {};
    page.Rechercher();
    page.ChoisirPeripherique(0);
    EXPECT_TRUE(page.Connecte());
    EXPECT_EQ(page.TxtListUsb(), "Connexion réussie");
    EXPECT_EQ(simule->Nombre("connexion:0"), 1u);
    EXPECT_TRUE(page.BoutonsPeripheriques().empty());

    simule->creationRefusee = true;
    page.Rechercher();
    EXPECT_EQ(page.TxtListUsb(), "Une erreur est survenue");
    // The new search let the connected link go first.
    EXPECT_EQ(simule->Nombre("deconnexion"), 1u);
}

TEST_F(TestUsb, ConnexionReceptionEtDeconnexion)
{
    auto simule = PluginUsbSimule::Enregistrer();
    simule->interfaces[0] = {3, 4};
    simule->texteConnexion = "Échec de connexion";
    CanvasPeripheriquesUsb page;
    page.EnvoiCmds("avant\r\n"); // before any search: dropped
    page.Rechercher();
    page.Rechercher(); // the disconnect button is bound once
    page.ChoisirPeripherique(0);
    ASSERT_EQ(page.BoutonsInterfaces().size(), 2u);
    EXPECT_EQ(page.BoutonsInterfaces()[1], (BoutonUsb{4, "Port Serie : 4", 0, 50}));
    page.ChoisirInterface(4);
    EXPECT_TRUE(page.Connecte()); // whatever the connection text says
    EXPECT_EQ(page.TxtListUsb(), "Échec de connexion");

    // Connected, but the wait has not checked yet: this text is dropped, not kept for later.
    simule->Emettre("trop tôt");
    EXPECT_EQ(page.GlobalDonnees(), "");
    Frames(1, 1.0); // the wait checks once a second
    EXPECT_FALSE(page.AttenteEnCours());
    simule->Emettre("#HEADING ok\r\n");
    EXPECT_EQ(page.GlobalDonnees(), "#HEADING ok\r\n");

    CanvasSatellite::ModeAntennes().mode = 2;
    CanvasParamAntenne::EnvoiCmds("log gyro status\r\n");
    // The single entry also shows that "avant", sent before any search, was neither written nor
    // queued.
    EXPECT_EQ(simule->Ecrits(), std::vector<std::string>{"log gyro status\r\n"});

    page.Deconnexion();
    EXPECT_EQ(simule->Nombre("deconnexion"), 1u);
    EXPECT_EQ(page.TxtListUsb(), "Déconnexion réussie");
    // A second disconnection does nothing: the plug-in's count stays at 1, and the command sent
    // afterwards is dropped.
    page.Deconnexion();
    EXPECT_EQ(simule->Nombre("deconnexion"), 1u);
    page.EnvoiCmds("après\r\n");
    EXPECT_EQ(simule->Ecrits().size(), 1u);
}

// The plug-in's reads end anywhere: the page keeps the whole lines a read completes, never the
// head of a cut sentence, and every line reaches it once, whole.
TEST_F(TestUsb, LecturesCoupeesOuQueCeSoitGardentDesLignesEntieres)
{
    auto simule = PluginUsbSimule::Enregistrer();
    CanvasPeripheriquesUsb page;
    page.Rechercher();
    page.ChoisirPeripherique(0);
    page.ChoisirInterface(1);
    Frames(1, 1.0);
    ASSERT_FALSE(page.AttenteEnCours());

    const std::string fix = "$GPGGA,123519,4807.038,N,01131.000,E,4,12,0.9,545.4,M,46.9,M,1.0,0004*62\r\n"
                            "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48\r\n"
                            "$GPTRA,123519.00,054.72,-1.25,0.87,4,12,1.0,0004*51\r\n";
    // Tries each possible cut, including the one between \r and \n, where the line is not complete
    // yet.
    for (std::size_t k = 1; k < fix.size(); ++k)
    {
        simule->Emettre("\r\n"); // a known last text: an empty line
        // Looks for the last newline within the first k characters. With none, the first read
        // completes no line, so the page keeps the earlier "\r\n" and the second read delivers the
        // whole text. With a cut inside $GPVTG, the first read gives the $GPGGA line and the
        // second gives the $GPVTG and $GPTRA lines, the former whole again.
        const std::size_t fin = fix.rfind('\n', k - 1);
        const std::string tete = fin == std::string::npos ? "\r\n" : fix.substr(0, fin + 1);
        const std::string suite = fin == std::string::npos ? fix : fix.substr(fin + 1);
        simule->Emettre(fix.substr(0, k));
        ASSERT_EQ(page.GlobalDonnees(), tete) << "coupé à " << k;
        simule->Emettre(fix.substr(k));
        ASSERT_EQ(page.GlobalDonnees(), suite) << "coupé à " << k;
    }
}

TEST_F(TestUsb, DeconnecterArreteLAttente)
{
    auto simule = PluginUsbSimule::Enregistrer();
    CanvasPeripheriquesUsb page;
    page.Rechercher();
    EXPECT_TRUE(page.AttenteEnCours());
    page.Deconnexion();
    EXPECT_FALSE(page.AttenteEnCours());
    // Five more seconds pass, so that a wait still scheduled would get its turn.
    Frames(5, 1.0);
}

TEST_F(TestUsb, PluginLinuxSansPeripheriqueLeDit)
{
    PluginUsbSerieLinux::Enregistrer();
    // The test needs an empty list, which a real adapter on the machine would spoil.
    if (!PluginUsbSerieLinux::Peripheriques().empty())
        GTEST_SKIP() << "a USB-serial device is plugged into this machine";
    CanvasPeripheriquesUsb page;
    page.Rechercher();
    EXPECT_EQ(page.TxtListUsb(), "Aucun périphérique ");
    EXPECT_FALSE(page.AttenteEnCours());
    EXPECT_TRUE(page.BoutonsPeripheriques().empty());
}

TEST_F(TestUsb, PluginLinuxSurPseudoTerminal)
{
    PseudoTerminal pty;
    const auto dossier = Dossier() / "usb";
    std::filesystem::create_directories(dossier);
    const auto lien = dossier / "ttyUSB0";
    // The link gives the pseudo-terminal a fixed name in the test's own folder, and the plug-in
    // opens it like a device.
    std::filesystem::create_symlink(pty.Chemin(), lien);
    const std::string absent = (dossier / "ttyUSB9").string();
    // Paths are separated by colons. The second one is never created, so that choosing it fails.
    setenv("TARNIS_USB_SERIE", (lien.string() + ":" + absent).c_str(), 1);
    PluginUsbSerieLinux::Enregistrer();

    CanvasPeripheriquesUsb page;
    page.Rechercher();
    auto& boutons = page.BoutonsPeripheriques();
    // At least two, since real adapters may be listed as well. For the same reason the buttons are
    // found by their text and not by position.
    ASSERT_GE(boutons.size(), 2u);
    int indexLien = -1, indexAbsent = -1;
    for (auto& b : boutons)
    {
        if (b.texte == lien.string())
            indexLien = b.numero;
        if (b.texte == absent)
            indexAbsent = b.numero;
    }
    ASSERT_GE(indexLien, 0);
    page.ChoisirPeripherique(indexAbsent);
    EXPECT_EQ(page.TxtListUsb(), "Permission refusé");

    // A new search is needed because a refused choice leaves only the chosen button in the list.
    page.Rechercher();
    page.ChoisirPeripherique(indexLien);
    ASSERT_EQ(page.BoutonsInterfaces().size(), 1u);
    page.ChoisirInterface(page.BoutonsInterfaces()[0].numero);
    EXPECT_EQ(page.TxtListUsb(), "Connecté à " + lien.string());
    Frames(1, 1.0);

    CanvasSatellite::ModeAntennes().mode = 2;
    CanvasParamAntenne::EnvoiCmds("$CMD,540*57\r\n");
    std::string recu;
    EXPECT_TRUE(AttendreES(
        [&]
        {
            // The command may arrive in pieces, so they are gathered until its 13 characters, \r\n
            // included, are there.
            recu += pty.Lire();
            return recu.size() >= 13;
        }));
    EXPECT_EQ(recu, "$CMD,540*57\r\n");

    // A read that ends inside a sentence keeps only its whole lines; the next one completes it.
    const std::string gga = "$GPGGA,123519,4807.038,N,01131.000,E,4,12,0.9,545.4,M,46.9,M,1.0,0004*62\r\n";
    // The first 30 characters of the sentence travel with a complete line. They must stay pending,
    // out of GlobalDonnees, until the rest arrives.
    pty.Ecrire("INS_SOLUTION_GOOD\r\n" + gga.substr(0, 30));
    EXPECT_TRUE(AttendreES([&] { return page.GlobalDonnees() == "INS_SOLUTION_GOOD\r\n"; }));
    pty.Ecrire(gga.substr(30));
    EXPECT_TRUE(AttendreES([&] { return page.GlobalDonnees() == gga; })) << page.GlobalDonnees();
    page.Deconnexion();
    EXPECT_EQ(page.TxtListUsb(), "Déconnecté");
}

// The side menus' entries and the settings and advanced hosts: slots called, indexes out of
// range ignored, back by origin, page activation, titles, root mode and the frame-rate meter.
#include "AnimationMenuLatScript.h"
#include "CanvasMaj.h"
#include "CanvasParametres.h"
#include "CanvasParametresAvance.h"
#include "FenetreCoque.h"
#include "LiensServices.h"
#include "MenuDemarrage.h"
#include "Scene.h"
#include "UtilitairesSimules.h"
#include "Vehicule.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Drives the shell window through its buttons, looked up by object name, and checks which page
// shows, what title it bears and which slot was called. Page and PageAvancee search only inside
// their own host's container. A test that needs a given tablet state registers the simulated
// utilities before Ouvrir. Actions that wait for an answer or a poll need frames to run before
// their result is read.
class Hotes : public FenetreCoque
{
protected:
    // The extra frame lets first-frame work finish before the test acts. The frame-rate test calls
    // Construire directly instead, because this frame would shift its count.
    void Ouvrir()
    {
        Construire();
        Frames(1);
    }
    CanvasParametres* Parametres() const { return qobject_cast<CanvasParametres*>(Item("CanvasParam")); }
    CanvasParametresAvance* Avance() const
    {
        return qobject_cast<CanvasParametresAvance*>(Item("CanvasParametresAvance"));
    }
    AnimationMenuLatScript* Menus() const { return qobject_cast<AnimationMenuLatScript*>(Item("AnimationMenuLat")); }
    QQuickItem* Page(const char* nom) const { return Item(nom, Item("ConteneurParametres")); }
    QQuickItem* PageAvancee(const char* nom) const { return Item(nom, Item("ConteneurParametresAvance")); }
    // Both hosts have an item named titrePage, so each title is looked up under its own host.
    QString Titre() const { return Texte("titrePage", Parametres()); }
    QString TitreAvance() const { return Texte("titrePage", Avance()); }
};
} // namespace

TEST_F(Hotes, EntreesDesMenusLateraux)
{
    Ouvrir();
    std::vector<std::string> appels;
    // The slots write to the local appels by reference, so the order and number of calls can be
    // compared after each press.
    auto& l = Coque::Liens();
    l.menuDroit1 = [&] { appels.push_back("droit1"); };
    l.menuDroit2 = [&] { appels.push_back("droit2"); };
    l.menuDroit3 = [&] { appels.push_back("droit3"); };
    l.menuGauche1 = [&] { appels.push_back("gauche1"); };
    l.menuGauche2 = [&] { appels.push_back("gauche2"); };
    l.menuGauche3 = [&] { appels.push_back("gauche3"); };

    struct Cas
    {
        const char* bouton;
        const char* page;
        const char* appel;
    };
    // Page and slot are checked together because neither is enough alone: btnSauvegardes and
    // btnSuppressions open the same page but must call gauche2 and gauche3, while btnLignes and
    // btnRaccourcieLigne must both end in droit3.
    for (Cas c :
         {Cas{"btnVehicule", "CanvasVehiculesEtOutils", "droit1"}, Cas{"btnOutil", "CanvasVehiculesEtOutils", "droit2"},
          Cas{"btnLignes", "CanvasLignesABetChamps", "droit3"},
          Cas{"btnRaccourcieLigne", "CanvasLignesABetChamps", "droit3"},
          Cas{"btnTaches", "CanvasLimitesEtTaches", "gauche1"},
          Cas{"btnRaccourcieTache", "CanvasLimitesEtTaches", "gauche1"},
          Cas{"btnSauvegardes", "CanvasSauvegardesSuppression", "gauche2"},
          Cas{"btnSuppressions", "CanvasSauvegardesSuppression", "gauche3"}})
    {
        // Earlier rows may have opened the same page. Without hiding it and emptying the list, a
        // button that does nothing could still pass.
        appels.clear();
        Item(c.page)->setVisible(false);
        Appuyer(c.bouton);
        EXPECT_TRUE(Item(c.page)->isVisible()) << c.bouton;
        EXPECT_EQ(appels, std::vector<std::string>{c.appel}) << c.bouton;
    }
    // Opening a page hides no other page.
    EXPECT_TRUE(Item("CanvasVehiculesEtOutils")->isVisible());

    appels.clear();
    // The right menu is given -1, 5 and 99, the left one -1, 4 and 99. None of these indexes may
    // call a slot.
    for (int i : {-1, 5, 99})
    {
        Menus()->ActiveCanvas(i);
        Menus()->ActiveCanvasGauche(i == 5 ? 4 : i);
    }
    EXPECT_TRUE(appels.empty());

    // Empty slots: only the canvas.
    Coque::Reinitialiser();
    Item("CanvasVehiculesEtOutils")->setVisible(false);
    Appuyer("btnVehicule");
    EXPECT_TRUE(Item("CanvasVehiculesEtOutils")->isVisible());
}

TEST_F(Hotes, LeRecepteurRemontreSonDernierOnglet)
{
    Ouvrir();
    std::vector<bool> onglet;
    // The callback records the flag it is given, so a tab being shown reads as true in the list.
    CanvasSatellite::EnregistrerOnglet("OngletEssai", [&](bool actif) { onglet.push_back(actif); });
    Appuyer("btnRecepteur");
    EXPECT_TRUE(Item("CanvasSatellite")->isVisible());
    EXPECT_TRUE(onglet.empty()) << "no tab shown before";
    CanvasSatellite::ActiveMenuOnglet("OngletEssai");
    // Drops whatever the direct activation recorded, so the single true expected below can come
    // only from the button.
    onglet.clear();
    Appuyer("btnRecepteur");
    EXPECT_EQ(onglet, std::vector<bool>{true});
}

TEST_F(Hotes, RetourSelonLOrigine)
{
    // The same settings host is opened in two ways: by btnParametresMenu with the start menu
    // hidden, then by btnParametres on the start menu. RetourMenuPrincipal tells the two openings
    // apart, false then true, and btnRetour must lead to the matching place.
    Ouvrir();
    auto* menu = Item("MenuDemarrage");
    // From the right menu: back only closes the settings.
    menu->setVisible(false);
    Appuyer("btnParametresMenu");
    EXPECT_TRUE(Parametres()->isVisible());
    EXPECT_TRUE(Page("CanvasQuitter")->isVisible());
    EXPECT_FALSE(Parametres()->RetourMenuPrincipal());
    EXPECT_FALSE(Item("btnMenu", Parametres())->isVisible());
    Appuyer("btnRetour", Parametres());
    EXPECT_FALSE(Parametres()->isVisible());
    EXPECT_FALSE(menu->isVisible());

    // From the start menu: back returns there.
    qobject_cast<MenuDemarrage*>(menu)->setVisible(true);
    Appuyer("btnParametres");
    // From the start menu the settings are behind the safety message. The press only shows it, and
    // the settings open once it is accepted and a frame has run.
    qobject_cast<MessageSecurite*>(Item("MessageSecurite"))->Valider();
    Frames(1);
    EXPECT_TRUE(Parametres()->isVisible());
    EXPECT_TRUE(Parametres()->RetourMenuPrincipal());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(Item("CanvasGestionChamps")->isVisible());
    Appuyer("btnRetour", Parametres());
    EXPECT_FALSE(Parametres()->isVisible());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(Hotes, PagesDesReglagesTitresEtActivation)
{
    Ouvrir();
    Parametres()->ActiveCanvasMenuParametres();
    EXPECT_EQ(Titre(), QStringLiteral("Menu paramètres"));
    struct Cas
    {
        const char* bouton;
        const char* page;
        const char* titre;
    };
    // The order of the rows matters: btnGsm does not touch the title, so its expected "Wi-Fi" is
    // what the btnWifi row just before it left behind. Moving either row changes the expected
    // text.
    for (Cas c : {Cas{"btnApparence", "CanvasApparence", "Apparences"}, Cas{"btnMaj", "CanvasMaj", "Mise à jour"},
                  Cas{"btnWifi", "CanvasWifi", "Wi-Fi"}, Cas{"btnGsm", "CanvasGsm", "Wi-Fi"},
                  Cas{"btnDateHeure", "CanvasDateHeure", "Date & Heure"},
                  Cas{"btnVolume", "CanvasVolume", "Gestion du volume"}})
    {
        Appuyer(c.bouton, Parametres());
        EXPECT_EQ(Titre().toStdString(), c.titre) << c.bouton << " (the mobile-network page leaves the title)";
        // All seven pages are compared on each press, so a page left open by the previous row
        // fails as surely as one that did not open.
        for (const char* p : {"CanvasQuitter", "CanvasApparence", "CanvasMaj", "CanvasWifi", "CanvasGsm",
                              "CanvasDateHeure", "CanvasVolume"})
            EXPECT_EQ(Page(p)->isVisible(), std::string(p) == c.page) << c.bouton << " " << p;
        EXPECT_TRUE(Item("btnMenu", Parametres())->isVisible());
    }

    // WiFi then volume: the WiFi page object stops, the volume page object starts.
    Appuyer("btnWifi", Parametres());
    EXPECT_TRUE(Page("CanvasWifi")->property("actif").toBool());
    Appuyer("btnVolume", Parametres());
    EXPECT_FALSE(Page("CanvasWifi")->property("actif").toBool());
    EXPECT_TRUE(Page("CanvasVolume")->property("actif").toBool());

    // The home page's button.
    Appuyer("btnMenu", Parametres());
    EXPECT_EQ(Titre(), QStringLiteral("Menu paramètres"));
    EXPECT_TRUE(Page("CanvasQuitter")->isVisible());
    EXPECT_FALSE(Page("CanvasVolume")->property("actif").toBool());
    EXPECT_FALSE(Item("btnMenu", Parametres())->isVisible());

    // Closing deactivates every page object.
    Appuyer("btnDateHeure", Parametres());
    Parametres()->DesactiveCanvas();
    EXPECT_FALSE(Page("CanvasDateHeure")->property("actif").toBool());
    EXPECT_FALSE(Page("CanvasDateHeure")->isVisible());
    EXPECT_FALSE(Parametres()->isVisible());
}

TEST_F(Hotes, ReglagesAvancesEtProtocoleDeCetteOuverture)
{
    Ouvrir();
    Parametres()->ActiveCanvasMenuParametres();
    Appuyer("btnAvance", Parametres());
    EXPECT_TRUE(Avance()->isVisible());
    EXPECT_TRUE(PageAvancee("CanvasBoutons")->isVisible());
    EXPECT_FALSE(Item("btnMenu", Avance())->isVisible());

    struct Cas
    {
        const char* bouton;
        const char* page;
        const char* titre;
    };
    // CanvasBoutons is the advanced host's home page and has no btnMenu. Each button must replace
    // it and bring btnMenu up, since that button leads back to it.
    for (Cas c :
         {Cas{"btnCan", "CanvasCan", "Gestion du CAN"}, Cas{"btnSections", "CanvasSections", "Gestion des sections"},
          Cas{"btnPwm", "CanvasPwm", "PWM"}, Cas{"btnGpio", "CanvasGpio", "GPIO"}})
    {
        Appuyer(c.bouton, Avance());
        EXPECT_EQ(TitreAvance().toStdString(), c.titre);
        EXPECT_TRUE(PageAvancee(c.page)->isVisible()) << c.page;
        EXPECT_FALSE(PageAvancee("CanvasBoutons")->isVisible());
        EXPECT_TRUE(Item("btnMenu", Avance())->isVisible());
    }

    // Without an active vehicle the steering page does not open.
    Appuyer("btnVolant", Avance());
    EXPECT_TRUE(Item("CanvasMessageAlerte")->isVisible());
    EXPECT_EQ(Texte("TextTitre", Item("CanvasMessageAlerte")), QStringLiteral("Attention !"));
    EXPECT_EQ(Texte("TextAlerte", Item("CanvasMessageAlerte")), QStringLiteral("Aucun véhicule actif"));
    EXPECT_FALSE(PageAvancee("CanvasVolantParent")->isVisible());
    // The refused press changes nothing: the active child is still the page of the loop's last
    // row.
    EXPECT_EQ(Avance()->NomEnfantActif(), QStringLiteral("CanvasGpio"));

    // The title names the protocol of this showing, not the previous one's.
    auto vehicule = std::make_shared<Vehicule>();
    vehicule->protocoleAutoguidage = "Pelion2";
    CanvasVehicule::VehiculeSelect(vehicule);
    Appuyer("btnVolant", Avance());
    EXPECT_EQ(TitreAvance(), QStringLiteral("Protocole volant : Pelion2"));
    auto* volant = PageAvancee("CanvasVolantParent");
    EXPECT_TRUE(volant->isVisible());
    EXPECT_TRUE(Item("Pelion2", volant)->isVisible());
    EXPECT_FALSE(Item("VolantVelmor", volant)->isVisible());

    // The second vehicle is chosen while the steering page is still open, so the second press must
    // read the active vehicle again instead of keeping the first name.
    auto autre = std::make_shared<Vehicule>();
    autre->protocoleAutoguidage = "VolantVelmor";
    CanvasVehicule::VehiculeSelect(autre);
    Appuyer("btnVolant", Avance());
    EXPECT_EQ(TitreAvance(), QStringLiteral("Protocole volant : VolantVelmor"));
    EXPECT_TRUE(Item("VolantVelmor", volant)->isVisible());

    // Back: the page and its protocol page close, the settings home page shows.
    Appuyer("btnRetour", Avance());
    EXPECT_FALSE(Avance()->isVisible());
    EXPECT_FALSE(volant->isVisible());
    EXPECT_FALSE(Item("VolantVelmor", volant)->isVisible());
    EXPECT_TRUE(Page("CanvasQuitter")->isVisible());
}

// However the update page is left, its poll stops; back from the advanced host the home page
// has its own title again.
TEST_F(Hotes, QuitterLaMiseAJourArreteSonPoll)
{
    UtilitairesSimules::Enregistrer(); // a rooted tablet: the page polls
    Ouvrir();
    LiensServices::Brancher();
    auto* maj = qobject_cast<CanvasMaj*>(Scene::Trouver(CanvasMaj::NomScene));
    ASSERT_NE(maj, nullptr);
    // Each row holds one way of leaving the page as a closure; chemin only names it in failure
    // messages.
    struct Cas
    {
        const char* chemin;
        std::function<void()> quitter;
    };
    const Cas cas[] = {
        {"Avancé puis Retour",
         [&] {
             Appuyer("btnAvance", Parametres());
             Appuyer("btnRetour", Avance());
         }},
        {"Avancé seul", [&] { Appuyer("btnAvance", Parametres()); }},
        {"un autre onglet", [&] { Appuyer("btnWifi", Parametres()); }},
        {"Menu", [&] { Appuyer("btnMenu", Parametres()); }},
        {"Retour", [&] { Appuyer("btnRetour", Parametres()); }},
        {"l'accueil des réglages ouvert d'ailleurs", [&] { Parametres()->ActiveCanvasMenuParametres(); }},
    };
    for (const Cas& c : cas)
    {
        // Brings each round back to the settings home page, whatever the previous way out left
        // open.
        Parametres()->ActiveCanvasMenuParametres();
        Appuyer("btnMaj", Parametres());
        // The poll is first proved to be running. Otherwise the later check that it has stopped
        // would also pass for a poll that never started.
        Frames(3);
        ASSERT_TRUE(maj->EnPoll()) << c.chemin;
        ASSERT_EQ(Titre(), QStringLiteral("Mise à jour"));
        c.quitter();
        Frames(3);
        EXPECT_FALSE(maj->EnPoll()) << c.chemin;
        // The row "Avancé seul" ends with the advanced host in front, and there the update page
        // may still count as visible behind it. The check therefore fails only if that page is
        // visible and the advanced host is not.
        EXPECT_FALSE(Page("CanvasMaj")->isVisible() && !Avance()->isVisible()) << c.chemin;
        // Closes the advanced host that "Avancé seul" leaves open, so the next round does not
        // start behind it.
        Avance()->setVisible(false);
    }
    // Takes the first path again for its title, which the loop does not check after leaving. The
    // update page had set "Mise à jour", so coming back must write the home title anew.
    Parametres()->ActiveCanvasMenuParametres();
    Appuyer("btnMaj", Parametres());
    Appuyer("btnAvance", Parametres());
    Appuyer("btnRetour", Avance());
    EXPECT_EQ(Titre(), QStringLiteral("Menu paramètres"));
    EXPECT_TRUE(Page("CanvasQuitter")->isVisible());
}

TEST_F(Hotes, SansModeRootNiStockageNiBoutonsDesServices)
{
    struct Cas
    {
        bool root;
    };
    // Each row builds a whole new window, because the root state has to be registered before the
    // window is built.
    for (Cas c : {Cas{false}, Cas{true}})
    {
        UtilitairesSimules::Etat e;
        e.root = c.root;
        UtilitairesSimules::Enregistrer(e);
        Ouvrir();
        auto* quitter = Page("CanvasQuitter");
        // isVisible gives the effective state, which is false under any hidden parent. With page
        // and host forced visible, a hidden button can only be due to the missing root mode, and a
        // shown one can be seen at all.
        quitter->setVisible(true);
        Parametres()->setVisible(true);
        for (const char* b : {"btnMaj", "btnGsm", "btnWifi", "btnDateHeure", "btnVolume"})
            EXPECT_EQ(Item(b, Parametres())->isVisible(), c.root) << b;
        EXPECT_EQ(Item("textStockage", quitter)->isVisible(), c.root);
        EXPECT_EQ(Item("transformStockage", quitter)->isVisible(), c.root);
        if (c.root)
        {
            EXPECT_EQ(Texte("textStockage", quitter), QStringLiteral("Stockage : 21,4 Go libres sur 32,0 Go"));
        }
        EXPECT_TRUE(Texte("txtVersion", quitter).endsWith(QStringLiteral(" Linux")));
        // The window goes first, while the shell state and the plug-in it uses still exist. The
        // next row then registers its own root value afresh.
        Detruire();
        Reinitialiser();
        Plugin::Reinitialiser();
    }
}

TEST_F(Hotes, CompteurDImagesA60ImagesParSeconde)
{
    Construire();
    // Fifty frames of 1/60 s make about 0.83 s, and the meter still reads 42. With 350 more, about
    // 6.7 s in all, it has settled at 60. Both figures depend on the exact frame count, so no
    // frame may be added before them.
    Frames(50, 1.0 / 60.0);
    EXPECT_EQ(Info::Fps(), 42.0);
    EXPECT_EQ(Texte("txtFps"), QStringLiteral("42"));
    EXPECT_EQ(Texte("textFpsPrincipal"), QStringLiteral("FPS : 42"));
    Frames(350, 1.0 / 60.0);
    EXPECT_EQ(Info::Fps(), 60.0);
    EXPECT_EQ(Texte("textFpsPrincipal"), QStringLiteral("FPS : 60"));
}

TEST_F(Hotes, QuitterDemandeConfirmation)
{
    Ouvrir();
    int quitte = 0;
    // Takes the place of the quit action, so a confirmed quit is counted and the test process goes
    // on.
    CanvasQuitter::quitter = [&] { ++quitte; };
    auto* question = Item("CanvasMessageAlerteQuestion");
    Appuyer("btnQuitter");
    Frames(1);
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(Texte("TextTitre", question), QStringLiteral("Quitter ?"));
    // The answer takes effect in the frames that follow, so the counter is read only after them.
    // Refusing must leave it at 0 and let the same button ask again.
    Appuyer("ButtonNon", question);
    Frames(2);
    EXPECT_EQ(quitte, 0);
    Appuyer("btnQuitter");
    Frames(1);
    Appuyer("ButtonOui", question);
    Frames(2);
    EXPECT_EQ(quitte, 1);
    // Its meter stopped with it.
    const double fps = Info::Fps();
    // A meter still running would fall towards 2 over these hundred frames of 0.5 s, so an
    // unchanged reading shows that it no longer measures.
    Frames(100, 0.5);
    EXPECT_EQ(Info::Fps(), fps);
}

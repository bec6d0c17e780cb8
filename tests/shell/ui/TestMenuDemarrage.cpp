// The start menu on a real save tree: first-frame labels and restore, the safety gate, and the
// new, load, continue and close flows through the shell's slots.
#include "ArborescenceChamp.h"
#include "CanvasAjChamp.h"
#include "Champ.h"
#include "FenetreCoque.h"
#include "MenuDemarrage.h"
#include "MessageSecurite.h"
#include "Outil.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaireGenerique.h"
#include "Vehicule.h"

#include <filesystem>
#include <string>
#include <vector>

// Checks the start menu against field, vehicle and tool files written under Racine() before the
// window is built. The imports here bring the static QML modules into the test program. A test
// presses a button, answers the safety message or the yes/no question, runs frames so that the
// waiting action can go on, then reads the menu, the active field, the files and the calls made to
// the shell's slots. A restart within a test is Detruire, Reinitialiser, then Construire.
Q_IMPORT_QML_PLUGIN(Tarnis_FondationsPlugin)
Q_IMPORT_QML_PLUGIN(Tarnis_CoquePlugin)
Q_IMPORT_QML_PLUGIN(Tarnis_ChampsPlugin)
Q_IMPORT_QML_PLUGIN(Tarnis_ServicesPlugin)

namespace fs = std::filesystem;

namespace
{
// The accessors search the tree on each call and keep no pointer, so they stay usable after the
// window has been destroyed and built again.
class MenuDemarrageTest : public FenetreCoque
{
protected:
    // Saves a field and, if dernier is set, also the record that names it as the last one opened.
    // The tests call it before Construire, because the Continue button takes its label and state
    // from that record in the first frame.
    void ChampSauve(const std::string& nom, bool dernier)
    {
        auto champ = std::make_shared<Champ>();
        champ->nom = nom;
        ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
        if (dernier)
        {
            SauvegardeDernierChamp d;
            d.nomChamp = nom;
            SauvegardesBinaireGenerique::SauvegardeObjet(d, ArborescenceChamp::DossierChamps,
                                                         ArborescenceChamp::NomDernierChamp, true);
        }
    }
    // Written out in full, so the tests also pin down the folder and file name the save code uses
    // on disk.
    fs::path FichierDernierChamp() const { return Racine() / "Champs" / "ChampParam_SauvegardeDernierChamp.bin"; }
    MenuDemarrage* Menu() const { return qobject_cast<MenuDemarrage*>(Item("MenuDemarrage")); }
    MessageSecurite* Message() const { return qobject_cast<MessageSecurite*>(Item("MessageSecurite")); }
    QString Libelle() const { return Texte("textContinuer"); }
    bool ContinuerActif() const { return Item("btnContinuerChamp")->isEnabled(); }
    QString Image() const { return Item("Image", Item("btnContinuerChamp"))->property("source").toString(); }

    // Passes the safety message once with acceptance.
    void Accepter(const char* bouton)
    {
        Appuyer(bouton);
        // Fits only the first guarded action of a run: once accepted, the message does not show
        // again and this check would fail. Later presses use Appuyer and a frame.
        ASSERT_TRUE(Message()->isVisible());
        Message()->Valider();
        // The action behind the button waits for the answer and goes on in this frame.
        Frames(1);
    }

    // A task stand-in: the shell only passes it on to the task slots.
    std::shared_ptr<Tache> UneTache()
    {
        // The pointer is only an address to compare and must never be dereferenced. The empty
        // deleter keeps shared_ptr from freeing a static byte, and as the byte is static, each
        // call gives the same address.
        static char octet;
        return std::shared_ptr<Tache>(reinterpret_cast<Tache*>(&octet), [](Tache*) {});
    }
};
} // namespace

TEST_F(MenuDemarrageTest, PremiereFrameLibellesPuisOutilEtVehiculeUneFois)
{
    struct Cas
    {
        bool dernier;
        const char* libelle;
        bool actif;
    };
    for (Cas c : {Cas{true, "Continuer\r\nParcelle", true}, Cas{false, "Continuer", false}})
    {
        // Removes the previous row's files. The last-field record of the first row would otherwise
        // enable the button in the second, where it must be inert.
        fs::remove_all(Racine());
        ChampSauve("Parcelle", c.dernier);
        // Vehicle and tool are each saved both in a list and as a single record, before the window
        // exists, so the start has something to restore.
        Vehicule v;
        v.marque = "Tracteur";
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{v}, "Vehicules", "Vehicules");
        SauvegardesBinaireGenerique::SauvegardeObjet(v, "Vehicules", "VehiculesParam", true);
        Outil o;
        o.nom = "Semoir";
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{o}, "Outils", "Outils");
        SauvegardesBinaireGenerique::SauvegardeObjet(o, "Outils", "OutilsParam", true);
        std::vector<std::string> ordre;
        // The hooks have to be in place before the first frame, as the restore calls them there.
        // They share one list, which is how the order, tool before vehicle, can be checked.
        CanvasOutils::LiensSelection().initSectionOutil = [&](const std::shared_ptr<Outil>&)
        { ordre.push_back("outil"); };
        CanvasVehicule::LiensSelection().initSectionVehicule = [&](const std::shared_ptr<Vehicule>&)
        { ordre.push_back("vehicule"); };

        Construire();
        // This only schedules the restore: the list is still empty after the call and is filled by
        // the next frame.
        DemarrageVehicules::ProgrammerPremiereFrame();
        EXPECT_TRUE(ordre.empty());
        Frames(1);
        EXPECT_EQ(Libelle().toStdString(), c.libelle);
        EXPECT_EQ(ContinuerActif(), c.actif);
        EXPECT_FALSE(Item("btnRetourChamp")->isVisible());
        EXPECT_EQ(Texte("textVersion"), QStringLiteral("version Tarnis ") + QCoreApplication::applicationVersion());
        EXPECT_EQ(ordre, (std::vector<std::string>{"outil", "vehicule"}));
        ASSERT_NE(CanvasVehicule::VehiculeActif(), nullptr);
        EXPECT_EQ(CanvasVehicule::VehiculeActif()->marque, "Tracteur");
        // Further frames must not repeat the restore, so the list keeps its two entries.
        Frames(5);
        EXPECT_EQ(ordre.size(), 2u) << "once per start";
        Detruire();
        Reinitialiser();
    }
}

TEST_F(MenuDemarrageTest, LaPorteRefuseRedemandeAccepteUneFois)
{
    Construire();
    Frames(1);
    int ouvertures = 0;
    Coque::Liens().initialisationChamps = [&] { ++ouvertures; };
    auto* msg = Message();

    Appuyer("btnChargerChamp");
    EXPECT_TRUE(msg->isVisible());
    EXPECT_FALSE(msg->ARepondu());
    Frames(3);
    EXPECT_TRUE(msg->isVisible()) << "waits for an answer";
    // A refusal drops the waiting action: the slot is not called, the menu stays, and
    // MessageSecuValdier stays false, so the next press has to ask again.
    Appuyer("btnRefuser", msg);
    Frames(1);
    EXPECT_FALSE(msg->isVisible());
    EXPECT_EQ(ouvertures, 0);
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_FALSE(Menu()->MessageSecuValdier());

    // Shown again, and its answer reset by the showing.
    Appuyer("btnChargerChamp");
    EXPECT_TRUE(msg->isVisible());
    EXPECT_FALSE(msg->ARepondu());
    Appuyer("btnValider", msg);
    Frames(1);
    EXPECT_FALSE(msg->isVisible());
    EXPECT_EQ(ouvertures, 1);
    EXPECT_FALSE(Menu()->isVisible());

    // Accepted once: no action of the run asks again.
    Menu()->OnActiveMenu();
    for (const char* b : {"btnChargerChamp", "btnParametres"})
    {
        Appuyer(b);
        EXPECT_FALSE(msg->isVisible()) << b;
        Frames(1);
        Menu()->OnActiveMenu();
    }
    // The loop presses two buttons, but only btnChargerChamp leads to the counted slot, so the
    // count goes from 1 to 2.
    EXPECT_EQ(ouvertures, 2);
}

TEST_F(MenuDemarrageTest, NouveauEtChargerOuvrentLesPagesDeChampsParLeursSlots)
{
    Construire();
    Frames(1);
    auto* gestion = Item("CanvasGestionChamps");
    auto* parametres = Item("CanvasParam");

    // Empty slots: the page container is shown and the missing component is logged.
    Accepter("btnNouveauChamp");
    EXPECT_TRUE(gestion->isVisible());
    EXPECT_FALSE(parametres->isVisible());
    EXPECT_FALSE(Menu()->isVisible());
    EXPECT_TRUE(Log::Contient("CanvasAjChamp manquant sur CanvasGestionChamps"));
    Menu()->OnActiveMenu();
    // A plain press is enough here, as the message was accepted with the first button.
    Appuyer("btnChargerChamp");
    Frames(1);
    EXPECT_TRUE(Log::Contient("CanvasChamps manquant sur CanvasGestionChamps"));

    // Filled slots: a new empty record for the creation dialog, the list for loading.
    std::vector<std::string> appels;
    Coque::Liens().nouveauChamp = [&](const std::shared_ptr<Champ>& c)
    { appels.push_back("nouveau:" + (c ? c->nom : std::string("null"))); };
    Coque::Liens().initialisationChamps = [&] { appels.push_back("liste"); };
    // The two "manquant" lines logged above would make the last check fail, so the log is emptied
    // before the slots are tried.
    Log::Vider();
    Menu()->OnActiveMenu();
    // Hidden by hand, so that finding it visible at the end is the work of the two presses that
    // follow.
    gestion->setVisible(false);
    Appuyer("btnNouveauChamp");
    Frames(1);
    Menu()->OnActiveMenu();
    Appuyer("btnChargerChamp");
    Frames(1);
    // "nouveau:" with nothing after it means that a field was passed and that its name is empty. A
    // null pointer would have read "nouveau:null".
    EXPECT_EQ(appels, (std::vector<std::string>{"nouveau:", "liste"}));
    EXPECT_TRUE(gestion->isVisible());
    EXPECT_FALSE(Log::Contient("manquant"));
}

TEST_F(MenuDemarrageTest, ContinuerChargeLeDernierChampEtDevientFermer)
{
    ChampSauve("Parcelle", true);
    Construire();
    Frames(1);
    Accepter("btnContinuerChamp");
    ASSERT_NE(CanvasChamps::champActif, nullptr);
    EXPECT_EQ(CanvasChamps::champActif->nom, "Parcelle");
    // The label is a verb, a line break and the field's name. With a field open the verb turns
    // from "Continuer" to "Fermer", and the icon changes with it.
    EXPECT_EQ(Libelle(), QStringLiteral("Fermer\r\nParcelle"));
    EXPECT_EQ(Image(), QStringLiteral("fermer"));
    EXPECT_FALSE(Menu()->isVisible());
    EXPECT_TRUE(Menu()->ContinuerChamp());

    // The same button now closes: it asks first.
    Menu()->OnActiveMenu();
    Appuyer("btnContinuerChamp");
    Frames(1);
    EXPECT_TRUE(Item("CanvasMessageAlerteQuestion")->isVisible());
    EXPECT_EQ(Texte("TextTitre", Item("CanvasMessageAlerteQuestion")), QStringLiteral("Attention !"));
}

// A last field whose folder went away: nothing to close, the menu stays with an inert button.
TEST_F(MenuDemarrageTest, UnDernierChampQuiNeSeChargePlusLaisseContinuerInerte)
{
    ChampSauve("Parcelle", true);
    // Only the field's folder goes; the record naming it stays. The start therefore still offers
    // to continue, and the failure comes to light only when the button is pressed.
    fs::remove_all(Racine() / "Champs" / "Parcelle");
    Construire();
    Frames(1);
    EXPECT_TRUE(ContinuerActif());
    Accepter("btnContinuerChamp");
    EXPECT_EQ(CanvasChamps::champActif, nullptr);
    EXPECT_EQ(Libelle(), QStringLiteral("Continuer"));
    EXPECT_FALSE(ContinuerActif());
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_TRUE(Log::Contient("ne se charge plus"));
}

TEST_F(MenuDemarrageTest, FermerAvecTache)
{
    ChampSauve("Parcelle", true);
    Construire();
    Frames(1);
    Accepter("btnContinuerChamp");
    auto tache = UneTache();
    // The active task decides which question closing asks: with one, whether to overwrite it;
    // without one, whether to delete the work in progress.
    CanvasGestionTaches::tacheActif = tache;
    std::vector<std::shared_ptr<Tache>> sauvees;
    Coque::Liens().nomTache = [](const std::shared_ptr<Tache>&) { return std::string("Semis"); };
    Coque::Liens().sauvTachePeinture = [&](const std::shared_ptr<Tache>& t) { sauvees.push_back(t); };
    auto* question = Item("CanvasMessageAlerteQuestion");

    // No: nothing changes.
    Menu()->OnClickActiveCanvas();
    Appuyer("btnContinuerChamp");
    Frames(1);
    EXPECT_EQ(Texte("TextAlerte", question),
              QStringLiteral("Voulez vous ecraser le travail en cours dans le travail  << Semis >> ?"));
    Appuyer("ButtonNon", question);
    // The answer is handled in the following frames. After a refusal the button keeps its label
    // and stays enabled, which is why it can be pressed again below.
    Frames(2);
    EXPECT_TRUE(sauvees.empty());
    EXPECT_EQ(Libelle(), QStringLiteral("Fermer\r\nParcelle"));
    EXPECT_TRUE(ContinuerActif());

    // Yes: the task is overwritten; task and field stay active; the button goes inert.
    Appuyer("btnContinuerChamp");
    Frames(1);
    Appuyer("ButtonOui", question);
    Frames(2);
    ASSERT_EQ(sauvees.size(), 1u);
    EXPECT_EQ(sauvees[0], tache);
    EXPECT_EQ(CanvasGestionTaches::tacheActif, tache);
    ASSERT_NE(CanvasChamps::champActif, nullptr);
    EXPECT_EQ(Libelle(), QStringLiteral("Continuer"));
    EXPECT_FALSE(ContinuerActif());
    EXPECT_FALSE(Item("btnRetourChamp")->isVisible());
    EXPECT_EQ(Image(), QStringLiteral("continuer"));
    EXPECT_TRUE(Menu()->isVisible());
    // Closing with a task keeps the last-field record on disk, whereas closing without one deletes
    // it, as the next test checks.
    EXPECT_TRUE(fs::exists(FichierDernierChamp()));
}

TEST_F(MenuDemarrageTest, FermerSansTacheSupprimeLeDernierChampEtLaCouverture)
{
    ChampSauve("Parcelle", true);
    Construire();
    Frames(1);
    Accepter("btnContinuerChamp");
    std::vector<std::string> appels;
    // Both slots write to the same list, so the test checks that the task is closed before its
    // coverage is removed, not just that both happen.
    Coque::Liens().fermerTache = [&] { appels.push_back("fermerTache"); };
    Coque::Liens().suppressionPeintureDefinitive = [&] { appels.push_back("suppressionPeinture"); };
    auto* question = Item("CanvasMessageAlerteQuestion");

    Menu()->OnClickActiveCanvas();
    Appuyer("btnContinuerChamp");
    Frames(1);
    // The dialog's label may be rich text, where the line break reads <br>.
    EXPECT_EQ(Texte("TextAlerte", question).replace(QStringLiteral("<br>"), QStringLiteral("\r\n")).toStdString(),
              "La tâche en cours va être supprimer définitivement\r\nVoulez-vous continuer ?");
    Appuyer("ButtonNon", question);
    Frames(2);
    EXPECT_TRUE(appels.empty());
    EXPECT_TRUE(fs::exists(FichierDernierChamp()));

    Appuyer("btnContinuerChamp");
    Frames(1);
    Appuyer("ButtonOui", question);
    Frames(2);
    EXPECT_EQ(appels, (std::vector<std::string>{"fermerTache", "suppressionPeinture"}));
    EXPECT_FALSE(fs::exists(FichierDernierChamp()));
    EXPECT_FALSE(ContinuerActif());
    ASSERT_NE(CanvasChamps::champActif, nullptr) << "closing keeps the active field";

    // The next start offers nothing to continue.
    Detruire();
    Reinitialiser();
    Construire();
    Frames(1);
    EXPECT_EQ(Libelle(), QStringLiteral("Continuer"));
    EXPECT_FALSE(ContinuerActif());
}

// The left menu's entry 0 shows the start menu as the open field requires and releases steering.
TEST_F(MenuDemarrageTest, LeMenuGaucheMontreLeMenuEtDesengage)
{
    // Saved without a last-field record, so the menu's label starts as plain "Continuer" and the
    // field's name can come only from loading it below.
    ChampSauve("Parcelle", false);
    Construire();
    Frames(1);
    Menu()->setVisible(false);
    // Switched on by hand, so the false read below is the work of the menu entry.
    AutoGuidage::Autoguidage = true;
    Appuyer("btnMenuDemarrage");
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_EQ(Libelle(), QStringLiteral("Continuer"));
    EXPECT_FALSE(Item("btnRetourChamp")->isVisible());

    // Loads the field directly, without going through the start menu. The next press on the entry
    // must therefore work out the label and the buttons again from the active field.
    CanvasChamps::ChargerDernierChamp("Parcelle");
    ASSERT_NE(CanvasChamps::champActif, nullptr);
    Appuyer("btnMenuDemarrage");
    EXPECT_EQ(Libelle(), QStringLiteral("Fermer\r\nParcelle"));
    EXPECT_TRUE(ContinuerActif());
    EXPECT_TRUE(Item("btnRetourChamp")->isVisible());
    Appuyer("btnRetourChamp");
    EXPECT_FALSE(Menu()->isVisible());
}

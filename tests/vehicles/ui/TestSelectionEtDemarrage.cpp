/*
 * Checks what happens when a vehicle or an implement becomes active, how the last ones are
 * restored at start-up, and how the scene follows the published pose. The hooks of both pages
 * append a line to one shared list, so the tests compare the order of the effects as well as their
 * content. For start-up, the old JSON lists are first converted during a frame, and a separate
 * call then restores the implement and the vehicle from the converted files. The last test uses a
 * small QML object in place of the scene's node.
 */
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "DemarrageVehicules.h"
#include "DeplacementVehicules.h"
#include "Localisation.h"
#include "Outil.h"
#include "PoseVehiculeScene.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestAvecSauvegardes.h"
#include "Vehicule.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class SelectionEtDemarrage : public TestAvecSauvegardes
{
protected:
    void SetUp() override
    {
        TestAvecSauvegardes::SetUp();
        Remettre();
        auto& v = CanvasVehicule::LiensSelection();
        v.initSectionVehicule = [this](const auto& x) { appels.push_back("InitSectionVehicule " + x->marque); };
        v.couleursCarrosserie = [this](const auto&) { appels.push_back("ChoixCouleur"); };
        v.setBtnImage = [this](const auto&, const auto& texte, int b) {
            appels.push_back("SetBtnImage " + texte + " " + std::to_string(b));
        };
        v.initialisationProtocoleVolant = [this] { appels.push_back("InitialisationProtocoleVolant"); };
        // The page may announce a change without a new active row, so a line is added only when
        // the row differs from the last one seen. The assignment inside the call updates that
        // memory while building the text.
        v.changement = [this] {
            if (CanvasVehicule::LigneActive() != dernierActif)
                appels.push_back("Surbrillance " + std::to_string(dernierActif = CanvasVehicule::LigneActive()));
        };
        auto& o = CanvasOutils::LiensSelection();
        o.initSectionOutil = [this](const auto& x) { appels.push_back("InitSectionOutil " + x->nom); };
        o.setBtnImage = [this](const auto&, const auto& texte, int b) {
            appels.push_back("SetBtnImage " + texte + " " + std::to_string(b));
        };
        o.changement = [this] {
            if (CanvasOutils::LigneActive() != dernierActif)
                appels.push_back("Surbrillance " + std::to_string(dernierActif = CanvasOutils::LigneActive()));
        };
        o.desactiveSection = [this] { appels.push_back("DesactiveSection"); };
        o.initSections = [this] { appels.push_back("InitSections"); };
    }
    void TearDown() override
    {
        Remettre();
        TestAvecSauvegardes::TearDown();
    }
    // The start-up code is reset too, since its conversion runs once per start and each test needs
    // its own start.
    static void Remettre()
    {
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        DemarrageVehicules::Reinitialiser();
    }
    static Vehicule UnVehicule(const std::string& marque, int index)
    {
        Vehicule v;
        v.marque = marque;
        v.indexVehicule = index;
        return v;
    }

    std::vector<std::string> appels;
    // The last active row seen, shared by both pages; -1 means none yet.
    int dernierActif = -1;
};

TEST_F(SelectionEtDemarrage, SelectionnerUnVehiculeEtUnOutil)
{
    auto v = std::make_shared<Vehicule>(UnVehicule("Claas", 3));
    CanvasVehicule::VehiculeSelect(v);
    EXPECT_EQ(CanvasVehicule::VehiculeActif(), v);
    // The exact order is checked. The highlighted row is 3, the vehicle's own index, although no
    // list was loaded.
    EXPECT_EQ(appels, (std::vector<std::string>{"InitSectionVehicule Claas", "ChoixCouleur", "SetBtnImage Claas 1",
                                                "Surbrillance 3", "InitialisationProtocoleVolant"}));
    // Selecting must also write the copy from which the next start finds the vehicle again.
    auto copie = SauvegardesBinaireGenerique::ChargerObjet<Vehicule>("Vehicules", "VehiculesParam");
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->marque, "Claas");

    appels.clear();
    // The memory is shared by both pages, so it is cleared to keep the implement's highlight
    // independent of the vehicle's row.
    dernierActif = -1;
    auto o = std::make_shared<Outil>();
    o->nom = "Pulvé 24 m";
    o->indexOutil = 2;
    o->largeur = 24;
    CanvasOutils::OutilSelect(o);
    EXPECT_EQ(CanvasOutils::OutilActif(), o);
    // A whole width is written without decimals: 24 gives 24 mètres, on button 2.
    EXPECT_EQ(appels, (std::vector<std::string>{"InitSectionOutil Pulvé 24 m", "SetBtnImage 24 mètres 2", "Surbrillance 2",
                                                "DesactiveSection", "InitSections"}));
    EXPECT_TRUE(fs::is_regular_file(Racine() / "Outils/OutilsParam_Outil.bin"));
}

// The saved copy only designates a list record by its index; the list record is what becomes
// active.
TEST_F(SelectionEtDemarrage, RestaurerLeDernierVehiculeParSonIndex)
{
    struct Cas
    {
        const char* nom;
        bool copie;
        int indexCopie;
        int tailleListe;
        const char* attendu; // none: nothing restored
    };
    // With two records the valid indexes are 0 and 1, so index 2 is the first one outside. The
    // copy must be ignored there, as it must when its index is negative or the list is missing.
    const Cas cas[] = {{"sans copie", false, 0, 2, nullptr},
                       {"liste vide", true, 0, 0, nullptr},
                       {"index hors liste", true, 2, 2, nullptr},
                       {"index négatif", true, -1, 2, nullptr},
                       {"index valide", true, 1, 2, "Liste 1"}};
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        // The folder is emptied for each case, or the copy saved by the previous one would be
        // restored again.
        fs::remove_all(Racine() / "Vehicules");
        CanvasVehicule::vehiculeActif.reset();
        std::vector<Vehicule> liste;
        for (int i = 0; i < c.tailleListe; ++i)
            liste.push_back(UnVehicule("Liste " + std::to_string(i), i));
        if (c.tailleListe > 0)
            SauvegardesBinaireGenerique::SauvegardeListe(liste, "Vehicules", "Vehicules");
        if (c.copie)
            SauvegardesBinaireGenerique::SauvegardeObjet(UnVehicule("Copie", c.indexCopie), "Vehicules",
                                                         "VehiculesParam", true);
        CanvasVehicule::InitDernierVehicule();
        if (!c.attendu)
            EXPECT_EQ(CanvasVehicule::VehiculeActif(), nullptr);
        else
        {
            ASSERT_NE(CanvasVehicule::VehiculeActif(), nullptr);
            // The copy is named Copie and the record Liste 1, so the name proves which of the two
            // became active.
            EXPECT_EQ(CanvasVehicule::VehiculeActif()->marque, c.attendu);
        }
    }
}

// Start-up: in the first frame the old JSON lists become list files; the restore (run by the
// start menu at the frame's end) then selects the implement and the vehicle from them.
TEST_F(SelectionEtDemarrage, PremiereFrameConvertitPuisRestaure)
{
    // The first record carries index 7 and the second has none, to show that the conversion
    // numbers them by position. The fields left out of the second one must take their default
    // values.
    EcrireFichier(Racine() / "Vehicules/Vehicules.json",
                  R"({"Items":[{"marque":"Fendt","modele":"724","empattement":2.78,"indexVehicule":7},)"
                  R"({"marque":"Deere","testDesengagement":20}]})");
    EcrireFichier(Racine() / "Outils/Outils.json",
                  R"({"Items":[{"nom":"Semoir","nbSection":2,"sections":[{"largeurSection":3.0},{"largeurSection":3.0}]}]})");
    // A JSON file in a subfolder, under another name, must disappear along with the converted
    // lists.
    EcrireFichier(Racine() / "Outils/Vieux/autre.json", "{}");
    // The copy designates position 1, which is Deere once the list is converted. No list file
    // exists before that, so the conversion has to run first.
    SauvegardesBinaireGenerique::SauvegardeObjet(UnVehicule("Copie", 1), "Vehicules", "VehiculesParam", true);
    Outil copieOutil;
    copieOutil.indexOutil = 0;
    SauvegardesBinaireGenerique::SauvegardeObjet(copieOutil, "Outils", "OutilsParam", true);

    // This only schedules the work: the JSON file is still there until a frame runs.
    DemarrageVehicules::ProgrammerPremiereFrame();
    EXPECT_TRUE(fs::exists(Racine() / "Vehicules/Vehicules.json"));
    Frames(1);

    EXPECT_FALSE(fs::exists(Racine() / "Vehicules/Vehicules.json"));
    EXPECT_FALSE(fs::exists(Racine() / "Outils/Outils.json"));
    EXPECT_FALSE(fs::exists(Racine() / "Outils/Vieux/autre.json"));
    const auto vehicules = SauvegardesBinaireGenerique::ChargerListe<Vehicule>("Vehicules", "Vehicules");
    ASSERT_EQ(vehicules.size(), 2u);
    EXPECT_EQ(vehicules[0].modele, "724");
    // Exact equality holds only as long as the number stays a double from the JSON through the
    // list file; a detour through float would change it.
    EXPECT_EQ(vehicules[0].empattement, 2.78);
    // The stored 7 is replaced by the position, since the restore looks records up by index.
    EXPECT_EQ(vehicules[0].indexVehicule, 0);
    EXPECT_EQ(vehicules[1].testDesengagement, 20);
    // A wheelbase missing from the JSON reads as -1.0, not as zero.
    EXPECT_EQ(vehicules[1].empattement, -1.0);
    // The conversion alone selects nothing.
    EXPECT_EQ(CanvasOutils::OutilActif(), nullptr);
    EXPECT_EQ(CanvasVehicule::VehiculeActif(), nullptr);

    DemarrageVehicules::RestaurerDernierOutilEtVehicule();
    ASSERT_NE(CanvasOutils::OutilActif(), nullptr);
    ASSERT_EQ(CanvasOutils::OutilActif()->sections.size(), 2u);
    EXPECT_EQ(CanvasOutils::OutilActif()->sections[1].largeurSection, 3.0);
    ASSERT_NE(CanvasVehicule::VehiculeActif(), nullptr);
    EXPECT_EQ(CanvasVehicule::VehiculeActif()->marque, "Deere");
    ASSERT_GE(appels.size(), 2u);
    // The implement is restored before the vehicle, so its hook is the first one recorded.
    EXPECT_EQ(appels.front(), "InitSectionOutil Semoir");

    // Once per start: later frames do nothing more.
    appels.clear();
    Frames(3);
    EXPECT_TRUE(appels.empty());
}

// The scene's vehicle node binds to the published pose.
TEST_F(SelectionEtDemarrage, LeNoeudDeLaSceneSuitLaPose)
{
    // The order of declaration matters: objects are destroyed in reverse, so the node and the
    // engine go before the pose they are bound to, and the pose before the movement object it
    // refers to.
    DeplacementVehicules deplacement;
    PoseVehiculeScene pose(deplacement);
    QQmlEngine moteur;
    // Set before the object is created, because its bindings look up this name as soon as they are
    // evaluated.
    moteur.rootContext()->setContextProperty("poseVehicule", &pose);
    QQmlComponent composant(&moteur);
    composant.setData("import QtQml\nQtObject { property real xEst: poseVehicule.xEst;"
                      " property real zNord: poseVehicule.zNord; property real cap: poseVehicule.cap }",
                      QUrl());
    std::unique_ptr<QObject> noeud(composant.create());
    ASSERT_TRUE(noeud) << composant.errorString().toStdString();

    // The third component is the north value and the second is not used by the node. These numbers
    // have exact binary forms, so comparing with equality works even after passing through float.
    deplacement.gamePosition = Vector3d(12.25, 0.0, -40.5);
    Localisation::Cap(271.5);
    deplacement.Deplacement();
    EXPECT_EQ(noeud->property("xEst").toDouble(), 12.25);
    EXPECT_EQ(noeud->property("zNord").toDouble(), -40.5);
    EXPECT_EQ(noeud->property("cap").toDouble(), 271.5);

    // Setting a pose directly must reach the node at once, without another call to Deplacement.
    deplacement.DefinirPose({1.0f, 0.0f, 2.0f, 45.0f});
    EXPECT_EQ(noeud->property("zNord").toDouble(), 2.0);
    EXPECT_EQ(noeud->property("cap").toDouble(), 45.0);
    // The heading is static state, so it is reset for the tests that follow.
    Localisation::Reinitialiser();
}

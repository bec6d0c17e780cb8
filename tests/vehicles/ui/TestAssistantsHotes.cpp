#include "AssistantsVehiculesEtOutils.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Outil.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestSauvegardes.h"
#include "Vehicule.h"

#include <gtest/gtest.h>

#include <filesystem>

// The hosts over real list files: the wizards edit copies, closing gives the scene back to the
// active pair, and a list file that cannot be written keeps the wizard open.
class AssistantsHotes : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        Outil o;
        o.nom = "Herse";
        o.marque = "Herse";
        o.largeur = 6.0;
        o.protocoleCoupureAuto = "Aucun";
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{o}, Outil::Dossier, Outil::NomListe);
        CanvasOutils::outilActif = std::make_shared<Outil>(o);
        CanvasAjoutOutils::Apercu().initSectionOutil = [this](const std::shared_ptr<Outil>& outil) { lie = outil; };
        CanvasAjoutOutils::Apercu().rebrancherActif = [this] { lie = CanvasOutils::outilActif; };
        CanvasVehicule::LiensSelection().couleursCarrosserie = [this](const CanvasVehicule::Couleurs3&) { ++couleurs; };
    }
    void TearDown() override
    {
        CanvasAjoutVehicule::Assistant().Annuler();
        CanvasAjoutOutils::Assistant().Annuler();
        CanvasAjoutOutils::Apercu() = {};
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        TestSauvegardes::TearDown();
    }

    std::shared_ptr<Outil> lie;
    int couleurs = 0;
};

TEST_F(AssistantsHotes, LOutilModifieEstUneCopieJusquALaSauvegarde)
{
    auto& a = CanvasAjoutOutils::Assistant();
    const auto actif = CanvasOutils::outilActif;
    actif->Modifier(true);
    CanvasAjoutOutils::Ouvrir(actif, 7);
    // The preview shows the record being edited, not the active one.
    ASSERT_NE(lie, nullptr);
    EXPECT_NE(lie, actif);
    a.ChampTermine(0, "1");
    a.BoutonCote(2);
    EXPECT_DOUBLE_EQ(actif->distOutilCentreVehicule, -1.0);
    a.Precedent();
    a.ChampTermine(0, "8");
    a.Annuler();
    // Nothing reached the active implement, and the section display is back on it.
    EXPECT_DOUBLE_EQ(actif->largeur, 6.0);
    EXPECT_EQ(lie, actif);

    CanvasAjoutOutils::Ouvrir(actif, 6);
    a.ChampTermine(0, "8");
    a.Valider();
    EXPECT_FALSE(a.Ouvert());
    // Saved: the list and the active object follow, the active copy is not written.
    EXPECT_DOUBLE_EQ(SauvegardesBinaireGenerique::ChargerListe<Outil>(Outil::Dossier, Outil::NomListe)[0].largeur, 8.0);
    EXPECT_DOUBLE_EQ(actif->largeur, 8.0);
    EXPECT_EQ(actif->nom, "Herse en 8 mètres");
    EXPECT_EQ(CanvasOutils::outilActif, actif);
    EXPECT_FALSE(std::filesystem::exists(Racine() / "Outils" / "OutilsParam_Outil.bin"));
}

TEST_F(AssistantsHotes, UneListeIllisibleGardeLAssistantOuvert)
{
    // The list folder is a file: the append fails, is logged, and the wizard stays.
    std::filesystem::create_directories(Racine());
    std::ofstream(Racine() / "Vehicules") << "pas un dossier";
    auto& a = CanvasAjoutVehicule::Assistant();
    CanvasAjoutVehicule::Ouvrir(std::make_shared<Vehicule>(), 10);
    a.Valider();
    EXPECT_TRUE(a.Ouvert());
    EXPECT_EQ(a.CanvasActuel(), 10);
    a.Annuler();
    EXPECT_FALSE(a.Ouvert());
}

TEST_F(AssistantsHotes, FermerRendLesCouleursAuVehiculeActif)
{
    auto actif = std::make_shared<Vehicule>();
    actif->indexTypeVehiculeImg = 3;
    CanvasVehicule::vehiculeActif = actif;
    auto autre = std::make_shared<Vehicule>();
    autre->typeVehicule = "Tracteur";
    autre->Modifier(true);
    auto& a = CanvasAjoutVehicule::Assistant();
    CanvasAjoutVehicule::Ouvrir(autre, 1);
    a.Choisir(5);
    const int avant = couleurs;
    EXPECT_EQ(autre->indexTypeVehiculeImg, -1); // the opener's record is untouched
    a.Precedent();
    a.Precedent();
    EXPECT_FALSE(a.Ouvert());
    EXPECT_EQ(couleurs, avant + 1);
}

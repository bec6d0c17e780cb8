// Closing the field without a task and answering yes erased the painting on screen only: its
// live coverage files stayed, and the coverage came back at the next start. Now both files go.
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "ChaineTerminal.h"
#include "Champ.h"
#include "ComposantsCouverture.h"
#include "FichiersCouverture.h"
#include "LiensCoque.h"
#include "LiensCoqueTerminal.h"
#include "Peinture.h"
#include "TestSauvegardes.h"
#include "Voisins.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace
{
class FermerChamp : public TestSauvegardes
{
protected:
    void TearDown() override
    {
        DebrancherCoque();
        chaine_.reset();
        Coque::Reinitialiser();
        CanvasChamps::Reinitialiser();
        TestSauvegardes::TearDown();
    }
    // Every object as at a start, then the last field opened again.
    void Redemarrer()
    {
        DebrancherCoque();
        chaine_.reset();
        CanvasChamps::Reinitialiser();
        chaine_ = std::make_unique<ChaineTerminal>();
        BrancherCoque(*chaine_);
        CanvasChamps::ChargerDernierChamp("Parcelle");
    }
    std::unique_ptr<ChaineTerminal> chaine_;
};
} // namespace

TEST_F(FermerChamp, SansTacheLaCouvertureNeRevientPas)
{
    auto champ = std::make_shared<Champ>();
    champ->nom = "Parcelle";
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
    chaine_ = std::make_unique<ChaineTerminal>();
    BrancherCoque(*chaine_);
    CanvasChamps::ValiderChamp(champ, true);

    // Some live coverage, as painting leaves it.
    const std::string dossier = Voisins::DossierTachesActif();
    ASSERT_FALSE(dossier.empty());
    FichiersCouverture::AjouterAuJournal(dossier, Peinture::NomJournal, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {0, 1, 2});
    Redemarrer();
    ASSERT_FALSE(chaine_->couverture.peinture.ListeMeshs().empty()) << "unsaved coverage survives a restart";

    // The start menu's close without a task, answered yes.
    ASSERT_TRUE(Coque::Liens().suppressionPeintureDefinitive);
    Coque::Liens().suppressionPeintureDefinitive();
    EXPECT_TRUE(chaine_->couverture.peinture.ListeMeshs().empty() ||
                chaine_->couverture.peinture.ListeMeshs().front().sommets.empty());
    for (const auto& e : fs::directory_iterator(dossier))
        EXPECT_EQ(e.path().filename().string().find(Peinture::NomJournal), std::string::npos) << e.path();

    Redemarrer();
    for (const auto& mesh : chaine_->couverture.peinture.ListeMeshs())
        EXPECT_TRUE(mesh.sommets.empty());
}

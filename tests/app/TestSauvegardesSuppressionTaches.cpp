// The left menu's save/delete dialog on the task half, with the real lines page, task page and
// painting as the terminal joins them: the task overwritten with the painted coverage, nothing
// asked without coverage, the coverage erased with its live files; and the lines container
// closed together with the boundaries and tasks pages.
#include "ArborescenceChamp.h"
#include "BranchementChamps.h"
#include "BranchementLignes.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "ChaineTerminal.h"
#include "Champ.h"
#include "FichiersCouverture.h"
#include "LiensCoque.h"
#include "LiensPagesChamps.h"
#include "ModeleLignes.h"
#include "Peinture.h"
#include "Tache.h"
#include "TestSauvegardes.h"
#include "Voisins.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace
{
class SauvegardesSuppressionTaches : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Remettre();
        chaine_ = std::make_unique<ChaineTerminal>();
        modele_ = std::make_unique<ModeleLignes>();
        BrancherLignes();
        BranchementChamps::Brancher(chaine_->pagesChamps);
        BrancherLignesEtChamps(chaine_->pagesChamps, chaine_->couverture.peinture);
        // The driver answers yes to every question.
        LiensPagesChamps::question = [this](const std::string&, const std::string&) -> LiensPagesChamps::Reponse {
            ++questions_;
            return [] { return 1; };
        };

        auto champ = std::make_shared<Champ>();
        champ->nom = "Parcelle";
        ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
        CanvasChamps::ValiderChamp(champ, true);
        ASSERT_TRUE(Taches().AjoutNouveauTravail("Semis"));
        Taches().OnValiderClick(); // the new task activated
        Frames(5);
        ASSERT_TRUE(CanvasGestionTaches::TacheActif());
        questions_ = 0;
    }
    void TearDown() override
    {
        DebrancherLignesEtChamps(chaine_->pagesChamps);
        BranchementChamps::Debrancher();
        DebrancherLignes();
        modele_.reset();
        chaine_.reset();
        Remettre();
        TestSauvegardes::TearDown();
    }
    static void Remettre()
    {
        Coque::Reinitialiser();
        LiensPagesChamps::Reinitialiser();
        CanvasChamps::Reinitialiser();
        CanvasLimites::Reinitialiser();
        CanvasGestionTaches::Reinitialiser();
        CanvasLignes::Reinitialiser();
    }

    LogiqueCanvasGestionTaches& Taches() { return chaine_->pagesChamps.taches; }
    SauvegardesSuppression& Dialogue() { return modele_->Page().sauvegardesSuppression; }
    Peinture& Peint() { return chaine_->couverture.peinture; }

    // Right entry 3, its slot shown by the shell.
    void OuvrirLignes()
    {
        Coque::Liens().menuDroit3();
        modele_->Page().onglets.ActiverDessin();
        ASSERT_FALSE(modele_->Page().onglets.ongletActif.empty());
    }
    bool LignesOuvertes() { return modele_->Page().onglets.visible || !modele_->Page().onglets.ongletActif.empty(); }

    // One painted triangle, as painting leaves it, journalled in the live files too.
    void Peindre()
    {
        Maillage m;
        m.sommets = {{0, 0.01f, 0}, {4, 0.01f, 0}, {4, 0.01f, 10}};
        m.indices = {0, 1, 2};
        Peint().ListeMeshs().push_back(m);
        FichiersCouverture::AjouterAuJournal(Voisins::DossierTachesActif(), Peinture::NomJournal,
                                             {{0, 0, 0}, {4, 0, 0}, {4, 0, 10}}, {0, 1, 2});
    }
    // The dialog as the left menu opens it, the tasks switch on, then validated.
    void ValiderTaches(const std::function<void()>& menu)
    {
        ASSERT_TRUE(menu);
        menu();
        ASSERT_TRUE(Dialogue().visible);
        Dialogue().interrupteurTaches = true;
        Dialogue().Valider();
        Frames(5);
    }
    bool FichierCouvertureSemis() const
    {
        return fs::exists(Racine() / ArborescenceChamp::DossierPeintures("Parcelle", "Semis") / "Semis_Mesh.bin");
    }
    bool FichiersVivants() const
    {
        for (const auto& e : fs::directory_iterator(Voisins::DossierTachesActif()))
            if (e.path().filename().string().find("PeinturesTemp") != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<ChaineTerminal> chaine_;
    std::unique_ptr<ModeleLignes> modele_;
    int questions_ = 0;
};
} // namespace

TEST_F(SauvegardesSuppressionTaches, SauvegarderEcraseLaTacheAvecLaCouvertureEtFermeLesConteneurs)
{
    // No painted coverage: nothing is asked and nothing written.
    ValiderTaches(Coque::Liens().menuGauche2);
    EXPECT_EQ(questions_, 0);
    EXPECT_FALSE(FichierCouvertureSemis());
    EXPECT_FALSE(Dialogue().visible);

    // Coverage painted, the lines and the tasks containers open: the task asks, is overwritten,
    // and both containers close.
    Peindre();
    OuvrirLignes();
    chaine_->pagesChamps.ActiveCanvasTaches();
    ValiderTaches(Coque::Liens().menuGauche2);
    EXPECT_EQ(questions_, 1);
    EXPECT_TRUE(FichierCouvertureSemis());
    ASSERT_TRUE(CanvasGestionTaches::TacheActif());
    EXPECT_EQ(CanvasGestionTaches::TacheActif()->nom, "Semis");
    EXPECT_FALSE(LignesOuvertes());
    EXPECT_FALSE(chaine_->pagesChamps.ConteneurVisible());

    // The boundaries page's back closes the lines container as well.
    OuvrirLignes();
    chaine_->pagesChamps.ActiveCanvasLimites();
    chaine_->pagesChamps.limites.OnClickRetour();
    EXPECT_FALSE(LignesOuvertes());
    EXPECT_FALSE(chaine_->pagesChamps.ConteneurVisible());
}

TEST_F(SauvegardesSuppressionTaches, SupprimerEffaceLaCouvertureEtSesFichiersVivants)
{
    Peindre();
    ASSERT_TRUE(FichiersVivants());
    ValiderTaches(Coque::Liens().menuGauche3);
    for (const auto& m : Peint().ListeMeshs())
        EXPECT_TRUE(m.sommets.empty());
    EXPECT_FALSE(FichiersVivants());
    // Nothing left to save afterwards.
    ValiderTaches(Coque::Liens().menuGauche2);
    EXPECT_EQ(questions_, 0);
}

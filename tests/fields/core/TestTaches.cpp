#include "ArborescenceChamp.h"

#include "FixturePagesChamps.h"
#include "Limite.h"
#include "Tache.h"
#include <cmath>

// Tasks of a field with a 10 ha boundary, painted by a 4 m implement whose sections are lit.
class TachesTest : public FixturePagesChamps
{
protected:
    void SetUp() override
    {
        FixturePagesChamps::SetUp();
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        c_.Demarrer();
        Frames(1, 0.1);
        ComposantsCouverture::Principal(&c_);
        outil_ = FaireOutil(4, 1.0);
        Choisir(c_, FaireVehicule(), outil_);
        auto champ = std::make_shared<Champ>();
        champ->nom = "Ble";
        SauvegardesBinaireGenerique::SauvegardeObjet(*champ, "Champs/Ble", "Ble", true);
        CanvasChamps::champActif = champ;
        pages_ = std::make_unique<PagesChamps>();
        Limite l;
        const double cote = std::sqrt(100000.0);
        l.points = {{0, 0.3, 0}, {0, 0.3, cote}, {cote, 0.3, cote}, {cote, 0.3, 0}, {0, 0.3, 0}};
        l.surface = 10.0;
        SauvegardesBinaireGenerique::SauvegardeObjet(l, ArborescenceChamp::DossierLimite("Ble"), "Limite_du_Champ",
                                                     true);
        pages_->limites.PageAffichee();
        ASSERT_TRUE(pages_->limites.CreeImageChamp(l));
    }
    void TearDown() override
    {
        pages_.reset();
        ComposantsCouverture::Principal(nullptr);
        FixturePagesChamps::TearDown();
    }
    // Paints a strip north from z0 over `longueur` m.
    void Peindre(double z0, double longueur)
    {
        for (int i = 0; i < 4; ++i)
            c_.controleDeSections.AllumerSection(i, 0);
        for (double z = z0; z <= z0 + longueur; z += 0.5)
        {
            c_.controleDeSections.GetPositionDesSections()->CalculPositionAttelageEtOutil(50, z, 0, 10);
            c_.peinture.AjoutPointsListes();
        }
    }
    static std::vector<Vector3> Sommets(const std::vector<MeshCouverture>& meshes)
    {
        std::vector<Vector3> s;
        for (const auto& m : meshes)
            s.insert(s.end(), m.sommets.begin(), m.sommets.end());
        return s;
    }
    std::string Taches() const { return "Champs/Ble/Taches/"; }

    ComposantsCouverture c_;
    std::shared_ptr<Outil> outil_;
    std::unique_ptr<PagesChamps> pages_;
};

TEST_F(TachesTest, CreationPuisReouvertureIdentique)
{
    auto& t = pages_->taches;
    auto& dialogue = pages_->ajoutTache;
    Peindre(10, 60);
    const auto avant = Sommets(c_.peinture.ListeMeshs());
    ASSERT_FALSE(avant.empty());

    t.PageAffichee();
    t.OnNouveauTravailClick();
    ASSERT_TRUE(dialogue.Visible());
    EXPECT_FALSE(dialogue.Modifier());
    dialogue.InputFieldNom("Semis");
    ASSERT_TRUE(dialogue.OnValider());
    EXPECT_FALSE(dialogue.Visible());
    EXPECT_TRUE(Existe(Taches() + "Semis/Semis_Tache.bin"));
    EXPECT_TRUE(Existe(Taches() + "Semis/Peintures/Semis_Mesh.bin"));
    EXPECT_TRUE(Existe(Taches() + "Semis/Peintures/img_Semis.png"));
    ASSERT_TRUE(t.TacheSelect());
    EXPECT_FALSE(CanvasGestionTaches::TacheActif()); // selected, not yet active
    EXPECT_EQ(t.TacheSelect()->dateDebutTravail, "07/04/2026\r\n09:05");
    EXPECT_GT(t.TacheSelect()->surface, 0.0);
    ASSERT_EQ(t.Lignes().size(), 1u);
    EXPECT_TRUE(t.Lignes()[0].surbrillance);

    // The same name again is refused and nothing is replaced.
    alertes.clear();
    t.OnNouveauTravailClick();
    dialogue.InputFieldNom("Semis");
    EXPECT_FALSE(dialogue.OnValider());
    EXPECT_EQ(alertes, (std::vector<std::string>{"Une tâche du même nom existe déjà."}));

    // Activating it reloads its coverage vertex for vertex.
    c_.peinture.SuppressionPeinture(false);
    t.OnValiderClick();
    ASSERT_TRUE(CanvasGestionTaches::TacheActif());
    EXPECT_EQ(CanvasGestionTaches::TacheActif()->nom, "Semis");
    EXPECT_TRUE(Existe(Taches() + "TacheParam_Tache.bin"));
    const auto apres = Sommets(c_.peinture.ListeMeshs());
    ASSERT_EQ(apres.size(), avant.size());
    for (std::size_t i = 0; i < avant.size(); ++i)
        ASSERT_TRUE(apres[i].x == avant[i].x && apres[i].y == avant[i].y && apres[i].z == avant[i].z) << i;

    // Opening the field again restores the active task from its copy.
    CanvasGestionTaches::Reinitialiser();
    auto relu = std::make_shared<Champ>(*CanvasChamps::champActif);
    CanvasChamps::ValiderChamp(relu);
    ASSERT_TRUE(CanvasGestionTaches::TacheActif());
    EXPECT_EQ(CanvasGestionTaches::TacheActif()->nom, "Semis");
}

TEST_F(TachesTest, PourcentageRenommageEcrasementSuppression)
{
    auto& t = pages_->taches;
    auto& dialogue = pages_->ajoutTache;
    Peindre(10, 30);
    ASSERT_TRUE(t.AjoutNouveauTravail("A"));
    t.OnValiderClick();

    auto quart = std::make_shared<Tache>();
    quart->nom = "Quart";
    quart->surface = 2.5;
    t.AfficherInfoLimite(CanvasChamps::champActif, quart);
    EXPECT_EQ(t.TextPourcentageTravail(), "25%");
    EXPECT_EQ(t.TextSurfaceTotalTache(), "10 Ha");
    EXPECT_EQ(t.TextTempsTotalTache(), "0");

    // Renaming the active task: folder, record, mesh and thumbnail, and its copy.
    t.PageAffichee();
    t.OnClickModifierTache();
    ASSERT_TRUE(dialogue.Modifier());
    EXPECT_EQ(dialogue.InputFieldNom(), "A");
    dialogue.InputFieldNom("B");
    ASSERT_TRUE(dialogue.OnValider());
    EXPECT_FALSE(Existe(Taches() + "A"));
    EXPECT_TRUE(Existe(Taches() + "B/B_Tache.bin"));
    EXPECT_FALSE(Existe(Taches() + "B/A_Tache.bin"));
    EXPECT_TRUE(Existe(Taches() + "B/Peintures/B_Mesh.bin"));
    EXPECT_TRUE(Existe(Taches() + "B/Peintures/img_B.png"));
    EXPECT_EQ(CanvasGestionTaches::TacheActif()->nom, "B");
    auto copie = SauvegardesBinaireGenerique::ChargerObjet<Tache>(Taches() + "", "TacheParam");
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->nom, "B");

    // Overwriting it with no coverage removes its old mesh.
    c_.peinture.SuppressionPeinture(false);
    reponses = {1};
    t.OnEcraserTravail(false);
    Frames(2);
    EXPECT_EQ(questions.back(), "Voulez vous ecraser le travail en cours dans le travail  << B >> ?");
    EXPECT_FALSE(Existe(Taches() + "B/Peintures/B_Mesh.bin"));
    auto b = SauvegardesBinaireGenerique::ChargerObjet<Tache>(Taches() + "B", "B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->surface, 0.0);

    // A no opens the dialog for a new task.
    reponses = {-1};
    t.OnEcraserTravail(false);
    Frames(2);
    EXPECT_TRUE(dialogue.Visible());
    EXPECT_FALSE(dialogue.Modifier());

    // Deleting the active task closes it and drops its copy.
    t.PageAffichee();
    reponses = {1};
    t.OnClickSupprimer();
    Frames(2);
    EXPECT_EQ(questions.back(), "Voulez vous vraiment supprimer la tâche << B >> ?");
    EXPECT_FALSE(Existe(Taches() + "B"));
    EXPECT_FALSE(Existe(Taches() + "TacheParam_Tache.bin"));
    EXPECT_FALSE(CanvasGestionTaches::TacheActif());
    EXPECT_TRUE(t.ModeSuppr());
    EXPECT_TRUE(t.Lignes().empty());
}

// Renaming a task to the name it has is no clash with another task: accepted, no alert, and its
// record, coverage and thumbnail stay; another task's name is still refused.
TEST_F(TachesTest, RenommageSousSonPropreNomAccepte)
{
    auto& t = pages_->taches;
    auto& dialogue = pages_->ajoutTache;
    Peindre(10, 30);
    ASSERT_TRUE(t.AjoutNouveauTravail("Autre"));
    ASSERT_TRUE(t.AjoutNouveauTravail("Semis"));
    const auto mesh = Racine() / (Taches() + "Semis/Peintures/Semis_Mesh.bin");
    const auto octets = std::filesystem::file_size(mesh);

    alertes.clear();
    ASSERT_TRUE(t.TacheSelect()); // the new task's row is highlighted
    t.OnClickModifierTache();
    ASSERT_TRUE(dialogue.Modifier());
    ASSERT_EQ(dialogue.InputFieldNom(), "Semis");
    EXPECT_TRUE(dialogue.OnValider());
    EXPECT_TRUE(alertes.empty()) << alertes.front();
    EXPECT_FALSE(dialogue.Visible());
    EXPECT_TRUE(Existe(Taches() + "Semis/Semis_Tache.bin"));
    EXPECT_TRUE(Existe(Taches() + "Semis/Peintures/img_Semis.png"));
    ASSERT_TRUE(Existe(Taches() + "Semis/Peintures/Semis_Mesh.bin"));
    EXPECT_EQ(std::filesystem::file_size(mesh), octets);

    t.OnClickModifierTache();
    dialogue.InputFieldNom("Autre");
    EXPECT_FALSE(dialogue.OnValider());
    EXPECT_EQ(alertes, (std::vector<std::string>{"Une tâche du même nom existe déjà."}));
    EXPECT_TRUE(Existe(Taches() + "Semis/Semis_Tache.bin"));
    EXPECT_TRUE(Existe(Taches() + "Autre/Autre_Tache.bin"));
}

TEST_F(TachesTest, SansLimitePasDePourcentageNiVignette)
{
    std::filesystem::remove_all(Racine() / "Champs/Ble/Limites");
    auto& t = pages_->taches;
    Peindre(10, 20);
    ASSERT_TRUE(t.AjoutNouveauTravail("Seul"));
    EXPECT_FALSE(Existe(Taches() + "Seul/Peintures/img_Seul.png"));
    EXPECT_TRUE(t.TextPourcentageTravail().empty());
    EXPECT_TRUE(t.ImageChamp().empty()); // the default picture
    alertes.clear();
    EXPECT_FALSE(t.AjoutNouveauTravail(".."));
    EXPECT_EQ(alertes, (std::vector<std::string>{"Le nom du nouveau travail n'est pas valide."}));
}

// A record whose name is not its folder's (or not a plain name at all): deleting its row
// removes that row's folder only, never the whole tasks folder.
TEST_F(TachesTest, SuppressionParLeDossierDeLaLigne)
{
    auto& t = pages_->taches;
    ASSERT_TRUE(t.AjoutNouveauTravail("Garde"));
    Tache vide;
    SauvegardesBinaireGenerique::SauvegardeObjet(vide, Taches() + "Vide", "Vide", true);
    t.PageAffichee();
    ASSERT_EQ(t.Lignes().size(), 2u);
    t.Appuyer(1);
    ASSERT_EQ(t.Lignes()[1].dossier, "Vide");
    reponses = {1};
    t.OnClickSupprimer();
    Frames(2);
    EXPECT_FALSE(Existe(Taches() + "Vide"));
    EXPECT_TRUE(Existe(Taches() + "Garde/Garde_Tache.bin"));
    ASSERT_EQ(t.Lignes().size(), 1u);
}

// Leaving a field closes its task on screen only: its live coverage files stay, so its unsaved
// coverage comes back when it is opened again.
TEST_F(TachesTest, ChangerDeChampFermeLaTacheSansPerdreLaCouverture)
{
    auto& t = pages_->taches;
    ASSERT_TRUE(t.AjoutNouveauTravail("Semis"));
    t.OnValiderClick();
    Peindre(10, 40);
    c_.peinture.NouvelleListe();
    c_.peinture.ViderJournal(); // the journal's writer thread has caught up
    const auto ble = std::filesystem::path(Voisins::DossierTachesActif());
    std::vector<std::filesystem::path> live;
    for (const auto& e : std::filesystem::directory_iterator(ble))
        if (e.is_regular_file() && e.path().filename().string().find("Peintures") != std::string::npos)
            live.push_back(e.path());
    ASSERT_FALSE(live.empty());

    auto orge = std::make_shared<Champ>();
    orge->nom = "Orge";
    SauvegardesBinaireGenerique::SauvegardeObjet(*orge, "Champs/Orge", "Orge", true);
    CanvasChamps::ValiderChamp(orge, true);
    EXPECT_FALSE(CanvasGestionTaches::TacheActif());
    EXPECT_TRUE(Sommets(c_.peinture.ListeMeshs()).empty());
    for (const auto& f : live)
        EXPECT_TRUE(std::filesystem::exists(f)) << f;

    auto retour = std::make_shared<Champ>();
    retour->nom = "Ble";
    CanvasChamps::ValiderChamp(retour, true);
    ASSERT_TRUE(CanvasGestionTaches::TacheActif());
    EXPECT_EQ(CanvasGestionTaches::TacheActif()->nom, "Semis");
    EXPECT_FALSE(Sommets(c_.peinture.ListeMeshs()).empty());
}

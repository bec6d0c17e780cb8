#include "AutoGuidage.h"
#include "DisqueSimule.h"
#include "FichiersCouverture.h"
#include "FixtureCouverture.h"
#include "Log.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

// Bytes allocated by each thread, to see what a rollover costs the fix that makes it.
namespace
{
thread_local std::size_t octetsAllouesCeFil = 0;
}
void* operator new(std::size_t n)
{
    octetsAllouesCeFil += n;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace
{
class Painting : public FixtureCouverture
{
protected:
    void SetUp() override
    {
        FixtureCouverture::SetUp();
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        c_.Demarrer();
        Frames(1, 0.1); // the painting takes the section array at the end of the first frame
        outil_ = FaireOutil(4, 1.0);
        Choisir(c_, FaireVehicule(), outil_);
    }
    std::vector<Sections>& S() { return *c_.controleDeSections.GetSections(); }
    void Allumer(std::initializer_list<int> lit)
    {
        for (int i : lit)
            c_.controleDeSections.AllumerSection(i, 0);
    }
    // Places the implement at (0, z) heading north and takes one pair.
    static void Paire(ComposantsCouverture& c, double z)
    {
        c.controleDeSections.GetPositionDesSections()->CalculPositionAttelageEtOutil(0, z, 0, 10);
        c.peinture.AjoutPointsListes();
    }
    void Paire(double z) { Paire(c_, z); }
    // n more pairs `pas` metres apart; returns where the last one was taken.
    static double Paires(ComposantsCouverture& c, double z, int n, double pas = 1.0)
    {
        for (int k = 0; k < n; ++k)
            Paire(c, z += pas);
        return z;
    }
    // Every section on, over nothing painted.
    static void PleineLargeur(ComposantsCouverture& c)
    {
        for (int i : {0, 1, 2, 3})
            c.controleDeSections.AllumerSection(i, 0);
        c.peinture.SuppressionPeinture();
    }
    // Full width from z = 0 to ten quads short of the 60,000-vertex rollover, then the field
    // opened; returns where the last pair was taken.
    static double PresqueALaBascule(ComposantsCouverture& c)
    {
        PleineLargeur(c);
        Paire(c, 0);
        const double z = Paires(c, 0, 14991);
        ActiverChamp("Parcelle");
        return z;
    }
    // The field's journal holds the whole current mesh, as if it had been active all along.
    static void JournalDuMaillageCourant(ComposantsCouverture& c)
    {
        const MeshCouverture courant = c.peinture.ListeMeshs().back();
        FichiersCouverture::AjouterAuJournal(Taches().string(), Peinture::NomJournal, courant.sommets, courant.indices);
    }
    // The coverage a restart finds in the files.
    static std::size_t TrianglesRouverts();
    static std::filesystem::path Taches() { return Voisins::DossierTachesActif(); }
    std::shared_ptr<Outil> outil_;
    ComposantsCouverture c_;
};

std::size_t Triangles(const std::vector<MeshCouverture>& meshes)
{
    std::size_t n = 0;
    for (const auto& m : meshes)
        n += m.indices.size() / 3;
    return n;
}

std::size_t Painting::TrianglesRouverts()
{
    ComposantsCouverture rouverte;
    rouverte.peinture.InitDernierPeinture();
    return Triangles(rouverte.peinture.ListeMeshs());
}

// Every quad has its own four vertices, triangles (b+1, b+2, b) and (b+1, b+3, b+2); a strip of
// 2 points gives nothing, each further pair one quad joining it to the previous pair.
TEST_F(Painting, QuadsEtIndices)
{
    PleineLargeur(c_);
    Paire(0);
    ASSERT_EQ(c_.peinture.ListeDePoints().size(), 2u);
    EXPECT_TRUE(c_.peinture.ListeMeshs().back().indices.empty());
    Paire(5);
    const auto& m = c_.peinture.ListeMeshs().back();
    ASSERT_EQ(m.sommets.size(), 4u);
    EXPECT_EQ(m.indices, (std::vector<int>{1, 2, 0, 1, 3, 2}));
    EXPECT_FLOAT_EQ(m.sommets[0].x, -2.0f);
    EXPECT_FLOAT_EQ(m.sommets[1].x, 2.0f);
    EXPECT_FLOAT_EQ(m.sommets[2].z, 5.0f);
    EXPECT_FLOAT_EQ(m.sommets[0].y, static_cast<float>(Peinture::hauteurPeinture));
    Paire(10);
    ASSERT_EQ(m.sommets.size(), 8u);
    EXPECT_EQ(std::vector<int>(m.indices.begin() + 6, m.indices.end()), (std::vector<int>{5, 6, 4, 5, 7, 6}));
    EXPECT_FLOAT_EQ(m.sommets[4].z, 5.0f);
    EXPECT_FLOAT_EQ(m.sommets[7].z, 10.0f);
    EXPECT_EQ(c_.peinture.Couverture().Nombre(), 4u);
}

// Lit states 1, 1, 0, 1: two bands, sections 0–1 and section 3, each widened at both ends.
TEST_F(Painting, BandesDesSectionsContigues)
{
    c_.peinture.SetOffsetPeinture(0.25);
    Allumer({0, 1, 3});
    Paire(0);
    Paire(4);
    ASSERT_EQ(c_.peinture.ListNumSectionConcecutive(), (std::vector<std::vector<int>>{{0, 1}, {3}}));
    const auto& bandes = c_.peinture.BandesSections();
    ASSERT_EQ(bandes.size(), 2u);
    EXPECT_NEAR(bandes[0][0].x, -2.25, 1e-12);
    EXPECT_NEAR(bandes[0][1].x, 0.25, 1e-12);
    EXPECT_NEAR(bandes[1][0].x, 0.75, 1e-12);
    EXPECT_NEAR(bandes[1][1].x, 2.25, 1e-12);
    // The live quads join the last pairs to the implement.
    c_.controleDeSections.GetPositionDesSections()->CalculPositionAttelageEtOutil(0, 6, 0, 10);
    const auto vivants = c_.peinture.QuadsVivants();
    ASSERT_EQ(vivants.size(), 2u);
    EXPECT_NEAR(vivants[1][2].z, 6.0, 1e-12);
    EXPECT_NEAR(vivants[1][0].z, 4.0, 1e-12);
}

// Switching one section off while all are on closes the full-width band with a pair at the
// current position and starts the run bands there.
TEST_F(Painting, BasculeFermeLaBandeComplete)
{
    PleineLargeur(c_);
    Paire(0);
    Paire(4);
    c_.controleDeSections.GetPositionDesSections()->CalculPositionAttelageEtOutil(0, 7, 0, 10);
    c_.controleDeSections.EteindreSection(3, 0);
    ASSERT_FALSE(c_.peinture.PeintureListe().empty());
    const auto& fermee = c_.peinture.PeintureListe().back();
    EXPECT_NEAR(fermee.back().z, 7.0, 1e-12);
    EXPECT_TRUE(c_.peinture.ListeDePoints().empty());
    ASSERT_EQ(c_.peinture.BandesSections().size(), 1u);
    EXPECT_NEAR(c_.peinture.BandesSections()[0][0].z, 7.0, 1e-12);
    // 0–4 and 4–7 meshed once each: no double quad.
    EXPECT_EQ(Triangles(c_.peinture.ListeMeshs()), 4u);
}

// Past 60,000 vertices a new mesh starts; nothing painted around the rollover is lost, also
// when it coincides with a switch, and the journal only ever holds the current mesh.
TEST_F(Painting, BasculeDeMaillageSansPerte)
{
    const int quads = 15001; // 60,004 vertices: just past the limit
    // The field (and so the journal) only for the last quads, to keep the test quick.
    double z = Paires(c_, PresqueALaBascule(c_), 10);
    ASSERT_EQ(c_.peinture.ListeMeshs().size(), 1u);
    // The next pair arrives together with a switch: it closes the band and starts runs.
    c_.controleDeSections.GetPositionDesSections()->CalculPositionAttelageEtOutil(0, z += 1, 0, 10);
    c_.controleDeSections.EteindreSection(0, 0);
    z = Paires(c_, z, 3);
    const auto& meshes = c_.peinture.ListeMeshs();
    ASSERT_GE(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].sommets.size(), 60004u);
    // Full width: quads + 1 closing quad; then 3 run quads.
    EXPECT_EQ(Triangles(meshes), 2u * (quads + 1 + 3));
    EXPECT_EQ(c_.peinture.Couverture().Nombre(), Triangles(meshes));
    // The list file holds the finished mesh; the journal the current one only.
    c_.peinture.ViderJournal();
    const auto liste = FichiersCouverture::ChargerListe(Taches().string(), Peinture::NomListe);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].indices, meshes[0].indices);
    const auto journal = FichiersCouverture::LireJournal(Taches().string(), Peinture::NomJournal);
    EXPECT_EQ(journal.indices, meshes.back().indices);
    EXPECT_EQ(journal.sommets.size(), meshes.back().sommets.size());

    // Reopened after a restart: the same coverage, once.
    ComposantsCouverture redemarre;
    redemarre.peinture.InitDernierPeinture();
    EXPECT_EQ(Triangles(redemarre.peinture.ListeMeshs()), Triangles(meshes));
    EXPECT_EQ(redemarre.peinture.ListeMeshs()[0].sommets.size(), 60004u);
}

// The mesh list file mirrors the list in memory, empty meshes included: each reopening adds
// an empty current mesh, and a rollover writes all of them, the one just filled too.
TEST_F(Painting, ListeEcriteEntiereAvecLesMaillagesVides)
{
    ActiverChamp("Parcelle");
    PleineLargeur(c_);
    double z = Paires(c_, 0, 5);
    const auto dansLeFichier = [this] {
        return FichiersCouverture::ChargerListe(Taches().string(), Peinture::NomListe).size();
    };
    c_.peinture.InitDernierPeinture(); // journal folded in, a new empty mesh current
    ASSERT_EQ(c_.peinture.ListeMeshs().size(), 2u);
    EXPECT_TRUE(c_.peinture.ListeMeshs().back().sommets.empty());
    EXPECT_EQ(dansLeFichier(), 2u);
    c_.peinture.InitDernierPeinture(); // nothing painted since: one more empty mesh
    ASSERT_EQ(c_.peinture.ListeMeshs().size(), 3u);
    EXPECT_EQ(dansLeFichier(), 3u);

    // Past the vertex limit in the current mesh: the rollover writes every mesh so far.
    c_.peinture.NouvelleListe();
    Paire(z += 1);
    while (c_.peinture.ListeMeshs().size() == 3u)
        Paire(z += 1);
    const auto& meshes = c_.peinture.ListeMeshs();
    ASSERT_EQ(meshes.size(), 4u);
    c_.peinture.ViderJournal(); // the rollover's fold runs on the writer thread
    const auto liste = FichiersCouverture::ChargerListe(Taches().string(), Peinture::NomListe);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_TRUE(liste[1].sommets.empty());
    EXPECT_EQ(liste[2].indices, meshes[2].indices);
    EXPECT_GT(liste[2].sommets.size(), 60000u);
}

// A mesh list that cannot be written at a rollover costs nothing: painting goes on in a new
// mesh, the journal keeps the full one and the new one's chunks after it, a reopening meanwhile
// finds it all once, and the next rollover once the disk is back writes both meshes whole.
TEST_F(Painting, ListeNonEcriteALaBasculeGardeLeJournal)
{
    double z = PresqueALaBascule(c_);
    JournalDuMaillageCourant(c_);
    z = Paires(c_, z, 10); // 60,004 vertices: the next update rolls over
    const auto liste = Taches() / "AnciennePeinturesTemp_Mesh.bin";
    std::filesystem::create_directories(liste); // the list file cannot replace a folder
    z = Paires(c_, z, 2);
    c_.peinture.ViderJournal();
    EXPECT_TRUE(Log::Contient("[Peinture] Liste des maillages non écrite"));
    EXPECT_EQ(c_.peinture.ListeMeshs().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(Taches() / "PeinturesTemp_Mesh.bin"));
    const std::size_t rouverts = TrianglesRouverts();
    EXPECT_EQ(rouverts, Triangles(c_.peinture.ListeMeshs()));
    EXPECT_EQ(rouverts, 2u * 15003);

    std::filesystem::remove(liste);
    while (c_.peinture.ListeMeshs().size() == 2u)
        z = Paires(c_, z, 2);
    c_.peinture.ViderJournal();
    const auto ecrite = FichiersCouverture::ChargerListe(Taches().string(), Peinture::NomListe);
    ASSERT_EQ(ecrite.size(), 2u);
    EXPECT_EQ(ecrite[0].indices, c_.peinture.ListeMeshs()[0].indices);
    EXPECT_EQ(ecrite[1].indices, c_.peinture.ListeMeshs()[1].indices);
    EXPECT_EQ(TrianglesRouverts(), Triangles(c_.peinture.ListeMeshs()));
}

std::string LireOctets(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void EcrireOctets(const std::filesystem::path& p, const std::string& octets)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << octets;
}

MeshCouverture Rectangle(float x0, float z0, float x1, float z1, int premier = 0)
{
    MeshCouverture m;
    m.sommets = {{x0, 0.01f, z0}, {x1, 0.01f, z0}, {x1, 0.01f, z1}, {x0, 0.01f, z1}};
    m.indices = {premier + 0, premier + 1, premier + 2, premier + 0, premier + 2, premier + 3};
    return m;
}

// A power cut before any step of the fold at field opening (list rewritten, journal removed),
// then the field opened again: every mesh once and the area once, whatever the step.
TEST_F(Painting, CoupureDeCourantPendantLePliageALOuverture)
{
    ActiverChamp("Parcelle");
    const std::string taches = Taches().string();
    FichiersCouverture::EcrireListe(taches, Peinture::NomListe, {Rectangle(0, 0, 100, 100)});
    const MeshCouverture a = Rectangle(0, 100, 100, 150), b = Rectangle(0, 150, 100, 200, 4);
    FichiersCouverture::AjouterAuJournal(taches, Peinture::NomJournal, a.sommets, a.indices);
    FichiersCouverture::AjouterAuJournal(taches, Peinture::NomJournal, b.sommets, b.indices);
    std::map<std::string, std::string> depart;
    for (const auto& e : std::filesystem::directory_iterator(Taches()))
        depart[e.path().filename().string()] = LireOctets(e.path());
    Log::Silencieux(true);
    for (int n = 0;; ++n)
    {
        std::filesystem::remove_all(Taches());
        for (const auto& [nom, octets] : depart)
            EcrireOctets(Taches() / nom, octets);
        bool coupe = false;
        {
            DisqueSimule disque;
            disque.CouperAvant(n);
            ComposantsCouverture ouverture;
            ASSERT_NO_THROW(ouverture.peinture.InitDernierPeinture()) << n;
            coupe = disque.Coupe();
        }
        for (int fois = 0; fois < 2; ++fois)
        {
            EXPECT_EQ(TrianglesRouverts(), 6u) << "coupure avant l'étape " << n;
            EXPECT_DOUBLE_EQ(Info::hectare, 2.0) << "coupure avant l'étape " << n;
        }
        if (!coupe)
            break;
    }
    Log::Silencieux(false);
}

// The same at a mesh rollover while painting: the full mesh is reopened once, from the list or
// from the journal, never from both.
TEST_F(Painting, CoupureDeCourantPendantLePliageALaBascule)
{
    Log::Silencieux(true);
    for (int n = 0;; ++n)
    {
        CanvasChamps::champActif.reset();
        std::filesystem::remove_all(dossier_ / "Sauvegardes");
        ComposantsCouverture c;
        c.Demarrer();
        Frames(1, 0.1);
        Choisir(c, FaireVehicule(), outil_);
        double z = PresqueALaBascule(c);
        JournalDuMaillageCourant(c);
        z = Paires(c, z, 10); // 60,004 vertices: the next update rolls over
        c.peinture.ViderJournal();
        bool coupe = false;
        {
            DisqueSimule disque;
            disque.CouperAvant(n);
            Paires(c, z, 2);
            c.peinture.ViderJournal();
            coupe = disque.Coupe();
        }
        const std::size_t t = TrianglesRouverts();
        if (coupe)
        {
            // The full mesh, from the list or from the journal, and what of the new mesh got out.
            EXPECT_TRUE(t == 2u * 15001 || t == 2u * 15002 || t == 2u * 15003) << t << ", coupure avant l'étape " << n;
        }
        else
        {
            EXPECT_EQ(t, 2u * 15003);
            break;
        }
    }
    Log::Silencieux(false);
}

// The rollover fix returns while the disk holds every sync: the fold waits on the writer
// thread behind the chunks, and the list is written once the disk lets it.
TEST_F(Painting, BasculeSansAttendreLeDisque)
{
    double z = PresqueALaBascule(c_);
    JournalDuMaillageCourant(c_);
    z = Paires(c_, z, 10); // 60,004 vertices: the next update rolls over
    c_.peinture.ViderJournal();
    const auto liste = Taches() / "AnciennePeinturesTemp_Mesh.bin";
    ASSERT_FALSE(std::filesystem::exists(liste));

    DisqueSimule disque;
    disque.BloquerSynchronisations();
    // Should the fix wait on the disk, the watch frees it after a while and the test fails.
    std::mutex m;
    std::condition_variable cv;
    bool revenu = false, libereParLaMontre = false;
    std::thread montre([&] {
        std::unique_lock<std::mutex> l(m);
        if (!cv.wait_for(l, std::chrono::seconds(30), [&] { return revenu; }))
        {
            libereParLaMontre = true;
            disque.Liberer();
        }
    });
    z = Paires(c_, z, 2);
    {
        std::lock_guard<std::mutex> g(m);
        revenu = true;
    }
    cv.notify_all();
    montre.join();
    EXPECT_FALSE(libereParLaMontre);
    ASSERT_EQ(c_.peinture.ListeMeshs().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(liste)); // the fold is still behind the held sync

    disque.Liberer();
    c_.peinture.ViderJournal();
    const auto ecrite = FichiersCouverture::ChargerListe(Taches().string(), Peinture::NomListe);
    ASSERT_EQ(ecrite.size(), 1u);
    EXPECT_EQ(ecrite[0].indices, c_.peinture.ListeMeshs()[0].indices);
    EXPECT_EQ(FichiersCouverture::LireJournal(Taches().string(), Peinture::NomJournal).indices,
              c_.peinture.ListeMeshs()[1].indices);
}

// The fix that rolls a full mesh over hands it to the writer without copying it (its 60,000
// vertices are 1 MB with their indices); the writer's list file still holds it exactly, and a
// list replaced right after waits for the writer's copy.
TEST_F(Painting, BasculeSansCopieSurLeFilDuFix)
{
    double z = Paires(c_, PresqueALaBascule(c_), 10); // 60,004 vertices: the next update rolls over
    c_.peinture.ViderJournal();
    ASSERT_EQ(c_.peinture.ListeMeshs().size(), 1u);

    DisqueSimule disque;
    disque.BloquerSynchronisations();
    const std::size_t avant = octetsAllouesCeFil;
    Paire(z += 1);
    const std::size_t alloues = octetsAllouesCeFil - avant;
    ASSERT_EQ(c_.peinture.ListeMeshs().size(), 2u);
    EXPECT_LT(alloues, 64u * 1024u) << "the finished mesh was copied on the fix's thread";
    const MeshCouverture fini = c_.peinture.ListeMeshs()[0];

    // The writer copies while its sync is held; the list is replaced only once it has.
    std::thread liberer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        disque.Liberer();
    });
    c_.peinture.AttendreCopiesJournal();
    c_.peinture.ListeMeshs() = {};
    liberer.join();
    c_.peinture.ViderJournal();
    const auto ecrite = FichiersCouverture::ChargerListe(Taches().string(), Peinture::NomListe);
    ASSERT_EQ(ecrite.size(), 1u);
    EXPECT_EQ(ecrite[0].indices, fini.indices);
    ASSERT_EQ(ecrite[0].sommets.size(), fini.sommets.size());
    EXPECT_TRUE(std::equal(fini.sommets.begin(), fini.sommets.end(), ecrite[0].sommets.begin(),
                           [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }));
}

// Damaged files at field opening: an index equal to the vertex count (one past the end) is
// out of range like any other, and the opening keeps the whole triangles without throwing.
TEST_F(Painting, IndiceUnApresLaFinALOuverture)
{
    ActiverChamp("Parcelle");
    MeshCouverture liste = Rectangle(0, 0, 100, 100), journal = Rectangle(0, 100, 100, 200);
    liste.indices.insert(liste.indices.end(), {0, 1, 4});
    journal.indices.insert(journal.indices.end(), {3, 4, 0});
    FichiersCouverture::EcrireListe(Taches().string(), Peinture::NomListe, {liste});
    FichiersCouverture::AjouterAuJournal(Taches().string(), Peinture::NomJournal, journal.sommets, journal.indices);
    Log::Silencieux(true);
    ComposantsCouverture rouverte;
    ASSERT_NO_THROW(rouverte.peinture.InitDernierPeinture());
    Log::Silencieux(false);
    EXPECT_EQ(Triangles(rouverte.peinture.ListeMeshs()), 4u);
    EXPECT_DOUBLE_EQ(Info::hectare, 2.0);
}

// A field whose mesh list cannot be written (a folder stands where it goes) is opened from its
// files and keeps its journal, so nothing since the last rollover is lost; once the list can
// be written the next opening folds it, once.
TEST_F(Painting, ReouvertureSansListeInscriptibleGardeLeJournal)
{
    ActiverChamp("Parcelle");
    PleineLargeur(c_);
    Paires(c_, 0, 6, 2);
    const std::size_t peints = Triangles(c_.peinture.ListeMeshs());
    ASSERT_EQ(peints, 10u);
    c_.peinture.ViderJournal();
    const auto liste = Taches() / "AnciennePeinturesTemp_Mesh.bin";
    std::filesystem::create_directories(liste);
    {
        ComposantsCouverture rouverte;
        rouverte.peinture.InitDernierPeinture();
        EXPECT_EQ(Triangles(rouverte.peinture.ListeMeshs()), peints);
        EXPECT_TRUE(Log::Contient("[Peinture] Liste des maillages non écrite"));
        EXPECT_TRUE(std::filesystem::exists(Taches() / "PeinturesTemp_Mesh.bin"));
    }
    std::filesystem::remove(liste);
    for (int fois = 0; fois < 2; ++fois)
        EXPECT_EQ(TrianglesRouverts(), peints);
    EXPECT_FALSE(std::filesystem::exists(Taches() / "PeinturesTemp_Mesh.bin"));
}

// A journal append that fails is logged and painting goes on.
TEST_F(Painting, AjoutAuJournalImpossibleSignaleEtLaPeintureContinue)
{
    ActiverChamp("Parcelle");
    PleineLargeur(c_);
    std::filesystem::create_directories(Taches() / "PeinturesTemp_Mesh.bin");
    Log::Silencieux(true);
    Paires(c_, 0, 4, 2);
    c_.peinture.ViderJournal();
    Log::Silencieux(false);
    EXPECT_TRUE(Log::Contient("[Peinture] Journal non écrit"));
    EXPECT_EQ(Triangles(c_.peinture.ListeMeshs()), 6u);
    EXPECT_EQ(c_.peinture.Couverture().Nombre(), 6u);
}

// A journal chunk lost to a full disk costs its own quad only: the chunks after it are numbered
// from where they really start in the file, so the reopened coverage is the painted one less
// that quad, every triangle on its own vertices.
TEST_F(Painting, MorceauPerduNeDecalePasLesSuivants)
{
    ActiverChamp("Parcelle");
    PleineLargeur(c_);
    double z = 0;
    Paire(z);
    Paire(z += 2);
    Paire(z += 2); // quads 0-2 and 2-4
    c_.peinture.ViderJournal();
    Log::Silencieux(true);
    {
        DisqueSimule disque;
        disque.OctetsLibres(0);
        Paire(z += 2); // quad 4-6, never written
        c_.peinture.ViderJournal();
    }
    Log::Silencieux(false);
    EXPECT_TRUE(Log::Contient("[Peinture] Journal non écrit"));
    z = Paires(c_, z, 3, 2); // quads 6-8, 8-10, 10-12
    c_.peinture.ViderJournal();

    ComposantsCouverture rouverte;
    rouverte.peinture.InitDernierPeinture();
    std::vector<std::pair<float, float>> quads; // z extent of each triangle
    for (const auto& m : rouverte.peinture.ListeMeshs())
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        {
            float bas = 1e9f, haut = -1e9f;
            for (std::size_t k = 0; k < 3; ++k)
            {
                bas = std::min(bas, m.sommets[static_cast<std::size_t>(m.indices[i + k])].z);
                haut = std::max(haut, m.sommets[static_cast<std::size_t>(m.indices[i + k])].z);
            }
            quads.emplace_back(bas, haut);
        }
    std::sort(quads.begin(), quads.end());
    const std::vector<std::pair<float, float>> attendus = {{0, 2}, {0, 2}, {2, 4}, {2, 4}, {6, 8},
                                                           {6, 8}, {8, 10}, {8, 10}, {10, 12}, {10, 12}};
    EXPECT_EQ(quads, attendus);
}

// Journal written while painting, then a restart: objects rebuilt from the files give back
// the same meshes, once, and the area.
TEST_F(Painting, JournalRouvertIdentique)
{
    ActiverChamp("Parcelle");
    PleineLargeur(c_);
    double z = Paires(c_, 0, 20, 2.5);
    c_.controleDeSections.EteindreSection(2, 0);
    z = Paires(c_, z, 5, 2.5);
    std::vector<MeshCouverture> peints;
    for (const auto& m : c_.peinture.ListeMeshs())
        if (!m.sommets.empty())
            peints.push_back(m);
    c_.peinture.ViderJournal(); // what a restart would have written on quitting
    ASSERT_TRUE(std::filesystem::exists(Taches() / "PeinturesTemp_Mesh.bin"));

    ComposantsCouverture redemarre;
    redemarre.compteurHectares.Demarrer();
    redemarre.peinture.InitDernierPeinture();
    std::vector<MeshCouverture> rouverts;
    for (const auto& m : redemarre.peinture.ListeMeshs())
        if (!m.sommets.empty())
            rouverts.push_back(m);
    ASSERT_EQ(rouverts.size(), peints.size());
    for (std::size_t i = 0; i < peints.size(); ++i)
    {
        EXPECT_EQ(rouverts[i].indices, peints[i].indices);
        ASSERT_EQ(rouverts[i].sommets.size(), peints[i].sommets.size());
        for (std::size_t k = 0; k < peints[i].sommets.size(); ++k)
            ASSERT_EQ(rouverts[i].sommets[k], peints[i].sommets[k]);
    }
    EXPECT_EQ(redemarre.peinture.Couverture().Nombre(), Triangles(peints));
    // The journal was folded into the list file.
    EXPECT_FALSE(std::filesystem::exists(Taches() / "PeinturesTemp_Mesh.bin"));
    // 4 m × 47.5 m then 3 m × 12.5 m: 0.02275 ha, shown to 2 decimals.
    EXPECT_DOUBLE_EQ(Info::hectare, 0.02);

    // A second restart still gives the same coverage once.
    EXPECT_EQ(TrianglesRouverts(), Triangles(peints));
}

// Erasing forgets the live files too, so the coverage does not come back at the next start.
TEST_F(Painting, EffacerVideLesFichiers)
{
    ActiverChamp("Parcelle");
    Allumer({0, 1, 2, 3});
    double z = Paires(c_, 0, 5, 2);
    c_.peinture.SuppressionPeinture();
    EXPECT_EQ(Info::hectare, 0.0);
    EXPECT_EQ(c_.peinture.Couverture().Nombre(), 0u);
    EXPECT_FALSE(std::filesystem::exists(Taches() / "PeinturesTemp_Mesh.bin"));
    EXPECT_FALSE(std::filesystem::exists(Taches() / "AnciennePeinturesTemp_Mesh.bin"));
    EXPECT_EQ(TrianglesRouverts(), 0u);
    // After erasing, the first band is meshed from its first pair.
    Paire(z += 2);
    Paire(z += 2);
    EXPECT_EQ(c_.peinture.ListeMeshs().back().indices, (std::vector<int>{1, 2, 0, 1, 3, 2}));
}

// Leaving a field clears the view but keeps its live files: its coverage returns with it.
TEST_F(Painting, QuitterUnChampGardeSesFichiers)
{
    ActiverChamp("Parcelle");
    PleineLargeur(c_);
    Paires(c_, 0, 5, 2);
    c_.peinture.SuppressionPeinture(false);
    EXPECT_EQ(Triangles(c_.peinture.ListeMeshs()), 0u);
    c_.peinture.InitDernierPeinture();
    EXPECT_EQ(Triangles(c_.peinture.ListeMeshs()), 8u);
}

// Coverage painted before any field was active, then a field opened with nothing stored: the
// mesh list is emptied and the cut-off no longer sees the coverage the view has dropped.
TEST_F(Painting, ChampSansFichiersOublieLaCouvertureSansChamp)
{
    Allumer({0, 1, 2, 3});
    Paires(c_, 0, 5, 2);
    ASSERT_GT(c_.peinture.Couverture().Nombre(), 0u);
    const unsigned version = c_.peinture.VersionListe();
    ActiverChamp("Parcelle");
    c_.peinture.InitDernierPeinture();
    EXPECT_TRUE(c_.peinture.ListeMeshs().empty());
    EXPECT_EQ(c_.peinture.Couverture().Nombre(), 0u);
    EXPECT_NE(c_.peinture.VersionListe(), version);
}

// The paint button: what it refuses, and what it says.
TEST_F(Painting, BoutonPeinture)
{
    std::vector<std::string> alertes;
    Voisins::alerte = [&](const std::string&, const std::string& texte) { alertes.push_back(texte); };
    int vibrations = 0;
    Voisins::vibrer = [&] { ++vibrations; };
    int appels = 0;
    c_.peinture.FonctionModeAutoManuel() = [&] { ++appels; };

    struct Cas
    {
        bool vehicule, outil;
        const char* texte;
    };
    const Cas refus[] = {{true, false, "Vous devez sélectionner un outil !"},
                         {false, true, "Vous devez sélectionner un vehicule !"},
                         {false, false, "Vous devez sélectionner un vehicule et un outil !"}};
    auto vehicule = CanvasVehicule::vehiculeActif;
    for (const Cas& c : refus)
    {
        CanvasVehicule::vehiculeActif = c.vehicule ? vehicule : nullptr;
        CanvasOutils::outilActif = c.outil ? outil_ : nullptr;
        c_.peinture.ModeAutoManuel();
        EXPECT_EQ(alertes.back(), c.texte);
        EXPECT_FALSE(c_.peinture.PeintureActive());
    }
    EXPECT_EQ(vibrations, 3);
    EXPECT_EQ(appels, 0);
    CanvasVehicule::vehiculeActif = vehicule;
    CanvasOutils::outilActif = outil_;

    Info::gyroscopeValide = false;
    c_.peinture.ModeAutoManuel();
    EXPECT_FALSE(c_.peinture.PeintureActive());
    EXPECT_EQ(c_.peinture.ImageBouton(), 1);
    EXPECT_NE(alertes.back().find("Gyroscope non initialisé."), std::string::npos);

    Info::gyroscopeValide = true;
    const std::vector<std::pair<double, double>> limite = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    Voisins::anneauLimite = [&] { return &limite; };
    alertes.clear();
    c_.peinture.ModeAutoManuel();
    EXPECT_TRUE(c_.peinture.PeintureActive());
    EXPECT_EQ(c_.peinture.ImageBouton(), 0);
    EXPECT_EQ(alertes, std::vector<std::string>{"Vous êtes hors limites"});

    // Turning it off switches lit sections off when no controller button is shown.
    Allumer({1});
    c_.peinture.ModeAutoManuel();
    EXPECT_FALSE(c_.peinture.PeintureActive());
    EXPECT_TRUE(c_.controleDeSections.ToutesSectionsEteinte());
    EXPECT_EQ(appels, 3);
}

// Both implement ends on the boundary line (a vertex, an edge) are inside the field: painting
// turns on without the out-of-bounds alert; both a step outside raise it.
TEST_F(Painting, BoutonPeintureAuxBordsDeLaLimite)
{
    std::vector<std::string> alertes;
    Voisins::alerte = [&](const std::string&, const std::string& texte) { alertes.push_back(texte); };
    const std::vector<std::pair<double, double>> limite = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    Voisins::anneauLimite = [&] { return &limite; };
    struct Cas
    {
        const char* nom;
        Vector3d gauche, droit;
        bool alerte;
    };
    const Cas cas[] = {{"sommet et bord", {0, 0, 0}, {0, 0, 4}, false},
                       {"deux bords", {0, 0, 50}, {3, 0, 0}, false},
                       {"deux sommets", {100, 0, 100}, {0, 0, 100}, false},
                       {"dehors", {-0.01, 0, 50}, {-0.01, 0, 54}, true}};
    for (const Cas& c : cas)
    {
        outil_->PointGauche(c.gauche);
        outil_->PointDroit(c.droit);
        alertes.clear();
        c_.peinture.ModeAutoManuel();
        ASSERT_TRUE(c_.peinture.PeintureActive()) << c.nom;
        EXPECT_EQ(alertes, c.alerte ? std::vector<std::string>{"Vous êtes hors limites"} : std::vector<std::string>{})
            << c.nom;
        c_.peinture.ModeAutoManuel(); // off again for the next case
    }
}

// Steering engaged while painting is off turns it on (implement asking for it), and back.
TEST_F(Painting, PeintureSuitLAutoguidage)
{
    bool& engage = AutoGuidage::Autoguidage;
    engage = false;
    outil_->peintureAvecAutoguidage = true;
    c_.peinture.ParFrame();
    EXPECT_FALSE(c_.peinture.PeintureActive());
    engage = true;
    c_.peinture.ParFrame();
    EXPECT_TRUE(c_.peinture.PeintureActive());
    c_.peinture.ParFrame();
    EXPECT_TRUE(c_.peinture.PeintureActive());
    engage = false;
    c_.peinture.ParFrame();
    EXPECT_FALSE(c_.peinture.PeintureActive());
    // Without the implement asking for it, steering leaves painting alone.
    outil_->peintureAvecAutoguidage = false;
    engage = true;
    c_.peinture.ParFrame();
    EXPECT_FALSE(c_.peinture.PeintureActive());
    engage = false;
}
} // namespace

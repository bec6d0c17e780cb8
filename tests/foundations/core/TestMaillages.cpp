#include "TestSauvegardes.h"
#include "EnregistrementsTest.h"

#include <csignal>
#include <sys/resource.h>

namespace fs = std::filesystem;
using S = SauvegardesBinaire;

namespace
{
Maillage Carre(float cote)
{
    Maillage m;
    m.sommets = {{0, 0, 0}, {cote, 0, 0}, {cote, 0, cote}, {0, 0, cote}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}
} // namespace

class MaillagesTest : public TestSauvegardes
{
protected:
    std::string Taches() const { return (Racine() / "Champs" / "Nord" / "Taches").string(); }
};

TEST_F(MaillagesTest, ListeDeMaillagesEcriteEtRelue)
{
    Maillage a = Carre(1), b = Carre(2);
    S::SaveMeshes(Taches(), "Tache1", std::vector<const Maillage*>{&a, nullptr, &b});
    fs::path fichier = fs::path(Taches()) / "Tache1_Mesh.bin";
    // 4 + 2 x (4 + 48 + 4 + 24); the absent mesh is neither written nor counted.
    EXPECT_EQ(fs::file_size(fichier), 164u);
    EXPECT_EQ(LireFichier(fichier).substr(0, 4), Octets().i32(2).b);

    auto lus = S::LoadMeshes(Taches(), "Tache1");
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[1].sommets, b.sommets);
    EXPECT_EQ(lus[1].indices, b.indices);
    EXPECT_EQ(lus[1].bornesMax, Vector3(2, 0, 2));
    ASSERT_EQ(lus[0].normales.size(), 4u);
    EXPECT_EQ(lus[0].normales[0], Vector3(0, -1, 0)); // (Q - P) x (R - P) of x then x+z points down

    // An empty list or a blank name leaves the earlier file as it was.
    S::SaveMeshes(Taches(), "Tache1", std::vector<Maillage>{});
    S::SaveMeshes(" ", "Tache1", std::vector<Maillage>{a});
    S::SaveMeshes(Taches(), "  ", std::vector<Maillage>{a});
    EXPECT_EQ(fs::file_size(fichier), 164u);
    EXPECT_TRUE(S::LoadMeshes(Taches(), "Absent").empty());
}

TEST_F(MaillagesTest, JournalConcateneSansDecalerLesIndices)
{
    std::string base = (fs::path(Taches()) / "PeinturesTemp").string();
    S::AppendNewVerticesAndIndices(base, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {0, 1, 2});
    S::AppendNewVerticesAndIndices(base, {{2, 0, 0}, {3, 0, 0}, {3, 0, 1}}, {3, 4, 5});
    std::vector<Vector3> sommets{{9, 9, 9}};
    std::vector<std::int32_t> indices{7};
    S::LoadMeshFromBinary(Taches(), "PeinturesTemp", sommets, indices);
    EXPECT_EQ(sommets.size(), 6u);
    EXPECT_EQ(sommets[3], Vector3(2, 0, 0));
    EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));

    EcrireFichier(fs::path(Taches()) / "Vide_Mesh.bin", "");
    S::LoadMeshFromBinary(Taches(), "Vide", sommets, indices);
    EXPECT_TRUE(sommets.empty() && indices.empty());
    S::LoadMeshFromBinary(Taches(), "Absent", sommets, indices);
    EXPECT_TRUE(sommets.empty() && indices.empty());
}

TEST_F(MaillagesTest, JournalCoupeGardeCeQuiEstEntier)
{
    std::string base = (fs::path(Taches()) / "PeinturesTemp").string();
    S::AppendNewVerticesAndIndices(base, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {0, 1, 2});
    S::AppendNewVerticesAndIndices(base, {{2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {4, 0, 4}}, {3, 4, 5, 4, 5, 6});
    fs::path fichier = base + "_Mesh.bin";
    const std::string complet = LireFichier(fichier);
    const std::size_t premier = 4 + 36 + 4 + 12;
    Log::Silencieux(true);
    // Cut at every byte: never an error, never a triangle naming a missing vertex.
    for (std::size_t n = 0; n <= complet.size(); ++n)
    {
        EcrireFichier(fichier, complet.substr(0, n));
        std::vector<Vector3> sommets;
        std::vector<std::int32_t> indices;
        ASSERT_NO_THROW(S::LoadMeshFromBinary(Taches(), "PeinturesTemp", sommets, indices)) << n;
        EXPECT_EQ(indices.size() % 3, 0u) << n;
        for (std::int32_t i : indices)
            EXPECT_LT(static_cast<std::size_t>(i), sommets.size()) << n;
        if (n >= premier)
        {
            EXPECT_GE(indices.size(), 3u) << n; // the first chunk is whole
        }
    }
    Log::Silencieux(false);
    // Cut inside the second chunk's indices: only whole chunks count, so none of it is kept.
    EcrireFichier(fichier, complet.substr(0, complet.size() - 5));
    std::vector<Vector3> sommets;
    std::vector<std::int32_t> indices;
    S::LoadMeshFromBinary(Taches(), "PeinturesTemp", sommets, indices);
    EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(sommets.size(), 3u);
    EXPECT_TRUE(Log::Contient("[SauvegardesBinaire] Fichier de maillage coupé"));
}

// A torn last chunk (a cut multi-page write) is cut away before the next append, so what is
// appended afterwards reads back at once, at every point of the tear.
TEST_F(MaillagesTest, AjoutApresUnMorceauDechireLeRetireDAbord)
{
    std::string base = (fs::path(Taches()) / "PeinturesTemp").string();
    fs::path fichier = base + "_Mesh.bin";
    S::AppendNewVerticesAndIndices(base, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {0, 1, 2});
    const std::string premier = LireFichier(fichier);
    S::AppendNewVerticesAndIndices(base, {{2, 0, 0}, {3, 0, 0}, {3, 0, 1}}, {3, 4, 5});
    const std::string deux = LireFichier(fichier);
    Log::Silencieux(true);
    for (std::size_t n = premier.size() + 1; n < deux.size(); ++n)
    {
        EcrireFichier(fichier, deux.substr(0, n));
        S::AppendNewVerticesAndIndices(base, {{7, 0, 0}, {8, 0, 0}, {8, 0, 1}}, {3, 4, 5});
        std::vector<Vector3> sommets;
        std::vector<std::int32_t> indices;
        S::LoadMeshFromBinary(Taches(), "PeinturesTemp", sommets, indices);
        ASSERT_EQ(sommets.size(), 6u) << n;
        EXPECT_EQ(sommets[3], Vector3(7, 0, 0)) << n;
        EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5})) << n;
    }
    Log::Silencieux(false);
    EXPECT_TRUE(Log::Contient("[SauvegardesBinaire] Dernier morceau coupé retiré du journal"));
}

TEST_F(MaillagesTest, AjoutAuJournalInterrompuEstRetire)
{
    std::string base = (fs::path(Taches()) / "PeinturesTemp").string();
    fs::path fichier = base + "_Mesh.bin";
    S::AppendNewVerticesAndIndices(base, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {0, 1, 2});
    const auto avant = fs::file_size(fichier);

    // The disk fills up in the middle of the next chunk (the file may not grow past 20 more bytes).
    struct rlimit ancienne{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &ancienne), 0);
    auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = ancienne;
    limite.rlim_cur = avant + 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    EXPECT_THROW(S::AppendNewVerticesAndIndices(base, {{2, 0, 0}, {3, 0, 0}, {3, 0, 1}}, {3, 4, 5}), ErreurSauvegarde);
    setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, ancienSignal);
    EXPECT_EQ(fs::file_size(fichier), avant);

    // Later chunks stay aligned and are read back whole.
    S::AppendNewVerticesAndIndices(base, {{5, 0, 0}, {6, 0, 0}, {6, 0, 1}}, {3, 4, 5});
    std::vector<Vector3> sommets;
    std::vector<std::int32_t> indices;
    S::LoadMeshFromBinary(Taches(), "PeinturesTemp", sommets, indices);
    ASSERT_EQ(sommets.size(), 6u);
    EXPECT_EQ(sommets[3], Vector3(5, 0, 0));
    EXPECT_EQ(indices, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(MaillagesTest, ComptesAberrantsEtIndicesHorsLimites)
{
    fs::path dossier(Taches());
    // A mesh list promising 2^31-1 vertices with 12 bytes behind: no allocation of that size.
    EcrireFichier(dossier / "Gros_Mesh.bin", Octets().i32(1).i32(0x7FFFFFFF).i32(0).i32(0).i32(0).b);
    std::vector<Maillage> lus;
    ASSERT_NO_THROW(lus = S::LoadMeshes(dossier.string(), "Gros"));
    ASSERT_LE(lus.size(), 1u);
    if (!lus.empty())
    {
        EXPECT_TRUE(lus[0].indices.empty());
    }

    // Whole file, but one triangle names vertex 7 of 4 and the index count is not a multiple of 3.
    Octets o;
    o.i32(1).i32(4);
    for (int i = 0; i < 12; ++i)
        o.b.append(4, '\0');
    o.i32(8).i32(0).i32(1).i32(2).i32(0).i32(2).i32(7).i32(1).i32(2);
    EcrireFichier(dossier / "Faux_Mesh.bin", o.b);
    lus = S::LoadMeshes(dossier.string(), "Faux");
    ASSERT_EQ(lus.size(), 1u);
    EXPECT_EQ(lus[0].indices, (std::vector<std::int32_t>{0, 1, 2}));

    // One past the end (the index equal to the vertex count) is out of range like any other,
    // in the mesh list and in the journal.
    Octets unDeTrop;
    unDeTrop.i32(4);
    for (int i = 0; i < 12; ++i)
        unDeTrop.b.append(4, '\0');
    unDeTrop.i32(6).i32(0).i32(1).i32(2).i32(1).i32(2).i32(4);
    EcrireFichier(dossier / "UnDeTrop_Mesh.bin", Octets().i32(1).b + unDeTrop.b);
    lus = S::LoadMeshes(dossier.string(), "UnDeTrop");
    ASSERT_EQ(lus.size(), 1u);
    EXPECT_EQ(lus[0].indices, (std::vector<std::int32_t>{0, 1, 2}));
    EcrireFichier(dossier / "JournalUnDeTrop_Mesh.bin", unDeTrop.b);
    {
        std::vector<Vector3> s;
        std::vector<std::int32_t> i;
        S::LoadMeshFromBinary(dossier.string(), "JournalUnDeTrop", s, i);
        EXPECT_EQ(i, (std::vector<std::int32_t>{0, 1, 2}));
    }

    // Negative counts end the read.
    EcrireFichier(dossier / "Negatif_Mesh.bin", Octets().i32(-1).i32(-5).i32(3).b);
    std::vector<Vector3> sommets;
    std::vector<std::int32_t> indices;
    S::LoadMeshFromBinary(dossier.string(), "Negatif", sommets, indices);
    EXPECT_TRUE(sommets.empty() && indices.empty());
    EXPECT_TRUE(S::LoadMeshes(dossier.string(), "Negatif").empty());
}

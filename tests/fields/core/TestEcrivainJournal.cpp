#include "DisqueSimule.h"
#include "EcrivainJournal.h"
#include "ReinitialisationPlateforme.h"
#include "SauvegardesBinaire.h"
#include "TestSauvegardes.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace
{
class JournalDiffere : public TestSauvegardes
{
protected:
    fs::path Fichier() const { return Racine() / "PeinturesTemp_Mesh.bin"; }
    // Waits for the writer thread to have written n chunks (bounded, never a fixed sleep).
    static void AttendreEcrits(const EcrivainJournal& e, std::uint64_t n)
    {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (e.Ecrits() < n && std::chrono::steady_clock::now() < limite)
            std::this_thread::yield();
        ASSERT_EQ(e.Ecrits(), n);
    }
};

// Chunks reach the file in the order given, and no sync is made per chunk: within the interval
// none at all, then one when asked (a fold, a field change) and one at the end.
TEST_F(JournalDiffere, OrdreGardeEtSynchronisationsGroupees)
{
    DisqueSimule disque;
    constexpr int N = 300;
    {
        EcrivainJournal ecrivain(std::chrono::hours(1));
        for (int k = 0; k < N; ++k)
        {
            const float x = static_cast<float>(k);
            ecrivain.Ajouter(Fichier(), {{x, 0, 0}, {x, 0, 1}, {x, 1, 0}}, {3 * k, 3 * k + 1, 3 * k + 2});
        }
        AttendreEcrits(ecrivain, N);
        EXPECT_EQ(disque.Nombre(EtapeFichier::Synchronisation), 0);
        EXPECT_EQ(disque.Nombre(EtapeFichier::Ecriture), N);
        ecrivain.Vider();
        EXPECT_EQ(disque.Nombre(EtapeFichier::Synchronisation), 1);
        ecrivain.Ajouter(Fichier(), {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {3 * N, 3 * N + 1, 3 * N + 2});
    }
    EXPECT_EQ(disque.Nombre(EtapeFichier::Synchronisation), 2); // on quitting
    std::vector<Vector3> sommets;
    std::vector<std::int32_t> indices;
    SauvegardesBinaire::LoadMeshFromBinary(Racine().string(), "PeinturesTemp", sommets, indices);
    ASSERT_EQ(sommets.size(), 3u * (N + 1));
    for (int k = 0; k < N; ++k)
        ASSERT_EQ(sommets[3 * k].x, static_cast<float>(k)) << k;
    for (std::size_t i = 0; i < indices.size(); ++i)
        ASSERT_EQ(indices[i], static_cast<std::int32_t>(i));
}

// With a short interval the writer syncs on its own, without being asked.
TEST_F(JournalDiffere, SynchroniseSeulApresLIntervalle)
{
    DisqueSimule disque;
    EcrivainJournal ecrivain(std::chrono::milliseconds(1));
    ecrivain.Ajouter(Fichier(), {{0, 0, 0}}, {});
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ecrivain.Synchronisations() == 0 && std::chrono::steady_clock::now() < limite)
        std::this_thread::yield();
    EXPECT_EQ(ecrivain.Synchronisations(), 1u);
}

// A chunk that cannot be written is reported to the owner, and the next ones still go.
TEST_F(JournalDiffere, EchecsRapportesSansArreterLesSuivants)
{
    EcrivainJournal ecrivain;
    fs::create_directories(Fichier()); // a folder where the journal goes
    ecrivain.Ajouter(Fichier(), {{0, 0, 0}}, {});
    ecrivain.Ajouter(Racine() / "Autre_Mesh.bin", {{1, 0, 0}}, {});
    ecrivain.Vider();
    EXPECT_TRUE(ecrivain.ErreursEnAttente());
    const auto erreurs = ecrivain.Erreurs();
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_NE(erreurs[0].find("PeinturesTemp_Mesh.bin"), std::string::npos);
    EXPECT_FALSE(ecrivain.ErreursEnAttente());
    EXPECT_EQ(fs::file_size(Racine() / "Autre_Mesh.bin"), 4u + 12u + 4u);
}
} // namespace

// The arrays of written chunks come back to the caller, emptied with their room, and filled
// again they write what they now hold: nothing of a chunk is freed on the writer's thread, nor
// is the path the caller keeps.
TEST_F(JournalDiffere, TableauxRendusEtReutilises)
{
    EcrivainJournal ecrivain(std::chrono::hours(1));
    const auto fichier = std::make_shared<const fs::path>(Fichier());
    constexpr int N = 20;
    std::vector<const Vector3*> donnes;
    int suivant = 0;
    for (int tour = 0; tour < 2; ++tour)
    {
        for (int k = 0; k < N; ++k, ++suivant)
        {
            EcrivainJournal::Tampons t = ecrivain.PrendreTampons();
            if (tour == 1)
            {
                // Each one handed back, empty, with the room it had: none allocated anew.
                EXPECT_TRUE(t.sommets.empty() && t.indices.empty());
                EXPECT_GE(t.sommets.capacity(), 64u);
                EXPECT_NE(std::find(donnes.begin(), donnes.end(), t.sommets.data()), donnes.end());
            }
            const float x = static_cast<float>(suivant);
            t.sommets.assign(64, Vector3{x, 0, 0});
            for (int i = 0; i < 64; ++i)
                t.indices.push_back(64 * suivant + i);
            if (tour == 0)
                donnes.push_back(t.sommets.data());
            ecrivain.Ajouter(fichier, std::move(t));
        }
        ecrivain.Vider();
    }
    EXPECT_EQ(fichier.use_count(), 1);
    std::vector<Vector3> sommets;
    std::vector<std::int32_t> indices;
    SauvegardesBinaire::LoadMeshFromBinary(Racine().string(), "PeinturesTemp", sommets, indices);
    ASSERT_EQ(sommets.size(), 64u * 2 * N);
    for (int k = 0; k < 2 * N; ++k)
        ASSERT_EQ(sommets[64 * k + 63].x, static_cast<float>(k)) << k;
    for (std::size_t i = 0; i < indices.size(); ++i)
        ASSERT_EQ(indices[i], static_cast<std::int32_t>(i));
}

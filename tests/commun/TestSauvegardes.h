#pragma once
#include "DossierApplication.h"
#include "ReinitialisationPlateforme.h"
#include "SauvegardesBinaire.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Each test gets its own data folder in /tmp, so the save root is a fresh, real folder.
class TestSauvegardes : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        // Under the run's temporary root ($TMPDIR), so that a run can be checked for leftovers.
        std::string modele = (std::filesystem::temp_directory_path() / "tarnis-sauvegardes-XXXXXX").string();
        donnees_ = mkdtemp(modele.data());
        DossierApplication::Definir(donnees_.string());
        SauvegardesBinaire::Reinitialiser();
        racine_ = SauvegardesBinaire::DossierSauvegardes();
    }
    void TearDown() override
    {
        SauvegardesBinaire::Reinitialiser();
        DossierApplication::Reinitialiser();
        std::filesystem::remove_all(donnees_);
        TestPlateforme::TearDown();
    }

    std::filesystem::path Racine() const { return racine_; }
    std::filesystem::path Donnees() const { return donnees_; }

    static std::string LireFichier(const std::filesystem::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void EcrireFichier(const std::filesystem::path& p, const std::string& octets)
    {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << octets;
    }
    // Every file below a folder, to show nothing was written elsewhere.
    static std::vector<std::filesystem::path> Contenu(const std::filesystem::path& dossier)
    {
        std::vector<std::filesystem::path> chemins;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
            chemins.push_back(e.path());
        return chemins;
    }

private:
    std::filesystem::path donnees_;
    std::filesystem::path racine_;
};

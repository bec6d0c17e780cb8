/*
 * Builds a new save tree for a test and clears the static page state both before and after it.
 * SetUp goes from the platform reset to the folder, then to the pages; TearDown goes back the
 * other way and deletes the directory only once the folder setting has been dropped. The file
 * helpers work on raw bytes, so a test can plant or compare exact save contents.
 */
#pragma once
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLimites.h"
#include "DossierApplication.h"
#include "ReinitialisationPlateforme.h"
#include "SauvegardesBinaire.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh data folder in /tmp per test, so the save root is a real, empty folder, and no
// field is active.
class TestAvecSauvegardes : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        char modele[] = "/tmp/tarnis-champs-XXXXXX";
        // mkdtemp overwrites the six X's in place, hence a writable array rather than a string
        // literal, and creates the directory.
        donnees_ = mkdtemp(modele);
        DossierApplication::Definir(donnees_.string());
        SauvegardesBinaire::Reinitialiser();
        racine_ = SauvegardesBinaire::DossierSauvegardes();
        ReinitialiserChamps();
    }
    void TearDown() override
    {
        ReinitialiserChamps();
        SauvegardesBinaire::Reinitialiser();
        DossierApplication::Reinitialiser();
        std::filesystem::remove_all(donnees_);
        TestPlateforme::TearDown();
    }

    static void ReinitialiserChamps()
    {
        CanvasChamps::Reinitialiser();
        CanvasLimites::Reinitialiser();
        CanvasGestionTaches::Reinitialiser();
    }

    const std::filesystem::path& Racine() const { return racine_; }

    static std::string LireFichier(const std::filesystem::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void EcrireFichier(const std::filesystem::path& p, const std::string& octets)
    {
        // An ofstream creates the file but not its missing parent folders.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << octets;
    }

private:
    std::filesystem::path donnees_;
    std::filesystem::path racine_;
};

#pragma once
// Headlands on a real save tree: an active field and boundary, a 6 m implement, the page logic
// with its lines-page calls counted.
#include "AfficheurEnregistreur.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "Champ.h"
#include "Limite.h"
#include "LogiqueCanvasTourniere.h"
#include "Outil.h"
#include "OutilGuidage.h"
#include "TestSauvegardes.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <memory>
#include <vector>

namespace tourniere
{
// A closed ring at the boundary's height from (x east, z north) corners.
inline std::vector<Vector3d> Anneau(const std::vector<std::pair<double, double>>& coins)
{
    std::vector<Vector3d> p;
    for (const auto& [x, z] : coins)
        p.emplace_back(x, 0.3, z);
    p.push_back(p.front());
    return p;
}

// 100 m square, corner (20, 30): off the origin so that a framing mistake shows.
inline std::vector<Vector3d> Carre(double cote = 100.0, double x0 = 20.0, double z0 = 30.0)
{
    return Anneau({{x0, z0}, {x0 + cote, z0}, {x0 + cote, z0 + cote}, {x0, z0 + cote}});
}

// The same square with a point every metre, as a recording keeps it.
inline std::vector<Vector3d> CarreEchantillonne(double cote = 100.0, double x0 = 20.0, double z0 = 30.0)
{
    std::vector<std::pair<double, double>> p;
    const int n = static_cast<int>(cote);
    for (int i = 0; i < n; ++i)
        p.emplace_back(x0 + i, z0);
    for (int i = 0; i < n; ++i)
        p.emplace_back(x0 + cote, z0 + i);
    for (int i = 0; i < n; ++i)
        p.emplace_back(x0 + cote - i, z0 + cote);
    for (int i = 0; i < n; ++i)
        p.emplace_back(x0, z0 + cote - i);
    return Anneau(p);
}

// Two squares joined by a neck 14 m wide and 20 m long: the west one 100 m, the east one 60 m.
// With a 6 m implement pass 0 (3 m in) still goes through the neck; from pass 1 (9 m) the inset
// splits in two, the east square running out after pass 4, the west one after pass 7.
inline std::vector<Vector3d> DeuxCarresEtCol()
{
    return Anneau({{0, 0},
                   {100, 0},
                   {100, 43},
                   {120, 43},
                   {120, 20},
                   {180, 20},
                   {180, 80},
                   {120, 80},
                   {120, 57},
                   {100, 57},
                   {100, 100},
                   {0, 100}});
}

// L-shaped field: 100 x 100 with the north-east 50 x 50 quarter cut away (one reflex corner).
inline std::vector<Vector3d> FormeL()
{
    return Anneau({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}});
}

// Planar distance from p to the polyline.
inline double DistanceAuBord(const std::vector<Vector3d>& bord, const Vector3d& p)
{
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < bord.size(); ++i)
    {
        const double ax = bord[i].x, az = bord[i].z, bx = bord[i + 1].x, bz = bord[i + 1].z;
        const double vx = bx - ax, vz = bz - az, l2 = vx * vx + vz * vz;
        double t = l2 > 0 ? ((p.x - ax) * vx + (p.z - az) * vz) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        d = std::min(d, std::hypot(p.x - (ax + t * vx), p.z - (az + t * vz)));
    }
    return d;
}

// Shoelace area of a ring in hectares.
inline double AireHa(const std::vector<Vector3d>& p)
{
    double a = 0.0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        a += p[i].x * p[i + 1].z - p[i + 1].x * p[i].z;
    return std::fabs(a) / 2.0 / 10000.0;
}
} // namespace tourniere

class FixtureTournieres : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Nettoyer();
        outil.largeurTravail = 6.0;
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil; };
        page = std::make_unique<LogiqueCanvasTourniere>(&afficheur, Liens());
    }
    void TearDown() override
    {
        page.reset();
        Nettoyer();
        TestSauvegardes::TearDown();
    }
    static void Nettoyer()
    {
        CanvasLignes::Reinitialiser();
        CanvasChamps::champActif.reset();
        CanvasLimites::Reinitialiser();
        OutilGuidage::Reinitialiser();
    }

    LogiqueCanvasTourniere::Liens Liens()
    {
        LogiqueCanvasTourniere::Liens l;
        l.supprimerLesLignes = [this](bool a, bool b)
        {
            ++nbSupprimerLesLignes;
            argumentsSupprimer = {a, b};
            CanvasLignes::ligneDroiteActive.reset();
            CanvasLignes::ligneCourbeActive.reset();
            if (!CanvasLignes::tournieres)
                CanvasLignes::LigneValide = false;
        };
        l.sauvegarderLigne = [this](bool manuel, bool forcer) -> std::function<bool()>
        {
            sauvegardes.push_back({manuel, forcer});
            // The save is still offered while the line drives guidance.
            ligneValideALaSauvegarde = CanvasLignes::LigneValide;
            // Holding a shared count, as the lines page's end test does.
            auto fini = std::make_shared<bool*>(&sauvegardeFinie);
            return [fini] { return **fini; };
        };
        l.desactiveCanvas = [this] { ++nbDesactive; };
        l.detruireLimiteInterrieure = [this] { ++nbDetruireLimite; };
        l.detruireLignes = [this] { ++nbDetruireLignes; };
        l.afficherProgression = [this](const std::string& titre, const std::string& message)
        { progression.push_back("afficher " + titre + " : " + message); };
        l.progression = [this](double ratio, const std::string& message)
        { progression.push_back(std::to_string(static_cast<int>(ratio * 100.0 + 0.5)) + "% " + message); };
        l.masquerProgression = [this] { progression.push_back("masquer"); };
        return l;
    }

    void Activer(const std::vector<Vector3d>& points)
    {
        champ = std::make_shared<Champ>();
        champ->nom = "Essai";
        champ->surface = LogiqueCanvasTourniere::Arrondi2(tourniere::AireHa(points));
        limite = std::make_shared<Limite>();
        limite->points = points;
        limite->surface = champ->surface;
        limite->ReconstruireChemin();
        CanvasChamps::champActif = champ;
        CanvasLimites::limiteActive = limite;
    }

    // Types a count and lets the passes routine run to its end.
    void Taper(const std::string& texte)
    {
        page->OnEndEditValue(texte);
        Attendre();
    }
    // The insets come from a thread of their own: frames are stepped, in real time bounded
    // by a generous limit, until the routine ends.
    void Attendre()
    {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (page->AppliquerEnCours() && std::chrono::steady_clock::now() < limite)
        {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // Frames of no game time until the condition holds (paced waits do not move meanwhile).
    bool AttendreQue(const std::function<bool()>& condition)
    {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > limite)
                return false;
            Frames(1, 0.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    const std::vector<LigneVector3d>& Passes() const { return page->tournieres->ListeLigne(); }

    Outil outil;
    AfficheurEnregistreur afficheur;
    std::shared_ptr<Champ> champ;
    std::shared_ptr<Limite> limite;
    std::unique_ptr<LogiqueCanvasTourniere> page;

    int nbSupprimerLesLignes = 0;
    std::pair<bool, bool> argumentsSupprimer{};
    std::vector<std::pair<bool, bool>> sauvegardes;
    bool ligneValideALaSauvegarde = false;
    bool sauvegardeFinie = false;
    int nbDesactive = 0;
    int nbDetruireLimite = 0;
    int nbDetruireLignes = 0;
    std::vector<std::string> progression;
};

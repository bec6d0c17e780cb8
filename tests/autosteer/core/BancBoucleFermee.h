#pragma once
// Closed-loop rig: a kinematic tractor steered by the real per-fix chain on a hand-driven clock.
//
// The vehicle is a bicycle model about its rear axle integrated at 100 Hz; the antenna sits
// ahead of the rear axle as the vehicle record gives it. Every 0.1 s the receiver's fix (the
// antenna's position and its course and speed over ground) goes through the vehicle mover,
// wired as the terminal wires it (steering step, pass choice, lightbar); the wheels follow the
// target through a first-order actuator (0.2 s lag, at most 30 degrees per second), unless the
// caller puts a real steering page and a simulated controller in its place. The line
// set under test is put in place by the caller before the run.
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasLignes.h"
#include "DeplacementVehicules.h"
#include "Erreurs.h"
#include "Horloge.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "Vehicule.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace banc
{
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kPasPhysique = 0.01;       // s, 100 Hz
constexpr int kPasParFix = 10;              // a fix every 0.1 s
constexpr double kRetardActionneur = 0.2;   // s
constexpr double kVitesseActionneur = 30.0; // degrees per second
constexpr double kEmpattement = 2.8;
constexpr double kAntenneAvant = 1.2; // antenna ahead of the rear axle, m

// What the rig reports at each fix.
struct Fix
{
    double t;         // s since the start
    Vector3d antenne; // local frame
    double cible;     // target wheel angle, degrees
};

// What the receiver gives: by default the exact antenna position and course. A real one adds
// position noise (standard deviation on each axis), reports each fix one period late, and its
// course over ground comes from its own successive positions.
struct Recepteur
{
    double bruit = 0.0; // m
    bool enRetard = false;
    bool routeDesPositions = false;
    unsigned graine = 20261226;
};

// What drives the wheels in place of the first-order actuator; empty members keep the default.
struct Actionneur
{
    // The chain's steering step.
    std::function<void(const Vector3d&)> guidage;
    // One physics step of time: the clock (and, for a page, the frame loop).
    std::function<void(double dt)> pas;
    // The wheel angle after that step, given the last target and the previous angle.
    std::function<double(double dt, double cible, double roue)> roue;
    // The rig engages by setting the flag; a page is engaged through its host by the caller.
    bool engagerParLeBanc = true;
};

// Drives for `duree` seconds from the rear axle at (x, z) heading `cap` degrees, engaged from
// the start; calls mesure(fix) after each fix and stops early when it returns false. The fix
// handed to mesure holds the true antenna position.
template <class Mesure>
void Rouler(Vehicule& vehicule, double vitesseKmh, double x, double z, double cap, double duree, Mesure&& mesure,
            const Recepteur& recepteur = Recepteur{}, const Actionneur& actionneur = {})
{
    vehicule.empattement = kEmpattement;
    vehicule.decalageAntenne_Avant_Arriere = kAntenneAvant;
    DeplacementVehicules deplacement;
    deplacement.chaine.guidageAutonome = actionneur.guidage ? actionneur.guidage : [](const Vector3d& p) {
        AutoGuidage::Cible = AutoGuidage::PurePursuit(p);
    };
    deplacement.chaine.trieListe = &CanvasLignes::TrieListe;
    deplacement.chaine.calculDecalage = &BarreDecalage::CalculDecalage;
    if (actionneur.engagerParLeBanc)
        AutoGuidage::Autoguidage = true;
    AutoGuidage::AncienneValeurGuidage = false;

    double roue = 0.0, cible = 0.0;
    const double v = vitesseKmh / 3.6;
    {
        // Already rolling: the fix before the first one, so the first reads as forward.
        const Vector3d avant(std::sin(cap / kDeg), 0, std::cos(cap / kDeg));
        const Vector3d antenne = Vector3d(x, 0, z) + vehicule.decalageAntenne_Avant_Arriere * avant;
        deplacement.anciennGamePosition = antenne - (v * kPasPhysique * kPasParFix) * avant;
    }
    const int pas = static_cast<int>(duree / kPasPhysique);
    std::mt19937 alea(recepteur.graine);
    std::normal_distribution<double> bruit(0.0, recepteur.bruit > 0 ? recepteur.bruit : 1.0);
    Vector3d antennePrecedente = deplacement.anciennGamePosition; // the fix one period ago
    Vector3d mesurePrecedente = deplacement.anciennGamePosition;
    for (int i = 0; i < pas; ++i)
    {
        const double t = i * kPasPhysique;
        const double c = cap / kDeg;
        const Vector3d avant(std::sin(c), 0, std::cos(c));
        if (i % kPasParFix == 0)
        {
            const Vector3d droite(avant.z, 0, -avant.x);
            const double a = vehicule.decalageAntenne_Avant_Arriere;
            const double b = vehicule.decalageAntenne_Gauche_Droite;
            const Vector3d antenne = Vector3d(x, 0, z) + a * avant + b * droite;
            // The receiver reports the antenna's own course over ground, which leads the
            // nose while the vehicle turns (the antenna swings with the yaw rate).
            const double lacet = v / kEmpattement * std::tan(roue / kDeg); // rad/s, clockwise
            const Vector3d vitesseAntenne = v * avant + (a * lacet) * droite - (b * lacet) * avant;
            double route = std::atan2(vitesseAntenne.x, vitesseAntenne.z) * kDeg;
            Vector3d recu = recepteur.enRetard ? antennePrecedente : antenne;
            antennePrecedente = antenne;
            if (recepteur.bruit > 0)
                recu = recu + Vector3d(bruit(alea), 0, bruit(alea));
            if (recepteur.routeDesPositions)
                route = std::atan2(recu.x - mesurePrecedente.x, recu.z - mesurePrecedente.z) * kDeg;
            mesurePrecedente = recu;
            Localisation::Cap(std::fmod(route + 360.0, 360.0));
            Localisation::Vitesse(vitesseKmh);
            Localisation::IndicateurQualite(std::string("4")); // RTK fixed
            deplacement.gamePosition = Vector3d(recu.x, 0.0, recu.z);
            Localisation::PositionLocale(deplacement.gamePosition);
            deplacement.Deplacement();
            cible = AutoGuidage::Cible;
            if (!mesure(Fix{t, antenne, cible}))
                return;
        }
        if (actionneur.pas)
            actionneur.pas(kPasPhysique);
        else
            Horloge::Avancer(kPasPhysique);
        if (actionneur.roue)
            roue = actionneur.roue(kPasPhysique, cible, roue);
        else
        {
            // Actuator: first-order towards the target, rate limited, within the stops.
            double d = (cible - roue) / kRetardActionneur * kPasPhysique;
            const double dMax = kVitesseActionneur * kPasPhysique;
            d = std::clamp(d, -dMax, dMax);
            roue = std::clamp(roue + d, vehicule.rotationRoueMaxGauche, vehicule.rotationRoueMaxDroite);
        }
        // Bicycle model about the rear axle.
        x += v * avant.x * kPasPhysique;
        z += v * avant.z * kPasPhysique;
        cap += v / kEmpattement * std::tan(roue / kDeg) * kDeg * kPasPhysique;
    }
}

// What no run may ever see: a number that is not one, a target beyond the wheel stops.
struct Anomalies
{
    bool nombreIndefini = false;
    bool horsButees = false;
    void Verifier(const Fix& f, const Vehicule& vehicule)
    {
        if (!std::isfinite(f.cible) || !std::isfinite(f.antenne.x) || !std::isfinite(BarreDecalage::Decalage))
            nombreIndefini = true;
        if (f.cible < vehicule.rotationRoueMaxGauche || f.cible > vehicule.rotationRoueMaxDroite)
            horsButees = true;
    }
};

// Distance on the ground (x, z) from p to the polyline.
inline double DistancePolyligne(const std::vector<Vector3d>& l, const Vector3d& p)
{
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
    {
        const double vx = l[i + 1].x - l[i].x, vz = l[i + 1].z - l[i].z, l2 = vx * vx + vz * vz;
        double t = l2 > 0 ? ((p.x - l[i].x) * vx + (p.z - l[i].z) * vz) / l2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        d = std::min(d, std::hypot(p.x - (l[i].x + t * vx), p.z - (l[i].z + t * vz)));
    }
    return d;
}

// A start on the straight pass heading north.
struct Scenario
{
    const char* nom;
    double vitesseKmh;
    double ecartInitial;   // rear axle, m to the right of A-B
    double capInitial;     // degrees, A-B heads north (0)
    double duree;          // s
    double convergenceMax; // s by which the error must stay within 5 cm
    Recepteur recepteur = {};
};

// A test name from a scenario's: letters and digits, the rest '_'.
inline std::string NomDeTest(const char* nom)
{
    std::string t;
    for (const char* c = nom; *c; ++c)
        t += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return t;
}

// Steady state: from this time on.
constexpr double kDebutRegime = 30.0; // s

struct Resultat : Anomalies
{
    double rms = 0.0;
    double max = 0.0;
    double ecartMaxDepart = 0.0;
    double tempsConvergence = 0.0; // s, from which the error stays within 5 cm
    double cibleMax = 0.0;         // largest target wheel angle, degrees
};

// The straight line from the origin heading north for a 6 m implement, armed and valid.
inline std::shared_ptr<LignesDroite> LigneDroiteNord(IAfficheurDeLignes& afficheur, Outil& outil)
{
    outil.largeurTravail = 6.0;
    OutilGuidage::outilActif = [&outil]() -> const Outil* { return &outil; };
    auto lignes = std::make_shared<LignesDroite>(&afficheur);
    lignes->PointA(Vector3d(0, 0, 0));
    lignes->PointB(Vector3d(0, 0, 300));
    lignes->InitialisationLignes();
    CanvasLignes::lignesDroite = lignes;
    CanvasLignes::LigneValide = true;
    return lignes;
}

// One run of the scenario on the straight pass from 10 m south of A, the antenna's cross-track
// error measured at each fix; apresFix(t) after each.
inline Resultat RoulerLigneDroite(Vehicule& vehicule, const Scenario& s, const Actionneur& actionneur = {},
                                  const std::function<void(double)>& apresFix = {})
{
    Resultat r;
    Erreurs regime;
    Rouler(
        vehicule, s.vitesseKmh, s.ecartInitial, -10.0, s.capInitial, s.duree,
        [&](const Fix& f)
        {
            const double ecart = f.antenne.x;
            r.Verifier(f, vehicule);
            if (f.t >= kDebutRegime)
                regime.Ajouter(ecart);
            else
                r.ecartMaxDepart = std::max(r.ecartMaxDepart, std::fabs(ecart));
            if (std::fabs(ecart) > 0.05)
                r.tempsConvergence = f.t + kPasPhysique * kPasParFix;
            r.cibleMax = std::max(r.cibleMax, std::fabs(f.cible));
            if (apresFix)
                apresFix(f.t);
            return true;
        },
        s.recepteur, actionneur);
    r.rms = regime.Rms();
    r.max = regime.max;
    return r;
}
} // namespace banc

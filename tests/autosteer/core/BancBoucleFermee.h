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
#include "Horloge.h"
#include "Localisation.h"
#include "Vehicule.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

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
} // namespace banc

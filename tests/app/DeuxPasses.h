#pragma once
#include "AutoGuidage.h"
#include "TracteurCinematique.h"
#include "Vector3d.h"

// The chain tests' drive: a pass north on the A-B line, steering engaged, from 1 m right of it and
// 5 degrees off; at 230 m an omega U-turn by hand (away to the left, then round to the right);
// a pass south on the next line down to -30 m. The driver paints from 0 to 150 m on the way
// north and from 150 m back to -25 m on the way south.
struct DeuxPasses
{
    static constexpr double kDebutPeinture = 0.0; // antenna north, m
    static constexpr double kFinPeinture = 150.0;
    static constexpr double kDebutDemiTour = 230.0;
    static constexpr double kFinPasse2 = -30.0;

    enum class Phase
    {
        Passe1,
        DemiTourGauche,
        DemiTourDroite,
        Passe2
    };
    Phase phase = Phase::Passe1;
    double capDepart = 0;

    static void Placer(Tracteur& t)
    {
        t = Tracteur{};
        t.x = 1.0;
        t.z = -60.0;
        t.cap = 5.0;
        AutoGuidage::Autoguidage = true;
    }
    // Whether the driver wants painting on with the antenna there.
    bool Peinture(const Vector3d& a) const
    {
        return phase == Phase::Passe1   ? (a.z >= kDebutPeinture && a.z < kFinPeinture)
               : phase == Phase::Passe2 ? (a.z <= kFinPeinture && a.z > kFinPasse2 + 5)
                                        : false;
    }
    // The next phase from where the tractor is: steering lets go for the U-turn and engages after it.
    void Suivre(const Tracteur& t)
    {
        switch (phase)
        {
        case Phase::Passe1:
            if (t.Antenne().z >= kDebutDemiTour)
            {
                AutoGuidage::Autoguidage = false;
                capDepart = t.cap;
                phase = Phase::DemiTourGauche;
            }
            break;
        case Phase::DemiTourGauche:
            if (t.cap <= capDepart - 55.0)
                phase = Phase::DemiTourDroite;
            break;
        case Phase::DemiTourDroite:
            if (t.cap >= capDepart + 175.0)
            {
                AutoGuidage::Autoguidage = true;
                phase = Phase::Passe2;
            }
            break;
        case Phase::Passe2:
            break;
        }
    }
    bool Fini(const Vector3d& a) const { return phase == Phase::Passe2 && a.z <= kFinPasse2; }
    // The wheels' target: the steering's on the passes, full lock by hand in the U-turn.
    double Cible() const
    {
        return phase == Phase::DemiTourGauche   ? -25.0
               : phase == Phase::DemiTourDroite ? 25.0
                                                : AutoGuidage::Cible;
    }
};

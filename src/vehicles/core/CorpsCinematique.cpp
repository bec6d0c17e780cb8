/*
 * Each step turns the stored wheel torques into a signed speed along the heading, brakes it, bends
 * the heading by the steering and then moves the position. Torques and steer angles stay in force
 * until set again; placing the body clears only its speed.
 */
#include "CorpsCinematique.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double RadiansParDegre = std::numbers::pi / 180.0;
}

CorpsCinematique::CorpsCinematique(DimensionsTracteur dimensions) : dimensions_(dimensions) {}

void CorpsCinematique::Placer(const Vector3d& position, double cap)
{
    position_ = position;
    cap_ = cap;
    vitesse_ = 0.0;
}

double CorpsCinematique::RayonRoue(int roue) const { return roue < 2 ? dimensions_.rayonAvant : dimensions_.rayonArriere; }

Vector3d CorpsCinematique::Avant() const
{
    return Vector3d(std::sin(cap_ * RadiansParDegre), 0.0, std::cos(cap_ * RadiansParDegre));
}

Vector3d CorpsCinematique::Vitesse() const { return Avant() * vitesse_; }

void CorpsCinematique::Pas(double dt)
{
    if (!simule_)
        return;
    double force = 0.0, freinage = 0.0;
    for (int i = 0; i < NombreRoues; ++i)
    {
        force += moteur_[static_cast<std::size_t>(i)] / RayonRoue(i);
        freinage += frein_[static_cast<std::size_t>(i)] / RayonRoue(i);
    }
    vitesse_ += force / dimensions_.masse * dt;
    // Brakes only slow the body down, never reverse it.
    const double baisse = freinage / dimensions_.masse * dt;
    vitesse_ = std::fabs(vitesse_) <= baisse ? 0.0 : vitesse_ - std::copysign(baisse, vitesse_);

    const double empattement = dimensions_.avantEssieuAvant + dimensions_.arriereEssieuArriere;
    const double braquage = (braquage_[0] + braquage_[1]) / 2.0 * RadiansParDegre;
    // The turn rate is speed × tan(steer) / wheelbase: 5 m/s at 10° over 2.6 m gives 0.339 rad/s,
    // about 0.39° in 0.02 s. Adding 360 before the remainder keeps a small left turn from 0°
    // positive.
    cap_ = std::fmod(cap_ + vitesse_ * std::tan(braquage) / empattement * dt / RadiansParDegre + 360.0, 360.0);
    position_ = position_ + Avant() * (vitesse_ * dt);
}

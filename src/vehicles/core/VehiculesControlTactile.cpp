/*
 * Turns a speed target and a steering value into motor torque, brake torque and steering angles on
 * a simulated body, then publishes the body's pose. PasPhysique sets the controls before stepping
 * the body; Frame reads the result, hands it to the pose slot and runs the chain on it. Both do
 * nothing until Actif enables them, and the speed measured in the physics step is the one the
 * frame reports.
 */
#include "VehiculesControlTactile.h"

#include "Calcul.h"
#include "Info.h"
#include "Localisation.h"
#include "TRA.h"

#include <cmath>

VehiculesControlTactile::VehiculesControlTactile(ICorpsVehicule& corps) : corps_(corps) {}

void VehiculesControlTactile::Actif(bool actif, const PoseVehicule& poseActuelle)
{
    // Placed only on the change from off to on; enabling twice leaves the body where it has driven
    // to.
    if (actif && !enabled)
        corps_.Placer(Vector3d(poseActuelle.x, 0.0, poseActuelle.z), poseActuelle.cap);
    enabled = actif;
    // Without a published pose the next Frame skips its comparison, so a pose from before the
    // switch cannot move the body.
    posePubliee_ = false;
    corps_.Simule(actif);
}

void VehiculesControlTactile::PasPhysique(double dt)
{
    if (!enabled)
        return;
    if (vehiculeActif && vehiculeActif())
    {
        // Truncation goes towards zero: 7.9 asks for 7 km/h, and -0.6 asks for 0, which applies
        // the parking brake.
        AccelerationTactile(std::trunc(sliderVitesse), dt);
        DirectionTactile(angleVolant ? angleVolant() : 0.0);
        if (chaine && chaine->guidageAutonome)
            chaine->guidageAutonome(Localisation::PositionLocale());
    }
    corps_.Pas(dt);
}

void VehiculesControlTactile::AccelerationTactile(double cible, double dt)
{
    // The projection on the forward axis keeps the sign: 2 m/s backwards gives -7.2 km/h.
    double a = Vector3d::Dot(corps_.Vitesse(), corps_.Avant()) * 3.6;
    if (std::fabs(a) < SeuilArret)
        a = 0.0;
    pID.Kp = kp;
    if (std::fabs(cible) < SeuilBasseVitesse)
    {
        pID.Ki = kiBas;
        pID.Kd = kdBas;
    }
    else
    {
        pID.Ki = ki;
        pID.Kd = kd;
    }
    // Refreshed in every band: a stale measurement below 3 km/h lets the controller run away.
    vitesseLisse = Calcul::Lerp(vitesseLisse, a, dt);
    vitesseTracteur = vitesseLisse;
    if (cible != 0.0)
    {
        correction = pID.CorrectonPid(cible, vitesseTracteur, dt);
        correctionlisse = Calcul::Lerp(correctionlisse, correction, dt);
        for (int i = 0; i < ICorpsVehicule::NombreRoues; ++i)
        {
            // Releases the brake that FreinParking may have left on, or the motor would push
            // against it.
            corps_.CoupleFrein(i, 0.0);
            corps_.CoupleMoteur(i, correctionlisse);
        }
    }
    else
    {
        // At a zero target the raw speed replaces the smoothed one, so the reported value drops to
        // 0 as soon as the tractor stands.
        vitesseTracteur = a;
        FreinParking();
        pID.Reset();
    }
    Localisation::MarcheAvant(a >= 0.0);
}

void VehiculesControlTactile::DirectionTactile(double valeur)
{
    const double angle = convertirValeurDecimalEnDegres ? convertirValeurDecimalEnDegres(valeur) : 0.0;
    corps_.AngleBraquage(0, angle);
    corps_.AngleBraquage(1, angle);
}

void VehiculesControlTactile::FreinParking()
{
    for (int i = 0; i < ICorpsVehicule::NombreRoues; ++i)
    {
        corps_.CoupleMoteur(i, 0.0);
        corps_.CoupleFrein(i, breakTorque);
    }
}

void VehiculesControlTactile::Frame()
{
    if (!enabled)
        return;
    if (posePubliee_ && lirePose)
    {
        const PoseVehicule ailleurs = lirePose();
        // Compared with the float pose that was published, not with the body's doubles, whose
        // extra digits would look like a move.
        if (!(ailleurs == dernierePose_))
            corps_.Placer(Vector3d(ailleurs.x, 0.0, ailleurs.z), ailleurs.cap);
    }
    const Vector3d p = corps_.Position();
    const double cap = corps_.Cap();
    dernierePose_ = PoseVehicule{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z),
                                 static_cast<float>(cap)};
    posePubliee_ = true;
    if (definirPose)
        definirPose(dernierePose_);
    if (vehiculeActif && vehiculeActif() && outilActif && outilActif() && chaine && chaine->peintureSection)
    {
        TRA::pitch = pitch;
        TRA::roll = roll;
        Localisation::PositionLocale(p);
        Localisation::Forward(corps_.Avant());
        if (chaine->calculDecalage)
            chaine->calculDecalage(p);
        if (chaine->trieListe)
            chaine->trieListe(p);
        chaine->peintureSection(p, cap);
        if (chaine->coupureAuto)
            chaine->coupureAuto();
    }
    InitialisationDesInfos();
}

void VehiculesControlTactile::InitialisationDesInfos()
{
    // The local x and z go out through the latitude and longitude fields, to four decimals:
    // 12.34567 becomes 12.3457.
    const Vector3d p = Localisation::PositionLocale();
    // Half to even, as the receiver's values are rounded.
    auto arrondi = [](double v, double echelle) { return std::nearbyint(v * echelle) / echelle; };
    Localisation::Latitude(arrondi(p.x, 1e4));
    Localisation::Longitude(arrondi(p.z, 1e4));
    Localisation::Cap(corps_.Cap());
    Localisation::Altitude(arrondi(corps_.Position().y, 1e3));
    Localisation::NbSat(NbSat);
    Localisation::IndicateurQualite(std::string(IndicateurQualite));
    Localisation::Vitesse(std::fabs(vitesseTracteur));
    const double f = calculFrequence.CalculerFrequence();
    Info::FrequenceNmeaHzGGA(f);
    Info::FrequenceNmeaHzVTG(f);
    Info::FrequenceNmeaHzTRA(f);
    Info::FrequenceNmeaHzDeplacementVehicule(f);
}

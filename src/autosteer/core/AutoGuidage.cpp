/*
 * Turns the vehicle's position and the current line into a target wheel angle: PurePursuit loads
 * the vehicle's stops, stores the pose, picks an aim point at the look-ahead distance and converts
 * it to an angle. The look-ahead in vise carries over from step to step, so a result depends on
 * earlier calls. Other methods estimate the wheel angle from the heading change, convert between
 * wheel, steering-wheel and sensor values, and build the turning circle. All of them share static
 * fields, so the stops must be loaded before a conversion is used.
 */
#include "AutoGuidage.h"

#include "BarreDecalage.h"
#include "Calcul.h"
#include "CanvasLignes.h"
#include "Info.h"
#include "Localisation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace
{
constexpr double kDegres = 180.0 / std::numbers::pi;
constexpr double kRadians = std::numbers::pi / 180.0;
const Vector3d kHaut(0.0, 1.0, 0.0);

// Clamp that tolerates stops given in the wrong order and never aborts the fix.
double Borner(double x, double a, double b)
{
    // std::clamp needs its lower bound first, so the stops are sorted: 50 with stops 40 and -40
    // gives 40.
    const double bas = std::min(a, b);
    const double haut = std::max(a, b);
    // A non-number passes through unchanged, which lets the finite checks in the callers replace
    // it.
    if (std::isnan(x))
        return x;
    if (std::isnan(bas) || std::isnan(haut))
        return x;
    return std::clamp(x, bas, haut);
}

// Zero gives 0, and so does a non-number, since both comparisons fail.
double Signe(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }

Vector3d Horizontal(Vector3d v)
{
    v.y = 0.0;
    return v;
}

// Wheelbase of the active vehicle for the steering geometry. One not entered (-1) or not a
// number counts as none: a negative one would turn every angle to the wrong side.
double Empattement()
{
    // A wheelbase of 0 makes both the pursuit law and the wheel estimate come out at 0 degrees,
    // which is straight ahead.
    const Vehicule* vehicule = VehiculeAutoguidage::Actif();
    return vehicule && vehicule->empattement > 0.0 ? vehicule->empattement : 0.0;
}

// Direction of travel, not of the nose: it is flipped in reverse. It reads directionVehicule, so
// PurePursuit must have stored the heading first.
Vector3d DirectionMarche()
{
    const Vector3d avant = AutoGuidage::directionVehicule;
    return Localisation::MarcheAvant() ? avant : -1.0 * avant;
}
} // namespace

void AutoGuidage::ChargementParamAutoguidageVehicule()
{
    // With no active vehicle the stops loaded earlier stay in force.
    const Vehicule* v = VehiculeAutoguidage::Actif();
    if (!v)
        return;
    // Left stops are expected negative and right stops positive, as in the defaults of -60 and 60;
    // the conversions pick a side by sign.
    rotationMaxRoueGauche = v->rotationRoueMaxGauche;
    rotationMaxRoueDroite = v->rotationRoueMaxDroite;
    rotationMaxVolantGauche = v->rotationVolantMaxGauche;
    rotationMaxVolantDroite = v->rotationVolantMaxDroite;
    decimalCentre = v->positionCentreCapteurPreEquipe;
}

double AutoGuidage::PurePursuit(const Vector3d& PositionLocale)
{
    auto masquer = [] {
        if (ligneVisee && ligneVisee->Visible())
            ligneVisee->Masquer();
    };
    // Both early exits return 0 and hide the marker, but leave DistPtVise and vise as the last
    // full step set them.
    if (!VehiculeAutoguidage::Actif())
    {
        masquer();
        return 0.0;
    }
    // Reloaded at each step, so edited vehicle settings apply from the next one.
    ChargementParamAutoguidageVehicule();
    const std::vector<Vector3d>& points = CanvasLignes::LigneEnCours.Points;
    if (!CanvasLignes::LigneValide || points.size() < 2)
    {
        masquer();
        return 0.0;
    }
    // The pose must be stored before the aim point is chosen, because the selection methods read
    // it from these fields rather than from parameters.
    positionVehicule = PositionLocale;
    directionVehicule = Localisation::Forward();

    const Vector3d cible = SelectLookAheadPoint(points);
    DistPtVise = Calcul::Distance(positionVehicule, cible);
    double delta = CalculateSteeringAngle(positionVehicule, directionVehicule, cible);
    // A position or vehicle value that is not a number must not reach the steering.
    if (!std::isfinite(delta))
        delta = 0.0;

    if (ligneVisee)
    {
        // While steering holds the line the marker is hidden unless asked for; it shows during
        // line recovery and whenever steering is off. Both ends are drawn at a fixed height of
        // 0.5.
        if (LookAheadPointIsVisible || EnRepriseDeLigne || !Autoguidage)
            ligneVisee->Afficher(Vector3d(PositionLocale.x, 0.5, PositionLocale.z), Vector3d(cible.x, 0.5, cible.z));
        else if (ligneVisee->Visible())
            ligneVisee->Masquer();
    }
    return delta;
}

Vector3d AutoGuidage::SelectLookAheadPoint(const std::vector<Vector3d>& p)
{
    const int n = static_cast<int>(p.size());
    // PurePursuit turns away lines of fewer than two points, so this guards direct callers.
    if (n == 0)
        throw std::invalid_argument("La trajectoire ne contient aucun point.");
    if (n == 1)
        return p[0];
    if (n == 2)
        return SelectLookAheadPoint(p[0], p[1]);

    const Vector3d& P = positionVehicule;
    int a = 0;
    Vector3d c = p[0];
    double meilleure = 0.0;
    // Finds the closest point of the whole line: P is projected on each segment and t is held to
    // 0..1 so the foot stays on it. For a 10 m segment with P level with its third metre, t is
    // 0.3. On a tie the earlier segment wins.
    for (int i = 0; i + 1 < n; ++i)
    {
        const Vector3d seg = p[i + 1] - p[i];
        const double l2 = Vector3d::Dot(seg, seg);
        // A repeated point makes a segment of no length: its closest point is its start.
        double t = l2 > 0.0 ? Vector3d::Dot(P - p[i], seg) / l2 : 0.0;
        t = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0);
        const Vector3d ci = p[i] + t * seg;
        const double di = Calcul::Distance(P, ci);
        if (i == 0 || di < meilleure)
        {
            meilleure = di;
            a = i;
            c = ci;
        }
    }

    // Must come before AdaptiveLookahead, which shortens the distance according to the bend angle
    // stored here.
    EstimerAngleVirage(p, P);
    double L = AdaptiveLookahead();
    const Vector3d marche = DirectionMarche();

    Vector3d cur = c;
    // The points may be numbered with or against the direction of travel; the sign of this product
    // decides which way to walk.
    if (Vector3d::Dot((p[a + 1] - p[a]).Normalized(), marche) > 0.0)
    {
        for (int j = a + 1; j < n; ++j)
        {
            // Spends the look-ahead along the line, not as the crow flies. With L = 8 and the next
            // point 3 m away, 5 m remain and the aim lies 5 m past that point if the following
            // segment is long enough.
            const double d = Calcul::Distance(cur, p[j]);
            if (d >= L)
                return cur + L * (p[j] - cur).Normalized();
            L -= d;
            cur = p[j];
        }
        // The line ended before the look-ahead was used up, so the aim is taken on the last
        // segment and held within its ends.
        return SelectLookAheadPoint(p[n - 2], p[n - 1]);
    }
    // Starts at a, not a - 1: the closest point lies after p[a], so p[a] is the first one met when
    // walking back.
    for (int j = a; j >= 0; --j)
    {
        const double d = Calcul::Distance(cur, p[j]);
        if (d >= L)
            return cur + L * (p[j] - cur).Normalized();
        L -= d;
        cur = p[j];
    }
    return SelectLookAheadPoint(p[0], p[1]);
}

Vector3d AutoGuidage::SelectLookAheadPoint(const Vector3d& a, const Vector3d& b)
{
    const Vector3d& P = positionVehicule;
    const Vector3d u = (b - a).Normalized();
    const Vector3d pied = a + Vector3d::Project(P - a, u);
    const Vector3d marche = DirectionMarche();
    const double L = AdaptiveLookahead();
    // The aim is L from the foot of the perpendicular, towards the end that lies further along the
    // travel direction. For a line from z = 0 to z = 100, a vehicle at x = 2, z = 30 heading to +z
    // and L = 6, the aim is x = 0, z = 36.
    const Vector3d q = Vector3d::Dot(marche, b - P) > Vector3d::Dot(marche, a - P) ? pied + L * u : pied - L * u;
    return ClampPointOnSegment(q, a, b);
}

Vector3d AutoGuidage::ClampPointOnSegment(const Vector3d& q, const Vector3d& a, const Vector3d& b)
{
    const Vector3d v = b - a;
    const Vector3d u = v.Normalized();
    // Holds the aim on the segment: on a 100 m line, an aim at 103 m becomes the end point at 100
    // m.
    const double t = std::clamp(Vector3d::Dot(q - a, u), 0.0, v.Magnitude());
    return a + t * u;
}

double AutoGuidage::CalculateSteeringAngle(const Vector3d& P, const Vector3d& dir, const Vector3d& T)
{
    // Height is dropped, so a slope does not lengthen the distance or tilt the angle.
    const Vector3d v(T.x - P.x, 0.0, T.z - P.z);
    const double ld = v.Magnitude();
    // So close to the target its bearing swings wildly with small position changes, so the wheels
    // go straight.
    if (ld < 0.1)
        return 0.0;
    const double empattement = Empattement();
    const double alpha = Vector3d::SignedAngle(dir, v, kHaut);
    // Pure-pursuit law, atan(2 * wheelbase * sin(alpha) / distance). A 3 m wheelbase, alpha of 10
    // degrees and a 6 m distance give about 9.9 degrees.
    double delta = std::atan2(2.0 * empattement * std::sin(alpha * kRadians), ld) * kDegres;
    // The gain is applied before the clamp, so a boosted angle still respects the wheel stops.
    delta = GainRepriseLigne(delta, alpha);
    return Borner(delta, rotationMaxRoueGauche, rotationMaxRoueDroite);
}

double AutoGuidage::GainRepriseLigne(double delta, double alpha)
{
    // The gain acts only while recovering the line in forward travel; otherwise the angle is
    // returned as it came.
    if (!(Localisation::MarcheAvant() && EnRepriseDeLigne))
        return delta;
    const Vehicule* vehicule = VehiculeAutoguidage::Actif();
    const double g = vehicule ? vehicule->gainAnticipationVirage : 0.0;
    const double s = Signe(delta);
    double b = delta;
    if (g > 0.0)
        b = delta + g * alpha;
    else if (g < 0.0)
    {
        b = delta + g * alpha;
        b = b > 0.0 ? Borner(b, 0.0, rotationMaxRoueDroite) : Borner(b, rotationMaxRoueGauche, 0.0);
    }
    // The size comes from b and the side from delta, so the gain cannot change the turning side.
    // With delta 10 and alpha 20, a gain of 0.5 gives 20 and a gain of -0.2 gives 6. A delta of 0
    // stays 0.
    return std::fabs(b) * s;
}

double AutoGuidage::AdaptiveLookahead()
{
    const Vehicule* vehicule = VehiculeAutoguidage::Actif();
    // Default settings stand in when no vehicle is active, so the distance can still be computed.
    static const Vehicule defaut{};
    const Vehicule& p = vehicule ? *vehicule : defaut;

    const double v = std::fabs(Localisation::Vitesse());
    const double capLigne = Calcul::CalculCap(CanvasLignes::PointA, CanvasLignes::PointB) * kDegres;
    const bool aligne = Calcul::EstParallele(Localisation::Cap(), capLigne, 25.0);

    double c = 1.0;
    // Shrinks the look-ahead before a bend, less so at speed. An angle of 30, agressiviteCourbe of
    // 0.05 and 10 km/h give exp(-1.5 / 2), about 0.47. The floor of 0.01 keeps the factor above
    // zero.
    if (AngleProchainVirage != 0.0)
        c = std::clamp(std::exp(-std::fabs(AngleProchainVirage) * p.agressiviteCourbe / (v / 10.0 + 1.0)), 0.01, 1.0);

    // Once the line has been caught, AncienneValeurGuidage keeps this branch chosen whatever the
    // offset, until the flag is cleared.
    if ((aligne && std::fabs(BarreDecalage::Decalage) < 15.0) || AncienneValeurGuidage)
    {
        EnRepriseDeLigne = false;
        AncienneValeurGuidage = true;
        vise = std::max(AugmenterAgressivite(v * p.pointDeVise / 10.0 * c), c * p.distanceMinDePointDeVise);
    }
    else
    {
        EnRepriseDeLigne = true;
        // Share of the gap closed per step, so the pace hardly depends on the fix rate. At 10 Hz k
        // is 0.1, and vise goes from 2 towards 10 by way of 2.8. A rate of 0 gives infinity, which
        // the clamp turns into 1.
        double k = 1.0 / Info::FrequenceNmeaHzDeplacementVehicule();
        k = std::isnan(k) ? 1.0 : std::clamp(k, 0.0, 1.0);
        vise = vise + (v * p.facteruErreurPointDeVise / 10.0 - vise) * k;
    }
    // At low speed the speed-based distance shrinks towards zero, so a floor of 4 m applies. It is
    // stored in vise, so the next step starts from it.
    if (v < p.seuilVitesseMinimunAutoguidage)
        vise = std::max(vise, 4.0);
    return vise;
}

// Returns the next smoothed look-ahead from vise without storing it; the caller does that. Each
// call moves one step, so the pace follows the number of calls.
double AutoGuidage::AugmenterAgressivite(double base)
{
    const Vehicule* vehicule = VehiculeAutoguidage::Actif();
    const double seuil = vehicule ? vehicule->seuilPointDeVise : 1.0;
    double cible = 0.0;
    double taux = 0.0;
    if (std::fabs(BarreDecalage::Decalage) > seuil)
    {
        // Off the line, with vise at zero or more, the target is simply base, approached by 1% a
        // step: from 6 with base 4, the result is 5.98.
        cible = std::max(base - vise - 0.05, base);
        taux = 0.01;
    }
    else
    {
        // Close to the line the target stays at least base + 0.05 ahead of vise, so the distance
        // creeps up: with vise 5 and base 4 the target is 9.05 and the result about 5.004.
        cible = std::max(vise + base + 0.05, 2.0 * base);
        taux = 0.001;
    }
    return vise + (cible - vise) * taux;
}

void AutoGuidage::EstimerAngleVirage(const std::vector<Vector3d>& trajectoire, const Vector3d& positionActuelle)
{
    const Vehicule* vehicule = VehiculeAutoguidage::Actif();
    const double empattement = vehicule ? vehicule->empattement : 0.0;
    // The far sample scales with the vehicle: a 3 m wheelbase looks 7.5 m along the line.
    AngleProchainVirage = EstimerAngleEtSensVirageParDistance(trajectoire, positionActuelle, 0.1, 2.5 * empattement,
                                                              !Localisation::MarcheAvant());
}

double AutoGuidage::EstimerAngleEtSensVirageParDistance(const std::vector<Vector3d>& p, const Vector3d& P,
                                                        double dist1, double dist2, bool inverser)
{
    const int n = static_cast<int>(p.size());
    if (n == 0)
    {
        DirectionProchainVirage = "Aucun";
        return 0.0;
    }
    const int i0 = TrouverPointLePlusProche(p, P);
    Vector3d s{};
    // The last point has no following segment, so the one before it gives the direction; a single
    // point leaves s at zero.
    if (i0 < n - 1)
        s = (p[i0 + 1] - p[i0]).Normalized();
    else if (i0 > 0)
        s = (p[i0] - p[i0 - 1]).Normalized();
    Vector3d marche = Localisation::Forward().Normalized();
    if (!Localisation::MarcheAvant())
        marche = -1.0 * marche;
    const bool enArriere = inverser != (Vector3d::Dot(s, marche) < 0.0);

    const Vector3d p1 = AccumulerDistance(p, i0, dist1, enArriere);
    const Vector3d p2 = AccumulerDistance(p, i0, dist2, enArriere);
    // Compares the heading from the vehicle to the near sample with the heading from there to the
    // far one, so a sideways offset from the line also adds to the angle.
    const Vector3d w1 = Horizontal(p1 - P).Normalized();
    const Vector3d w2 = Horizontal(p2 - p1).Normalized();
    const double angle = Vector3d::Angle(w1, w2);
    // The angle carries no sign; the side comes from the vertical part of the cross product.
    // Heading +z with the line turning to +x gives a negative value, hence "Droite".
    const double vertical = Vector3d::Cross(w2, w1).y;
    DirectionProchainVirage = vertical < 0.0 ? "Droite" : (vertical > 0.0 ? "Gauche" : "Aucun");
    return angle;
}

int AutoGuidage::TrouverPointLePlusProche(const std::vector<Vector3d>& path, const Vector3d& position)
{
    // An empty path also returns 0, so callers must check for emptiness before using the index.
    int meilleur = 0;
    double dMin = 0.0;
    for (int i = 0; i < static_cast<int>(path.size()); ++i)
    {
        const double d = Calcul::Distance(path[i], position);
        if (i == 0 || d < dMin)
        {
            dMin = d;
            meilleur = i;
        }
    }
    return meilleur;
}

Vector3d AutoGuidage::AccumulerDistance(const std::vector<Vector3d>& p, int depart, double distanceCible,
                                        bool enArriere, bool* aTermine)
{
    const int n = static_cast<int>(p.size());
    if (aTermine)
        *aTermine = false;
    if (n == 0)
        return Vector3d{};
    depart = std::clamp(depart, 0, n - 1);
    double somme = 0.0;
    int j = depart;
    if (!enArriere)
    {
        for (; j + 1 < n; ++j)
        {
            // Returns an existing point, without interpolation, so the distance can be overshot:
            // with points 4 m apart and a target of 7.5, the result is the one at 8 m.
            somme += Vector3d::Distance(p[j], p[j + 1]);
            if (somme >= distanceCible)
                return p[j + 1];
        }
    }
    else
    {
        for (; j > 0; --j)
        {
            somme += Calcul::Distance(p[j], p[j - 1]);
            if (somme >= distanceCible)
                return p[j - 1];
        }
    }
    // The line ended first: the end point reached is returned, and the flag lets a caller tell
    // this from a full distance.
    if (aTermine)
        *aTermine = true;
    return p[j];
}

double AutoGuidage::AngleRoue(const Vector3d& position)
{
    // The first call has nothing to compare with, so it only records the pose and returns the
    // stored angle.
    if (!initAngleRoue)
    {
        positionPrec = position;
        capPrec = Localisation::Cap();
        initAngleRoue = true;
        return angleRoueDeg;
    }
    const double s = Calcul::Distance(positionPrec, position);
    // Short moves leave the reference pose alone, so distance builds up over several calls until
    // it reaches distMin. The negated test also rejects a non-number.
    if (!(s >= distMin))
        return angleRoueDeg;
    // Takes the short way round north: from 359 to 1 the raw difference of -358 becomes +2.
    double delta = std::fmod(Localisation::Cap() - capPrec, 360.0);
    if (delta < -180.0)
        delta += 360.0;
    else if (delta > 180.0)
        delta -= 360.0;
    positionPrec = position;
    capPrec = Localisation::Cap();
    if (s < 1e-6)
        return angleRoueDeg;
    const double empattement = Empattement();
    // Bicycle model: atan(heading change * wheelbase / distance). A turn of 2 degrees over 0.5 m
    // with a 3 m wheelbase gives about 11.8 degrees.
    double d = std::atan(delta * kRadians * empattement / s) * kDegres;
    if (!std::isfinite(d))
        d = angleRoueDeg;
    // In reverse the same wheel angle turns the heading the other way.
    if (!Localisation::MarcheAvant())
        d = -d;
    angleRoueDeg = d;
    return d;
}

double AutoGuidage::ConvertirAngleRoueEnVolant(double wheelAngleDeg)
{
    const double w = Borner(wheelAngleDeg, rotationMaxRoueGauche, rotationMaxRoueDroite);
    // Each side has its own ratio, since the stops need not be symmetrical. With the default
    // stops, 30 degrees at the wheel gives 30 * 920 / 60 = 460.
    const double ratio = w < 0.0 ? rotationMaxVolantGauche / rotationMaxRoueGauche
                                 : rotationMaxVolantDroite / rotationMaxRoueDroite;
    // A zero wheel stop leaves that side without a ratio: the wheel can only be straight there.
    double volant = w * ratio;
    if (!std::isfinite(volant))
        volant = 0.0;
    return Borner(volant, rotationMaxVolantGauche, rotationMaxVolantDroite);
}

double AutoGuidage::ConvertirEnValeurDegresEnDecimal(double degres)
{
    const double w = Borner(degres, rotationMaxRoueGauche, rotationMaxRoueDroite);
    double valeur = decimalCentre;
    // Here the rotationMaxVolant fields are read as sensor values, not degrees. With wheel stops
    // of -40 and 40, sensor stops of 10000 and 50000 and a centre of 30000, 20 degrees gives 40000
    // and -20 gives 20000.
    if (w < 0.0)
        valeur = decimalCentre + w * (decimalCentre - rotationMaxVolantGauche) / std::fabs(rotationMaxRoueGauche);
    else if (w > 0.0)
        valeur = decimalCentre + w * (rotationMaxVolantDroite - decimalCentre) / std::fabs(rotationMaxRoueDroite);
    // A zero stop leaves that side without a slope: the centre, not a non-number.
    if (!std::isfinite(valeur))
        valeur = decimalCentre;
    return valeur;
}

double AutoGuidage::ConvertirValeurDecimalEnDegres(double valeurDecimal)
{
    const double x = Borner(valeurDecimal, rotationMaxVolantGauche, rotationMaxVolantDroite);
    double degres = 0.0;
    // Inverse of the conversion above, with a slope for each side: under the same stops, 40000
    // gives 40 * 10000 / 20000 = 20 degrees.
    if (x > decimalCentre)
        degres = rotationMaxRoueDroite * (x - decimalCentre) / (rotationMaxVolantDroite - decimalCentre);
    else if (x < decimalCentre)
        degres = rotationMaxRoueGauche * (decimalCentre - x) / (decimalCentre - rotationMaxVolantGauche);
    // A sensor range whose centre sits on a stop has no slope on that side.
    if (!std::isfinite(degres))
        degres = 0.0;
    return degres;
}

void AutoGuidage::Initialiser()
{
    if (initialise)
        return;
    // One point more than there are segments: the last repeats the first and closes the circle,
    // and the index pairs run 0-1, 1-2 up to 99-100.
    cercleVerts.assign(segments + 1, Vector3d{});
    cercleIndices.clear();
    cercleIndices.reserve(2 * segments);
    for (int i = 0; i < segments; ++i)
    {
        cercleIndices.push_back(i);
        cercleIndices.push_back(i + 1);
    }
    initialise = true;
}

bool AutoGuidage::DessinerCercleRayonBraquage(const Vector3d& rearAxle, const Vector3d& currentDirection,
                                              double steeringAngleDeg, std::vector<Vector3d>& meshRayon)
{
    // Nearly straight wheels would give a huge radius, so nothing is drawn; written this way, the
    // test also rejects a non-number.
    if (!RotationAngleRoue || !(std::fabs(steeringAngleDeg) >= 1e-4))
        return false;
    Initialiser();
    const Vehicule* vehicule = VehiculeAutoguidage::Actif();
    const double empattement = vehicule ? vehicule->empattement : 0.0;
    // Turning radius at the rear axle: a 3 m wheelbase at 30 degrees gives about 5.2 m.
    const double r = std::fabs(empattement / std::tan(steeringAngleDeg * kRadians));
    if (!std::isfinite(r))
        return false;

    // The drawing works in single precision, like the scene.
    const float fx = static_cast<float>(currentDirection.x);
    const float fy = static_cast<float>(currentDirection.y);
    const float fz = static_cast<float>(currentDirection.z);
    const float longueur = std::sqrt(fx * fx + fy * fy + fz * fz);
    Vector3d avant(0.0, 0.0, 1.0);
    if (longueur > 1e-5f)
        avant = Vector3d(fx / longueur, fy / longueur, fz / longueur);
    // Up crossed with the nose direction points right, so a positive angle puts the centre on the
    // right of the axle.
    const Vector3d cote = Vector3d::Cross(kHaut, currentDirection.Normalized());
    const Vector3d centre = rearAxle + cote * (r * Signe(steeringAngleDeg));

    // Looking along the nose with up as the vertical: local x is the right-hand side.
    Vector3d axeZ = Horizontal(avant).Normalized();
    // A nose pointing straight up or down has no horizontal part, so +z stands in for it.
    if (axeZ.Magnitude() == 0.0)
        axeZ = Vector3d(0.0, 0.0, 1.0);
    const Vector3d axeX = Vector3d::Cross(kHaut, axeZ);
    for (int i = 0; i <= segments; ++i)
    {
        const double angle = i * 2.0 * std::numbers::pi / segments;
        Vector3d point = centre + r * (std::sin(angle) * axeX + std::cos(angle) * axeZ);
        point.y = haut;
        cercleVerts[i] = point;
    }
    meshRayon = cercleVerts;
    return true;
}

void AutoGuidage::Brancher()
{
    // The lambda reads the static flags when it is called, so the lightbar gets their current
    // values, not those at wiring time.
    BarreDecalage::etatAutoguidage = [] { return std::pair{Autoguidage, EnRepriseDeLigne}; };
}

// These values repeat the initial ones in the header, so a default changed there must be changed
// here too.
void AutoGuidage::Reinitialiser()
{
    Autoguidage = false;
    Cible = 0.0;
    LookAheadPointIsVisible = false;
    RotationAngleRoue = false;
    EnRepriseDeLigne = false;
    AngleDesRoues = 0.0;
    AngleDesRouesCalculer = 0.0;
    AngleVolant = 0.0;
    AngleProchainVirage = 0.0;
    DirectionProchainVirage.clear();
    AncienneValeurGuidage = false;
    DistPtVise = 0.0;
    // The marker is only let go, not deleted; the host must set it again.
    ligneVisee = nullptr;
    positionVehicule = Vector3d{};
    directionVehicule = Vector3d{};
    vise = 0.0;
    rotationMaxRoueGauche = -60.0;
    rotationMaxRoueDroite = 60.0;
    rotationMaxVolantGauche = -920.0;
    rotationMaxVolantDroite = 920.0;
    decimalCentre = 32128.0;
    positionPrec = Vector3d{};
    capPrec = 0.0;
    angleRoueDeg = 0.0;
    distMin = 0.075;
    initAngleRoue = false;
    haut = 0.8f;
    cercleVerts.clear();
    cercleIndices.clear();
    // Must be cleared along with the vertices: otherwise Initialiser would skip its work and the
    // next circle would be written into an empty vector.
    initialise = false;
}

/*
 * Lays out the implement's sections sideways once, then places them on the ground at each fix.
 * CalculPositionDesSections must run first, since the ground points are built from the lateral
 * edges it stores. CalculPositionAttelageEtOutil then goes from antenna to hitch to application
 * point and passes that point to PositionGpsDesSections, which derives edge speeds from the
 * previous points kept in the sections. Results are written into the shared vehicle and implement
 * records.
 */
#include "PositionDesSections.h"

#include "Localisation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// One pixel per decimetre; the same factor turns metres per second into pixels per second.
constexpr double MetresEnPixels = 10.0;

// Angular distance between the direction of a displacement and the heading, in [0, π].
double EcartAuCap(const Vector3d& d, double cap)
{
    // With x before z the angle runs clockwise from north; atan2 can return a negative value,
    // which is shifted into [0, 2π).
    double direction = std::atan2(d.x, d.z);
    if (direction < 0)
        direction += 2 * std::numbers::pi;
    // Takes the shorter way round: direction 350° and heading 10° differ by 340°, and 180 - |340 -
    // 180| gives 20°. The heading must lie within one turn of the direction.
    return std::numbers::pi - std::fabs(std::fabs(direction - cap) - std::numbers::pi);
}

double Signer(double vitesse, const Vector3d& d, double cap)
{
    // More than a quarter turn from the heading means moving backwards. The test on vitesse leaves
    // a value that is already negative as it is.
    if (EcartAuCap(d, cap) > std::numbers::pi / 2 && vitesse > 0)
        return -vitesse;
    return vitesse;
}
} // namespace

int PositionDesSections::VersDecimetres(double metres)
{
    return static_cast<int>(std::round(metres * MetresEnPixels));
}

void PositionDesSections::CalculPositionDesSections()
{
    if (outil_ == nullptr)
        return;
    auto& sections = outil_->sections;
    // The declared count and the stored sections may differ; the smaller one bounds the loop.
    const int n = std::min<int>(outil_->nbSection, static_cast<int>(sections.size()));
    for (int i = 0; i < n; ++i)
    {
        Sections& s = sections[i];
        // Each section starts at the right edge of the one before, so the loop must run from left
        // to right. A start of -3 m with three 2 m sections gives -3 to -1, -1 to 1 and 1 to 3;
        // the first has column 220 and width 20.
        const double gauche = i == 0 ? outil_->distOutilCentreVehicule : sections[i - 1].positionDroit;
        s.positionGauche = gauche;
        s.positionDroit = gauche + s.largeurSection;
        s.color = Sections::Blanc;
        s.sectionWidth = s.positionDroit - s.positionGauche;
        s.rpSectionPosition = VersDecimetres(s.positionGauche) + 250;
        s.rpSectionWidth = VersDecimetres(s.sectionWidth);
    }
}

double PositionDesSections::DistanceEssieuAttelageBras(const Vehicule& vehicule, const Outil& outil)
{
    return outil.typeAttelage == "Porte" ? vehicule.distanceEssieuArBrasRelevage : vehicule.distEssieuArAttelage;
}

double PositionDesSections::DistanceEssieuAttelageBras() const
{
    if (vehicule_ == nullptr || outil_ == nullptr)
        return 0.0;
    return DistanceEssieuAttelageBras(*vehicule_, *outil_);
}

bool PositionDesSections::OutilPorteTracter() const
{
    return outil_ != nullptr && outil_->typeAttelage != "Porte";
}

void PositionDesSections::CalculPositionAttelageEtOutil(double positionX, double positionZ, double cap, double fps)
{
    if (vehicule_ == nullptr || outil_ == nullptr)
        return;
    const double theta = cap * std::numbers::pi / 180.0;
    // Kept for Signer, which compares edge movement with the vehicle's heading, not the
    // implement's.
    capRadian_ = theta;
    // The live layout rides on the records too, for the pages that read them.
    vehicule_->CapRadian(theta);
    const int n = std::min<int>(outil_->nbSection, static_cast<int>(outil_->sections.size()));
    if (n > 0)
    {
        outil_->PositionGauche(outil_->sections.front().positionGauche);
        outil_->PositionDroite(outil_->sections[static_cast<std::size_t>(n - 1)].positionDroit);
    }
    // At a heading of 90°, avant is (1, 0, 0), east, and droite is (0, 0, -1), south.
    const Vector3d avant(std::sin(theta), 0.0, std::cos(theta));
    const Vector3d droite(std::cos(theta), 0.0, -std::sin(theta));
    const double b = DistanceEssieuAttelageBras();
    const double a = vehicule_->decalageAntenne_Avant_Arriere;
    const double g = vehicule_->decalageAntenne_Gauche_Droite;
    const double l = outil_->distAttelagePtApplicataion;

    // Goes back from the antenna to the axle by a, then on to the hitch by b: with b = -1.2 and a
    // = 0.5 the hitch is 1.7 m behind the antenna.
    Vector3d attelage = Vector3d(positionX, 0.0, positionZ) + (b - a) * avant;
    if (g != 0.0)
        attelage = attelage - g * droite;
    Vector3d application = attelage + l * avant;
    double psi = theta;
    if (OutilPorteTracter())
    {
        // With l = -4, v points backwards and the factor -1 turns it forwards again, so
        // application stays 4 m behind the hitch while psi faces ahead. Below a millimetre v has
        // no usable direction and avant is taken.
        const Vector3d v = application - attelage;
        // The implement faces the way of travel whichever side of the hitch it works on.
        Vector3d direction = v.Magnitude() < 0.001 ? avant : v.Normalized() * (l < 0 ? -1.0 : 1.0);
        application = attelage + l * direction;
        psi = std::atan2(direction.x, direction.z);
    }
    outil_->CapRadian(psi);
    // The z coordinate goes first, as latitude. Cos ψ and -sin ψ form the implement's rightward
    // vector.
    PositionGpsDesSections(application.z, application.x, std::cos(psi), -std::sin(psi), fps);
}

void PositionDesSections::PositionGpsDesSections(double latitude, double longitude, double cosinusCap,
                                                 double sinusCap, double fps)
{
    if (outil_ == nullptr || outil_->nbSection <= 0)
        return;
    auto& sections = outil_->sections;
    const int n = std::min<int>(outil_->nbSection, static_cast<int>(sections.size()));
    const Vector3d origine(longitude, 0.0, latitude);
    const Vector3d lateral(cosinusCap, 0.0, sinusCap);
    // Limits the edge speeds in proportion to the vehicle's speed, so a jump between fixes cannot
    // produce a huge value; at zero speed the limit is zero.
    const double plafond = std::fabs(Localisation::Vitesse()) * 4.5;
    const double f = fps;
    double m = 0.0;
    for (int i = 0; i < n; ++i)
    {
        Sections& s = sections[i];
        if (i == 0)
        {
            s.pointGauche = origine + s.positionGauche * lateral;
            outil_->PointGauche(s.pointGauche);
        }
        else
        {
            // Sharing the neighbour's point leaves no gap between sections.
            s.pointGauche = sections[i - 1].pointDroit;
        }
        // The displacement must be taken before the old point is overwritten on the next line.
        const Vector3d dG = s.pointGauche - s.ancienPointGauche;
        s.ancienPointGauche = s.pointGauche;
        // A 0.25 m step at 10 Hz gives 25 pixels per second. Later sections start from m, the
        // lower signed edge speed of the section before.
        const double vG = i == 0 ? std::min(dG.Magnitude() * f * MetresEnPixels, plafond) : m;

        s.pointDroit = origine + s.positionDroit * lateral;
        if (i == n - 1)
            outil_->PointDroit(s.pointDroit);
        const Vector3d dD = s.pointDroit - s.ancienPointDroit;
        s.ancienPointDroit = s.pointDroit;
        const double vD = std::min(dD.Magnitude() * f * MetresEnPixels, plafond);

        const double sG = Signer(vG, dG, capRadian_);
        const double sD = Signer(vD, dD, capRadian_);
        // The factor 0.1 returns to metres per second, with a floor of 0.1 that also replaces
        // reverse speeds. With sG = 25 and a previous value of 2.0, the result is 0.75 + 1.4 =
        // 2.15.
        if (i == 0)
            outil_->VitesseGauche(0.3 * std::max(0.1 * sG, 0.1) + 0.7 * outil_->VitesseGauche());
        if (i == n - 1)
            outil_->VitesseDroite(0.3 * std::max(0.1 * sD, 0.1) + 0.7 * outil_->VitesseDroite());
        // Smooths the faster edge with the same weights but no floor, so it can go negative in
        // reverse.
        s.vitessePixels = 0.3 * std::max(sG, sD) + 0.7 * s.vitessePixels;
        m = std::min(sG, sD);
    }
}

#include "FixtureCouverture.h"
#include "PositionDesSections.h"

#include <cmath>

namespace
{
class PositionSections : public FixtureCouverture
{
};

// Lateral layout: sections tile the implement from its left edge; columns in decimetres from
// the centre line plus 250, halves away from zero.
TEST_F(PositionSections, DisposationLaterale)
{
    struct Cas
    {
        double gauche;
        std::vector<double> largeurs;
        std::vector<int> colonnes, largeursPixels;
    };
    const Cas cas[] = {
        {-3, {2, 2, 2}, {220, 240, 260}, {20, 20, 20}},
        {-2.25, {4.5}, {227}, {45}},
        {2.25, {0.25, 1.5}, {273, 275}, {3, 15}},
    };
    for (const Cas& c : cas)
    {
        auto outil = std::make_shared<Outil>();
        outil->nbSection = static_cast<int>(c.largeurs.size());
        outil->distOutilCentreVehicule = c.gauche;
        for (double l : c.largeurs)
        {
            Sections s;
            s.largeurSection = l;
            outil->sections.push_back(s);
        }
        PositionDesSections p;
        p.SetOutil(outil);
        p.CalculPositionDesSections();
        double bord = c.gauche;
        for (std::size_t i = 0; i < c.largeurs.size(); ++i)
        {
            const Sections& s = outil->sections[i];
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(s.positionGauche, bord);
            EXPECT_DOUBLE_EQ(s.positionDroit, bord + c.largeurs[i]);
            EXPECT_EQ(s.rpSectionPosition, c.colonnes[i]);
            EXPECT_EQ(s.rpSectionWidth, c.largeursPixels[i]);
            EXPECT_EQ(s.color, Sections::Blanc);
            bord = s.positionDroit;
        }
    }
}

// Where the implement's outer ends land for mounted and trailed implements, front and rear,
// with and without a lateral antenna offset. Implement 4 m wide, centred (−2 … 2).
TEST_F(PositionSections, AttelageEtOutil)
{
    struct Cas
    {
        const char* nom;
        std::string attelage;
        double cap, decalageAvAr, decalageGD, essieuAttelage, attelagePt;
        Vector3d gauche, droit; // expected outer ends
        double capOutil;        // expected implement heading, degrees
    };
    const Cas cas[] = {
        // Heading north, antenna at the axle: ends due west and east of the working line.
        {"porte nord arriere", "Porte", 0, 0, 0, -1, -2, {-2, 0, -3}, {2, 0, -3}, 0},
        {"porte nord avant", "Porte", 0, 0, 0, 3, 1, {-2, 0, 4}, {2, 0, 4}, 0},
        // Antenna 1.5 m ahead of the axle and 0.5 m right of the centre line.
        {"porte decale", "Porte", 0, 1.5, 0.5, -1, -2, {-2.5, 0, -4.5}, {1.5, 0, -4.5}, 0},
        // Heading east: laid out north-south across the direction of travel.
        {"tracte est", "Tracte", 90, 0, 0, -1, -2, {-3, 0, 2}, {-3, 0, -2}, 90},
        {"tracte est sans distance", "Tracte", 90, 0, 0, 0, 0, {0, 0, 2}, {0, 0, -2}, 90},
        // Trailed behind the hitch: stays behind it and is not mirrored.
        {"tracte nord arriere", "Tracte", 0, 0, 0, -1, -4, {-2, 0, -5}, {2, 0, -5}, 0},
        // A lateral antenna offset does not skew a trailed implement.
        {"tracte decale", "Tracte", 0, 0, 1.0, -1, -4, {-3, 0, -5}, {1, 0, -5}, 0},
        {"tracte avant", "Tracte", 0, 0, 0, 2, 1, {-2, 0, 3}, {2, 0, 3}, 0},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        auto outil = FaireOutil(2, 2.0, c.attelage, c.attelagePt);
        auto vehicule = FaireVehicule();
        vehicule->decalageAntenne_Avant_Arriere = c.decalageAvAr;
        vehicule->decalageAntenne_Gauche_Droite = c.decalageGD;
        vehicule->distEssieuArAttelage = c.essieuAttelage;
        vehicule->distanceEssieuArBrasRelevage = c.essieuAttelage;
        PositionDesSections p;
        p.SetOutil(outil);
        p.SetVehicule(vehicule);
        p.CalculPositionDesSections();
        p.CalculPositionAttelageEtOutil(0, 0, c.cap, 10);
        EXPECT_NEAR(outil->PointGauche().x, c.gauche.x, 1e-9);
        EXPECT_NEAR(outil->PointGauche().z, c.gauche.z, 1e-9);
        EXPECT_NEAR(outil->PointDroit().x, c.droit.x, 1e-9);
        EXPECT_NEAR(outil->PointDroit().z, c.droit.z, 1e-9);
        EXPECT_NEAR(outil->CapRadian() * 180 / std::numbers::pi, c.capOutil, 1e-9);
        // Sections chain edge to edge.
        EXPECT_EQ(outil->sections[1].pointGauche, outil->sections[0].pointDroit);
    }
}

// The run-time fields of the records follow the section geometry at every fix: the vehicle's
// heading, and the implement's ends with their columns in the coverage picture.
TEST_F(PositionSections, ChampsDExecutionSuiventLaGeometrie)
{
    ComposantsCouverture c;
    c.Demarrer();
    Frames(1, 0.1);
    auto outil = FaireOutil(3, 4.0); // -6 … +6 m
    auto vehicule = FaireVehicule();
    Choisir(c, vehicule, outil);
    for (int k = 0; k < 4; ++k)
        Fix(c, 0.5 * k, 0.5 * k, 45.0);
    EXPECT_DOUBLE_EQ(vehicule->CapRadian(), std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(outil->PositionGauche(), -6.0);
    EXPECT_DOUBLE_EQ(outil->PositionDroite(), 6.0);
    EXPECT_DOUBLE_EQ(outil->Width(), 12.0);
    EXPECT_EQ(outil->RpXPosition(), 190);
    EXPECT_EQ(outil->RpWidth(), 120);

    // A new layout and heading show at the next fix.
    outil->distOutilCentreVehicule = -2.25;
    outil->sections[2].largeurSection = 0.5;
    c.controleDeSections.GetPositionDesSections()->CalculPositionDesSections();
    Fix(c, 2, 2, 270.0);
    EXPECT_DOUBLE_EQ(vehicule->CapRadian(), 1.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(outil->PositionGauche(), -2.25);
    EXPECT_DOUBLE_EQ(outil->PositionDroite(), 6.25);
    EXPECT_EQ(outil->RpXPosition(), 227); // -22.5 rounds away from zero
    EXPECT_EQ(outil->RpWidth(), 85);
    CanvasOutils::outilActif.reset();
    CanvasVehicule::vehiculeActif.reset();
}

// Edge speeds: a steady run settles at the true speed; stopping decays them while the end
// speeds settle at 0.1 m/s; reversing makes them negative; a jump is capped by the speed.
TEST_F(PositionSections, VitessesDesBords)
{
    auto outil = FaireOutil(3, 2.0);
    PositionDesSections p;
    p.SetOutil(outil);
    p.SetVehicule(FaireVehicule());
    p.CalculPositionDesSections();
    Localisation::Vitesse(7.2); // 2 m/s
    double z = 0;
    for (int k = 0; k < 100; ++k)
        p.CalculPositionAttelageEtOutil(0, z += 0.2, 0, 10);
    for (const Sections& s : outil->sections)
        EXPECT_NEAR(s.vitessePixels, 20.0, 1e-6);
    EXPECT_NEAR(outil->VitesseGauche(), 2.0, 1e-6);
    EXPECT_NEAR(outil->VitesseDroite(), 2.0, 1e-6);

    for (int k = 0; k < 100; ++k)
        p.CalculPositionAttelageEtOutil(0, z, 0, 10);
    EXPECT_NEAR(outil->sections[1].vitessePixels, 0.0, 1e-6);
    EXPECT_NEAR(outil->VitesseGauche(), 0.1, 1e-6);
    EXPECT_NEAR(outil->VitesseDroite(), 0.1, 1e-6);

    for (int k = 0; k < 100; ++k)
        p.CalculPositionAttelageEtOutil(0, z -= 0.2, 0, 10);
    EXPECT_NEAR(outil->sections[0].vitessePixels, -20.0, 1e-6);
    EXPECT_NEAR(outil->VitesseGauche(), 0.1, 1e-6);

    // One fix 100 m away at 7.2 km/h: the sample is capped at 4.5 × 7.2 pixels per second.
    for (Sections& s : outil->sections)
        s.vitessePixels = 0;
    p.CalculPositionAttelageEtOutil(0, z + 100, 0, 10);
    EXPECT_NEAR(outil->sections[2].vitessePixels, 0.3 * 4.5 * 7.2, 1e-9);
}

// No section, nothing computed, nothing broken.
TEST_F(PositionSections, OutilSansSection)
{
    auto outil = FaireOutil(0, 2.0);
    PositionDesSections p;
    p.SetOutil(outil);
    p.SetVehicule(FaireVehicule());
    p.CalculPositionDesSections();
    p.CalculPositionAttelageEtOutil(10, 10, 0, 10);
    EXPECT_EQ(outil->PointGauche(), Vector3d());
}
} // namespace

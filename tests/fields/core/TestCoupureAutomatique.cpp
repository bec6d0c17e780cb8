#include "FixtureCouverture.h"

#include <cmath>
#include <numbers>

namespace
{
class CutOff : public FixtureCouverture
{
protected:
    void SetUp() override
    {
        FixtureCouverture::SetUp();
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        Localisation::Vitesse(7.2); // 2 m/s: 0.2 m per fix at 10 Hz
        vehicule_ = FaireVehicule();
        outil_ = FaireOutil(3, 2.0);
        c_.Demarrer();
        Frames(1, 0.1); // the painting starts at the end of the first frame
        Choisir(c_, vehicule_, outil_);
        c_.peinture.PeintureActive(true);
    }
    Sections& S(int i) { return outil_->sections[i]; }
    // Test pixels by hand: draw the (empty) picture, then paint a run of row `ligne`.
    void Colorer(int ligne, int debut, int n, VueDessus::Couleur couleur)
    {
        std::uint8_t* p = c_.coupureAutomatique.Vue().PixelsModifiables();
        for (int k = debut; k < debut + n; ++k)
        {
            std::uint8_t* q = p + (static_cast<std::size_t>(ligne) * VueDessus::Largeur + k) * 4;
            q[0] = couleur.r;
            q[1] = couleur.g;
            q[2] = couleur.b;
        }
    }
    std::shared_ptr<Vehicule> vehicule_;
    std::shared_ptr<Outil> outil_;
    ComposantsCouverture c_;
};

TEST(PixelCouvert, SeuilsDesCouleurs)
{
    struct Cas
    {
        std::uint8_t r, g, b;
        bool limite, couvert;
    };
    const Cas cas[] = {
        {49, 49, 49, false, false}, {50, 0, 0, false, true},   {0, 0, 51, false, true},
        {0, 0, 0, false, false},    {255, 0, 0, true, false},  {200, 0, 0, true, true},
        {255, 100, 0, true, true},  {255, 99, 99, true, false}, {0, 0, 0, true, true},
    };
    for (const Cas& c : cas)
    {
        const std::uint8_t p[4] = {c.r, c.g, c.b, 255};
        EXPECT_EQ(CoupureAutomatique::PixelCouvert(p, c.limite), c.couvert)
            << int(c.r) << "," << int(c.g) << "," << int(c.b) << " limite " << c.limite;
    }
}

// Overlap 50 % on a 30-pixel section: 15 covered pixels are enough, 14 are not.
TEST_F(CutOff, ChevauchementEtArrondiDesLignes)
{
    outil_ = FaireOutil(1, 3.0);
    Choisir(c_, vehicule_, outil_);
    c_.PeintureSection(Vector3d(0, 0, 0), 0);
    ASSERT_EQ(S(0).rpSectionWidth, 30);
    ASSERT_EQ(S(0).rpSectionPosition, 235);
    struct Cas
    {
        double vitessePixels; // with a 1 s switch-on delay: the test row
        int ligneColoree, couverts;
        bool resteEteinte;
    };
    const Cas cas[] = {
        {0, 250, 15, true}, {0, 250, 14, false},
        {12.5, 262, 30, true}, // 262.5 rounds to 262
        {13.5, 264, 30, true}, // 263.5 rounds to 264
        {13.5, 263, 30, false},
    };
    outil_->anticipationCoupureOuverture = 1.0;
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.ligneColoree);
        S(0).sectionAllumeSansAnticipation = false;
        S(0).vitessePixels = c.vitessePixels;
        c_.coupureAutomatique.SnapShot();
        Colorer(c.ligneColoree, 235, c.couverts, VueDessus::CouleurCouverture);
        c_.coupureAutomatique.TestCoupure();
        EXPECT_EQ(S(0).sectionAllumeSansAnticipation, !c.resteEteinte);
        c_.controleDeSections.DesactiverToutesLesSections();
        Frames(12, 0.1);
        c_.controleDeSections.DesactiverToutesLesSections();
    }
}

// The overlap rule on a 30-pixel section: a row with no covered pixel is never covered, so an
// overlap of 0 % still switches on over bare ground and off at the first covered pixel.
TEST_F(CutOff, RecouvrementZeroMoitieEtPlein)
{
    outil_ = FaireOutil(1, 3.0);
    Choisir(c_, vehicule_, outil_);
    c_.PeintureSection(Vector3d(0, 0, 0), 0);
    ASSERT_EQ(S(0).rpSectionWidth, 30);
    struct Cas
    {
        double chevauchement;
        int couverts;
        bool couverte;
    };
    const Cas cas[] = {
        {0, 0, false},   {0, 1, true},    {0, 30, true},  {50, 0, false}, {50, 14, false},
        {50, 15, true},  {100, 0, false}, {100, 29, false}, {100, 30, true},
    };
    outil_->anticipationCoupureOuverture = 0.0;
    outil_->anticipationCoupureFermeture = 0.0;
    S(0).vitessePixels = 0;
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(std::to_string(c.chevauchement) + "% " + std::to_string(c.couverts));
        outil_->chevauchement = c.chevauchement;
        // Off: it switches on over a row that is not covered.
        c_.controleDeSections.DesactiverToutesLesSections();
        S(0).sectionAllumeSansAnticipation = false;
        c_.coupureAutomatique.SnapShot();
        Colorer(250, 235, c.couverts, VueDessus::CouleurCouverture);
        c_.coupureAutomatique.TestCoupure();
        EXPECT_EQ(S(0).sectionAllumeSansAnticipation, !c.couverte);
        // On: it switches off over a row that is covered.
        c_.controleDeSections.AllumerSection(0, 0);
        S(0).sectionAllumeSansAnticipation = true;
        c_.coupureAutomatique.TestCoupure();
        EXPECT_EQ(S(0).sectionAllumeSansAnticipation, !c.couverte);
    }
}

// Stopped, or the controller's master switch off while its button is shown: lit sections go
// off at once; with the master on the test runs; while the controller reports its switches the
// cut-off only records its requests.
TEST_F(CutOff, ConditionsDAction)
{
    c_.PeintureSection(Vector3d(0, 0, 0), 0);
    c_.controleDeSections.AllumerSection(0, 0);
    Localisation::Vitesse(0.05);
    c_.CoupureAuto();
    EXPECT_TRUE(c_.controleDeSections.ToutesSectionsEteinte());

    Localisation::Vitesse(7.2);
    int etat = 0;
    Voisins::lienSections = {[] { return true; }, [] { return true; }, [&] { return etat; }};
    c_.controleDeSections.AllumerSection(1, 0);
    c_.CoupureAuto();
    EXPECT_TRUE(c_.controleDeSections.ToutesSectionsEteinte());
    EXPECT_FALSE(S(0).sectionAllumeSansAnticipation);

    etat = 1;
    c_.CoupureAuto(); // free ground: every section is asked on, delay 0
    EXPECT_TRUE(c_.controleDeSections.ToutesSectionAllume());

    c_.controleDeSections.DesactiverToutesLesSections();
    c_.controleDeSections.EtatManuel(std::vector<int>{0, 0, 0});
    c_.CoupureAuto();
    EXPECT_TRUE(S(2).sectionAllumeSansAnticipation);
    EXPECT_TRUE(c_.controleDeSections.ToutesSectionsEteinte());

    // Painting off: nothing at all.
    c_.controleDeSections.EtatManuel(std::nullopt);
    c_.peinture.PeintureActive(false);
    S(2).sectionAllumeSansAnticipation = false;
    c_.CoupureAuto();
    EXPECT_FALSE(S(2).sectionAllumeSansAnticipation);
}

// A section whose test row falls below the picture tests row 0.
TEST_F(CutOff, LigneSousLImage)
{
    outil_->distAttelagePtApplicataion = -40; // working line 40 m behind the antenna
    c_.PeintureSection(Vector3d(0, 0, 0), 0);
    c_.coupureAutomatique.SnapShot();
    Colorer(0, 0, VueDessus::Largeur, VueDessus::CouleurCouverture);
    c_.coupureAutomatique.TestCoupure();
    EXPECT_FALSE(S(1).sectionAllumeSansAnticipation);
}

// The picture is centred on the layout's origin: with the antenna 1 m right of the centre line,
// coverage under section 0 is seen under section 0.
TEST_F(CutOff, AntenneDecaleeNeDecalePasLesColonnes)
{
    vehicule_->decalageAntenne_Gauche_Droite = 1.0;
    outil_->chevauchement = 90;
    c_.PeintureSection(Vector3d(1, 0, 0), 0); // centre line at x = 0
    for (int i = 0; i < 3; ++i)
        c_.controleDeSections.AllumerSection(i, 0);
    c_.peinture.SuppressionPeinture();
    // A 2 × 10 m patch exactly under section 0 (x from -3 to -1).
    auto& index = const_cast<IndexTriangles&>(c_.peinture.Couverture());
    index.Ajouter({-3, -5, -1, -5, -3, 5});
    index.Ajouter({-1, -5, -1, 5, -3, 5});
    c_.CoupureAuto();
    EXPECT_FALSE(S(0).sectionAllume);
    EXPECT_TRUE(S(1).sectionAllume);
    EXPECT_TRUE(S(2).sectionAllume);
}

// The antenna 2 m ahead of or behind the rear axle moves the working line, not the place where
// the sections go off: a strip painted across the way, then a pass over it; every section goes
// off when the working line reaches the strip's near edge, within one fix of travel and a pixel.
TEST_F(CutOff, AntenneDevantOuDerriereLEssieu)
{
    for (const double a : {2.0, -2.0})
    {
        SCOPED_TRACE(a);
        ComposantsCouverture c;
        c.Demarrer();
        Frames(1, 0.1);
        auto vehicule = FaireVehicule();
        vehicule->decalageAntenne_Avant_Arriere = a;
        vehicule->distanceEssieuArBrasRelevage = -3.0; // lift arms 3 m behind the axle
        auto outil = FaireOutil(3, 2.0, "Porte", -1.0);   // working line 1 m behind them
        Choisir(c, vehicule, outil);
        c.peinture.PeintureActive(true);
        const double pas = 0.2;

        // Pass 1 heading east along z = 20: the strip covers z 17 … 23.
        for (double x = -30; x < 30; x += pas)
            Fix(c, x, 20, 90);
        c.peinture.PeintureActive(false);
        c.controleDeSections.DesactiverToutesLesSections();
        Fix(c, 0, -10, 0);
        c.peinture.PeintureActive(true);

        // Pass 2 heading north along x = 0, across the strip: the first switch after the
        // sections came on over free ground.
        double allumage = NAN, extinction = NAN;
        for (double z = -10; z < 30 && std::isnan(extinction); z += pas)
        {
            Fix(c, 0, z, 0);
            const double ligneTravail = outil->PointGauche().z;
            if (std::isnan(allumage) && c.controleDeSections.ToutesSectionAllume())
                allumage = ligneTravail;
            else if (!std::isnan(allumage) && !c.controleDeSections.ToutesSectionAllume())
                extinction = ligneTravail;
        }
        ASSERT_FALSE(std::isnan(allumage));
        EXPECT_LT(allumage, 10.0);
        ASSERT_FALSE(std::isnan(extinction));
        EXPECT_NEAR(extinction, 17.0, pas + 0.1);
        EXPECT_TRUE(c.controleDeSections.ToutesSectionsEteinte());
        CanvasOutils::outilActif.reset();
        CanvasVehicule::vehiculeActif.reset();
    }
}

// Two passes, 3 sections of 2 m, 1 s delays: over the first pass the overlapping section goes
// off, and over new ground it comes on again where the coverage ends, within one paint spacing
// plus one frame of travel. The whole-picture path takes the same decisions at every fix.
struct Trace
{
    double premierAllumage = NAN, extinction = NAN, rallumage = NAN, espacement = 0;
    std::vector<int> etats; // lit sections as bits, per fix
    bool horsAttente = false; // a state outside what the pass requires between z 10 and 50
};

Trace DeuxPassagesAvec(bool imageComplete)
{
    Trace t;
    ComposantsCouverture c;
    c.Demarrer();
    BoucleFrame::Pas(0.1);
    auto outil = FixtureCouverture::FaireOutil(3, 2.0);
    outil->anticipationCoupureOuverture = 1.0;
    outil->anticipationCoupureFermeture = 1.0;
    FixtureCouverture::Choisir(c, FixtureCouverture::FaireVehicule(), outil);
    c.peinture.PeintureActive(true);
    c.coupureAutomatique.ImageComplete(imageComplete);
    auto fix = [&](double x, double z, double cap) {
        FixtureCouverture::Fix(c, x, z, cap);
        int bits = 0;
        for (int i = 0; i < 3; ++i)
            bits |= outil->sections[i].sectionAllume << i;
        t.etats.push_back(bits);
    };
    const double pas = 0.2;
    double z = 0;
    // Pass 1 north from z = 0 to 60.
    for (; z < 60; z += pas)
    {
        fix(0, z, 0);
        if (std::isnan(t.premierAllumage) && c.controleDeSections.ToutesSectionAllume())
            t.premierAllumage = z;
    }
    // U-turn of radius 2 to the right: pass 2 heads south along x = 4.
    const int n = 32;
    for (int k = 1; k <= n; ++k)
    {
        const double a = std::numbers::pi * k / n;
        fix(2 - 2 * std::cos(a), z + 2 * std::sin(a), 180.0 * k / n);
    }
    // Heading south the implement spans x 1 … 7: section 2 (x 1 … 3) lies over pass 1.
    for (; z > -30; z -= pas)
    {
        fix(4, z, 180);
        const bool allume = outil->sections[2].sectionAllume;
        if (std::isnan(t.extinction) && !allume)
            t.extinction = z;
        if (!std::isnan(t.extinction) && std::isnan(t.rallumage) && allume)
            t.rallumage = z;
        if (z < 50 && z > 10 && t.etats.back() != 0b011)
            t.horsAttente = true;
    }
    t.espacement = c.controleDeSections.DeclanchementRecupPointPeinture();
    CanvasOutils::outilActif.reset();
    CanvasVehicule::vehiculeActif.reset();
    return t;
}

TEST_F(CutOff, DeuxPassages)
{
    const Trace lignes = DeuxPassagesAvec(false);
    ASSERT_FALSE(std::isnan(lignes.premierAllumage));
    EXPECT_NEAR(lignes.premierAllumage, 2.0, 0.25); // requested at once, on after 1 s = 2 m
    EXPECT_FALSE(lignes.horsAttente);
    const double tolerance = lignes.espacement + 0.2;
    ASSERT_FALSE(std::isnan(lignes.extinction));
    ASSERT_FALSE(std::isnan(lignes.rallumage));
    EXPECT_GE(lignes.extinction, 60 - tolerance);
    EXPECT_NEAR(lignes.rallumage, lignes.premierAllumage, tolerance);

    const Trace complete = DeuxPassagesAvec(true);
    EXPECT_EQ(complete.etats, lignes.etats);
}

// With a boundary: sections over ground outside it go off, and the whole implement goes off
// when its working line reaches the boundary's far edge.
TEST_F(CutOff, Limite)
{
    const std::vector<std::pair<double, double>> limite = {{-1.5, -50}, {50, -50}, {50, 30}, {-1.5, 30}};
    Voisins::anneauLimite = [&] { return &limite; };
    double z = 0, sortie = NAN;
    for (; z < 40; z += 0.2)
    {
        Fix(c_, 0, z, 0);
        if (z > 5 && z < 25)
        {
            ASSERT_FALSE(S(0).sectionAllume) << z; // x -3 … -1: three quarters outside
            ASSERT_TRUE(S(1).sectionAllume && S(2).sectionAllume) << z;
        }
        if (z > 25 && std::isnan(sortie) && c_.controleDeSections.ToutesSectionsEteinte())
            sortie = z;
    }
    EXPECT_NEAR(sortie, 30.0, 0.25);
}
} // namespace

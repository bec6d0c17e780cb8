#include "FixtureCouverture.h"

namespace
{
class Switching : public FixtureCouverture
{
protected:
    void SetUp() override
    {
        FixtureCouverture::SetUp();
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        Choisir(c_, FaireVehicule(), FaireOutil(3, 2.0));
    }
    Sections& S(int i) { return (*c_.controleDeSections.GetSections())[i]; }
    ComposantsCouverture c_;
};

TEST(EspacementPeinture, SelonLeRapportDesVitessesDesBouts)
{
    struct Cas
    {
        double largeur, vg, vd, espacement;
    };
    const Cas cas[] = {
        {6, 2, 2, 6},            // straight: the implement width
        {24, 2, 2, 10},          // at most 10 m
        {6, 1, 2, 0.375},        // ratio 0.5: 6 × 0.25²
        {6, 2, 1, 0.375},        // whichever end is slower
        {6, 0.3, 1, 6 * 0.04},   // ratio 0.3: the floor 0.2 applies
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(ControleDeSections::EspacementPeinture(c.largeur, c.vg, c.vd), c.espacement, 1e-12);
}

// A delayed switch: the quad shows the request at once, the state follows after the delay in
// frame time, and a busy slot drops requests.
TEST_F(Switching, AllumageDiffereEtCreneauOccupe)
{
    auto& cs = c_.controleDeSections;
    Frames(1, 0.1);
    cs.AllumerSection(0, 1.5);
    EXPECT_EQ(S(0).color, Sections::Blanc);
    EXPECT_FALSE(S(0).sectionAllume);
    EXPECT_TRUE(cs.RoutineEnCours(0));
    cs.EteindreSection(0, 0.0); // dropped: still switching on
    Frames(13, 0.1);
    EXPECT_FALSE(S(0).sectionAllume);
    Frames(2, 0.1);
    EXPECT_TRUE(S(0).sectionAllume);
    EXPECT_FALSE(cs.RoutineEnCours(0));
    EXPECT_EQ(S(0).color, Sections::Blanc);

    // Delay 0: done within the call, the slot free for the next request.
    cs.EteindreSection(0, 0.0);
    EXPECT_FALSE(S(0).sectionAllume);
    EXPECT_EQ(S(0).color, Sections::Rouge);
    EXPECT_FALSE(cs.RoutineEnCours(0));
    cs.AllumerSection(0, -1.0);
    EXPECT_TRUE(S(0).sectionAllume);

    // Out of range: ignored.
    cs.AllumerSection(3, 0.0);
    cs.AllumerSection(-1, 0.0);
    EXPECT_FALSE(S(1).sectionAllume);
}

// A switch still pending when the implement is replaced ends on its own: the slot a new
// request took meanwhile stays busy until that request's delay has run.
TEST_F(Switching, BasculeEnCoursAuChangementDOutil)
{
    auto& cs = c_.controleDeSections;
    Frames(1, 0.1);
    cs.AllumerSection(0, 1.0);
    CanvasOutils::outilActif = FaireOutil(2, 3.0);
    cs.InitSectionOutil();
    cs.AllumerSection(0, 2.0);
    Frames(12, 0.1); // the first switch has ended
    EXPECT_TRUE(cs.RoutineEnCours(0));
    cs.EteindreSection(0, 0.0); // dropped: the second switch is still pending
    EXPECT_TRUE(cs.RoutineEnCours(0));
    Frames(10, 0.1);
    EXPECT_FALSE(cs.RoutineEnCours(0));
    EXPECT_TRUE(S(0).sectionAllume);
}

// Everything off: lit sections go off at once, a switch-on still waiting completes later.
TEST_F(Switching, ToutEteindre)
{
    auto& cs = c_.controleDeSections;
    cs.AllumerSection(0, 0);
    cs.AllumerSection(2, 0);
    S(0).sectionAllumeSansAnticipation = true;
    Frames(1, 0.1);
    cs.AllumerSection(1, 0.5);
    EXPECT_TRUE(cs.SectionActive());
    cs.DesactiverToutesLesSections();
    EXPECT_FALSE(S(0).sectionAllume);
    EXPECT_FALSE(S(2).sectionAllume);
    EXPECT_FALSE(S(0).sectionAllumeSansAnticipation);
    EXPECT_FALSE(cs.SectionActive());
    Frames(6, 0.1);
    EXPECT_TRUE(S(1).sectionAllume);
    EXPECT_FALSE(cs.ToutesSectionsEteinte());
    EXPECT_FALSE(cs.ToutesSectionAllume());
}

// The first fix in a real field is far from (0, 0, 0) and takes a paint point; later ones only
// once the antenna has moved farther than the spacing.
TEST_F(Switching, PointsDePeintureAuPasDeLEspacement)
{
    auto& cs = c_.controleDeSections;
    c_.controleDeSections.AllumerSection(0, 0);
    c_.controleDeSections.AllumerSection(1, 0);
    c_.controleDeSections.AllumerSection(2, 0);
    Localisation::Vitesse(7.2);
    const std::size_t avant = c_.peinture.ListeDePoints().size();
    cs.PeintureSection(100, 0, 200, 0);
    EXPECT_EQ(cs.PositionPrecedente(), Vector3d(100, 0, 200));
    EXPECT_EQ(c_.peinture.ListeDePoints().size(), avant + 2);
    // Settle the end speeds, then count the points over 75 m at 0.25 m per fix (exact sums).
    double z = 200;
    for (int k = 0; k < 50; ++k)
        cs.PeintureSection(100, 0, z += 0.25, 0);
    const std::size_t n0 = c_.peinture.ListeDePoints().size();
    for (int k = 0; k < 300; ++k)
        cs.PeintureSection(100, 0, z += 0.25, 0);
    EXPECT_NEAR(cs.DeclanchementRecupPointPeinture(), 6.0, 1e-6);
    EXPECT_EQ((c_.peinture.ListeDePoints().size() - n0) / 2, 12u); // farther than 6 m: every 6.25 m
}

// Binding raises the section change for every subscriber; the quads follow the implement.
TEST_F(Switching, NotificationEtQuads)
{
    auto& cs = c_.controleDeSections;
    int appels = 0;
    std::vector<Sections>* recu = nullptr;
    const int id = cs.AbonnerSectionsChanged([&](std::vector<Sections>* s) {
        ++appels;
        recu = s;
    });
    auto autre = FaireOutil(2, 3.0);
    CanvasOutils::outilActif = autre;
    cs.InitSectionOutil();
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(recu, &autre->sections);
    EXPECT_EQ(cs.NombreCreneaux(), 2u);
    ASSERT_EQ(cs.MeshSections().size(), 2u);
    for (const Sections& s : autre->sections)
        EXPECT_EQ(s.color, Sections::Rouge);
    cs.DesabonnerSectionsChanged(id);
    cs.InitSectionOutil();
    EXPECT_EQ(appels, 1);

    c_.peinture.SetOffsetPeinture(0.5);
    cs.PeintureSection(10, 0, 20, 90);
    const auto& q0 = cs.MeshSections()[0].sommets;
    const auto& q1 = cs.MeshSections()[1].sommets;
    // Heading east: left is north. Outer ends pushed out by the paint offset, quads 1 m long ahead.
    EXPECT_NEAR(q0[0].z, 23.5, 1e-9);
    EXPECT_NEAR(q0[1].z, 20.0, 1e-9);
    EXPECT_NEAR(q1[1].z, 16.5, 1e-9);
    EXPECT_NEAR(q0[2].x, 11.0, 1e-9);
    EXPECT_NEAR(q0[0].y, ControleDeSections::hauteur, 1e-12);
}

// The implement wizard's preview: its own layout, placed at the next fix with the vehicle;
// sections stay as they are while painting is on.
TEST_F(Switching, ApercuDeLAssistant)
{
    auto& cs = c_.controleDeSections;
    auto edite = FaireOutil(2, 1.5);
    edite->sections[0].color = Sections::Blanc;
    c_.peinture.PeintureActive(true);
    cs.InitSectionOutil(edite);
    EXPECT_EQ(cs.GetSections(), &edite->sections);
    EXPECT_EQ(edite->sections[0].color, Sections::Blanc);
    EXPECT_DOUBLE_EQ(edite->sections[1].positionDroit, 1.5);
    EXPECT_EQ(edite->PointDroit(), Vector3d());
    cs.PeintureSection(0, 0, 10, 0);
    EXPECT_NEAR(edite->PointDroit().z, 10.0, 1e-12);
    c_.peinture.PeintureActive(false);
    cs.InitSectionOutil(edite);
    EXPECT_EQ(edite->sections[0].color, Sections::Rouge);
}

// Nothing happens before an implement and a vehicle are bound.
TEST_F(FixtureCouverture, RienSansOutilNiVehicule)
{
    ComposantsCouverture c;
    c.PeintureSection(Vector3d(5, 0, 5), 0);
    EXPECT_EQ(c.controleDeSections.Position(), Vector3d());
    c.controleDeSections.AllumerSection(0, 0);
    EXPECT_FALSE(c.controleDeSections.SectionActive());
}
} // namespace

#include "FichiersCouverture.h"
#include "FixtureCouverture.h"

namespace
{
class Area : public FixtureCouverture
{
protected:
    void SetUp() override
    {
        FixtureCouverture::SetUp();
        outil_ = FaireOutil(3, 2.0);
        CanvasOutils::outilActif = outil_;
        compteur_.Demarrer();
        Localisation::Vitesse(10);
    }
    std::shared_ptr<Outil> outil_;
    CompteurHectares compteur_;
};

// 10 km/h with three lit 2 m sections: 0.0016667 ha a second, 0.1 ha after a minute.
TEST_F(Area, CompteParSeconde)
{
    for (auto& s : outil_->sections)
        s.sectionAllume = true;
    Frames(60 * 10, 0.1);
    EXPECT_DOUBLE_EQ(Info::hectare, 0.1);
    EXPECT_NEAR(compteur_.Calcul()->Hectares(), 0.1, 0.0017);
}

// No section on: nothing counted, the display keeps its value.
TEST_F(Area, RienSansSection)
{
    Info::hectare = 1.23;
    Frames(50, 0.1);
    EXPECT_DOUBLE_EQ(Info::hectare, 1.23);
    EXPECT_DOUBLE_EQ(compteur_.Calcul()->Hectares(), 0.0);
}

// Frames 0.4 s apart: a count every third frame, covering the 1.2 s really elapsed.
TEST_F(Area, CompteLeTempsReellementEcoule)
{
    outil_->sections[0].sectionAllume = true; // 2 m
    Frames(2, 0.4);
    EXPECT_DOUBLE_EQ(compteur_.Calcul()->Hectares(), 0.0);
    Frames(1, 0.4);
    EXPECT_NEAR(compteur_.Calcul()->Hectares(), 10 / 3.6 * 1.2 * 2 / 10000, 1e-12);
}

// A restart at 2.345 ha leaves the display alone until the next count.
TEST_F(Area, RedemarrageDuCompteur)
{
    Info::hectare = 7;
    compteur_.InitCompteurHectare(2.345);
    EXPECT_DOUBLE_EQ(Info::hectare, 7);
    outil_->sections[0].sectionAllume = true;
    Frames(11, 0.1);
    EXPECT_DOUBLE_EQ(Info::hectare, 2.35);
}

// A painted rectangle of known size: 6 m × 300 m driven at 7.2 km/h, counted within 1 %, and
// the coverage meshes give the same area.
TEST_F(Area, RectanglePeint)
{
    ComposantsCouverture c;
    c.Demarrer();
    Frames(1, 0.1);
    Info::FrequenceNmeaHzDeplacementVehicule(10);
    Localisation::Vitesse(7.2);
    Choisir(c, FaireVehicule(), outil_);
    c.peinture.PeintureActive(true);
    double z = 0;
    for (; z <= 300; z += 0.2)
        Fix(c, 0, z, 0);
    c.peinture.PeintureActive(false);
    c.controleDeSections.DesactiverToutesLesSections();
    const double attendu = 6 * 300 / 10000.0;
    EXPECT_NEAR(c.compteurHectares.Calcul()->Hectares(), attendu, attendu * 0.01);
    EXPECT_NEAR(FichiersCouverture::SurfaceEnHectares(c.peinture.ListeMeshs()), attendu, attendu * 0.01 + 0.005);
}
} // namespace

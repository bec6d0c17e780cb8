// The lines page as the screen reads it: numbers typed and shown in the tablet's own format.
#include "CanvasLignes.h"
#include "Horloge.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "ModeleLignes.h"
#include "OutilGuidage.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace
{
// The line display, the position and the active implement are reached through static calls, so
// both ends of a test reset them; a line or an implement left behind would change the next test.
class TestModeleLignes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CanvasLignes::Reinitialiser();
        Localisation::Reinitialiser();
        Localisation::Forward({0, 0, 1});
        outil.largeurTravail = 4.0;
        // The provider hands out a pointer into this fixture, so TearDown has to reset it before
        // the fixture is destroyed.
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil; };
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process; left as is, later tests would read and
        // print numbers in the last case's format.
        QLocale::setDefault(QLocale::c());
        OutilGuidage::Reinitialiser();
        CanvasLignes::Reinitialiser();
        Localisation::Reinitialiser();
    }
    Outil outil;
};

TEST_F(TestModeleLignes, PasDeDecalageAuFormatDeLaTablette)
{
    struct Cas
    {
        QLocale locale;
        const char* saisi;
        const char* refuse; // read in that format as something else, or not at all
        const char* etiquette;
    };
    for (const Cas& c : {Cas{QLocale(QLocale::French, QLocale::France), "2,5", "2.5", "Décalage de 2,5 cm"},
                         Cas{QLocale(QLocale::English, QLocale::UnitedStates), "2.5", "2,5", "Décalage de 2.5 cm"}})
    {
        SCOPED_TRACE(c.saisi);
        QLocale::setDefault(c.locale);
        ModeleLignes modele;
        auto& page = modele.Page();
        page.lignesDroite = std::make_shared<LignesDroite>(nullptr);
        page.lignesDroite->PointA({0, 0, 0});
        page.lignesDroite->PointB({0, 0, 50});

        // The refused text goes first: whatever it is read as, A must not end up 2.5 cm away.
        modele.setInputDecalageLigne(QString::fromUtf8(c.refuse));
        page.DecalageLigneDroite(PageLignes::CoterLigne::Gauche, false);
        EXPECT_NE(page.lignesDroite->PointA().x, 0.025);

        // A new line with A back at x = 0, so that a shift made by the refused entry cannot add to
        // this one.
        page.lignesDroite = std::make_shared<LignesDroite>(nullptr);
        page.lignesDroite->PointA({0, 0, 0});
        page.lignesDroite->PointB({0, 0, 50});
        modele.setInputDecalageLigne(QString::fromUtf8(c.saisi));
        // Cleared for the same reason: the label checked below must show this single shift.
        page.distanceDecalageLigne = 0.0;
        page.DecalageLigneDroite(PageLignes::CoterLigne::Gauche, false);
        // 2.5 typed in centimetres is 2.5 / 100 = 0.025 m on x, starting from 0.
        EXPECT_NEAR(page.lignesDroite->PointA().x, 0.025, 1e-12);
        EXPECT_EQ(modele.textDistanceDeclageLigne(), QString::fromUtf8(c.etiquette));
    }
}
} // namespace

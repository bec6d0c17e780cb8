// The steering page reached in the real window as a driver reaches it, with the simulated
// controllers of TARNIS_PLUGINS_SIMULES=1: the CAN vehicle restored at start, the safety message
// accepted, settings, advanced, steering; the page shows the controller's live sensor value, its
// engage button refuses without a line and engages with one, and the working screen's button
// follows.
#include "Application.h"
#include "ArbreScene.h"
#include "AutoGuidage.h"
#include "BoucleFrame.h"
#include "CanvasLignes.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "DemarrageVehicules.h"
#include "FenetreTerminal.h"
#include "FixesSimules.h"
#include "SauvegardesBinaireGenerique.h"
#include "Terminal.h"
#include "TestSauvegardes.h"
#include "Vehicule.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace
{
class ParcoursVolant : public FenetreTerminal
{
protected:
    void SetUp() override
    {
        FenetreTerminal::SetUp();
        setenv("TARNIS_PLUGINS_SIMULES", "1", 1);
    }
    void RemettreEtats() override
    {
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        DemarrageVehicules::Reinitialiser();
        CanvasLignes::Reinitialiser();
        AutoGuidage::Reinitialiser();
    }
};
} // namespace

TEST_F(ParcoursVolant, PageCanAtteinteParLesReglagesAvances)
{
    Vehicule v;
    v.marque = "Essai";
    v.protocoleAutoguidage = "Pelion2";
    v.empattement = 2.8;
    v.rotationVolantMaxGauche = 10000;
    v.rotationVolantMaxDroite = 54000;
    v.positionCentreCapteurPreEquipe = 32128;
    v.indexVehicule = 0;
    SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{v}, Vehicule::Dossier, Vehicule::NomListe);
    SauvegardesBinaireGenerique::SauvegardeObjet(v, Vehicule::Dossier, Vehicule::NomParam, true);

    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    // The page is the subject here, not the receiver: it keeps a fix.
    FixesSimules fixes;
    ASSERT_TRUE(QTest::qWaitFor([] { return CanvasVehicule::VehiculeActif() != nullptr; }, Attente));

    QQuickItem* message = Item("MessageSecurite");
    QQuickItem* parametres = Item("CanvasParam");
    Cliquer(Item("btnParametres"));
    ASSERT_TRUE(AttendreVisible(message));
    Cliquer(Item("btnValider", message));
    ASSERT_TRUE(AttendreVisible(parametres));
    Cliquer(Item("btnAvance", parametres));
    QQuickItem* avance = Item("CanvasParametresAvance");
    ASSERT_TRUE(AttendreVisible(avance));
    Cliquer(Item("btnVolant", avance));
    QQuickItem* slot = Item("Pelion2", avance);
    ASSERT_TRUE(AttendreVisible(slot));
    QQuickItem* page = Item("CanvasVolantPelion2", slot);
    ASSERT_NE(page, nullptr);
    // The simulated controller's status lines reach the page.
    EXPECT_TRUE(AttendreTexte(Item("angle", page), QStringLiteral("Angle : 32128")));

    // Without a line the host refuses, with its message.
    QQuickItem* alerte = Item("CanvasMessageAlerte");
    Cliquer(Item("btnEngagementPage", page));
    ASSERT_TRUE(AttendreVisible(alerte));
    EXPECT_EQ(Item("TextAlerte", alerte)->property("text").toString(),
              QStringLiteral("L'autoguidage ne peut être activé si aucune ligne n'est activée"));
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    Cliquer(Item("BtnOK", alerte));
    ASSERT_TRUE(AttendreVisible(alerte, false));

    // With a line it engages; the working screen's engage button shows it.
    CanvasLignes::LigneValide = true;
    Cliquer(Item("btnEngagementPage", page));
    ASSERT_TRUE(QTest::qWaitFor([] { return AutoGuidage::Autoguidage; }, Attente));
    QQuickItem* image = Item("imageBtnEngagement");
    EXPECT_TRUE(QTest::qWaitFor([&] { return image->property("index").toInt() == 1; }, Attente));
    QImage capture = fenetre_->grabWindow();
    ASSERT_FALSE(capture.isNull());
    capture.save(QStringLiteral(TARNIS_DOSSIER_CAPTURES "/parcours_volant_pelion2.png"));
    QSet<QRgb> couleurs;
    for (int y = 0; y < capture.height(); y += 8)
        for (int x = 0; x < capture.width(); x += 8)
            couleurs.insert(capture.pixel(x, y) & 0xF0F0F0);
    EXPECT_GE(couleurs.size(), 6);
    Cliquer(Item("btnEngagementPage", page));
    EXPECT_TRUE(QTest::qWaitFor([] { return !AutoGuidage::Autoguidage; }, Attente));

    // The vehicle page's calibration button opens the hub; its steering calibration shows the
    // CAN vehicle's sensor centre.
    CanvasVehicule::LiensSelection().afficherCalibration();
    QQuickItem* hub = Item("CanvasCalibrations");
    ASSERT_TRUE(AttendreVisible(hub));
    Cliquer(Item("btnCalibrationVehicule", hub));
    QQuickItem* calibration = Item("CalibrationVehicule", hub);
    ASSERT_TRUE(AttendreVisible(calibration));
    EXPECT_TRUE(AttendreTexte(Item("inputAngleVolantCentre", calibration), QStringLiteral("32128")));
    EXPECT_TRUE(Item("groupeCentre", calibration)->isVisible());
}

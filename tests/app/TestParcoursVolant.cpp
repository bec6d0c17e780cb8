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
constexpr int Attente = 20000;

class ParcoursVolant : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        setenv("TARNIS_PLUGINS_SIMULES", "1", 1);
        Horloge::PiloterALaMain(false);
        Application::Identite();
        Application::FormatSurface();
    }
    void TearDown() override
    {
        BoucleFrame::Arreter();
        moteur_.reset();
        terminal_.reset();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        DemarrageVehicules::Reinitialiser();
        CanvasLignes::Reinitialiser();
        AutoGuidage::Reinitialiser();
        unsetenv("TARNIS_PLUGINS_SIMULES");
        TestSauvegardes::TearDown();
    }

    QQuickItem* Item(const char* nom, QQuickItem* sous = nullptr)
    {
        auto* item = qobject_cast<QQuickItem*>(
            ArbreScene::Controle(sous ? sous : fenetre_->contentItem(), QString::fromLatin1(nom)));
        EXPECT_NE(item, nullptr) << nom;
        return item;
    }
    void Cliquer(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item->isVisible() && item->isEnabled(); }, Attente))
            << item->objectName().toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    bool AttendreVisible(QQuickItem* item, bool visible = true)
    {
        return item && QTest::qWaitFor([&] { return item->isVisible() == visible; }, Attente);
    }
    bool AttendreTexte(QQuickItem* item, const QString& texte)
    {
        return item && QTest::qWaitFor([&] { return item->property("text").toString() == texte; }, Attente);
    }

    std::unique_ptr<Terminal> terminal_;
    std::unique_ptr<QQmlApplicationEngine> moteur_;
    QQuickWindow* fenetre_ = nullptr;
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

    terminal_ = std::make_unique<Terminal>();
    moteur_ = std::make_unique<QQmlApplicationEngine>();
    fenetre_ = Application::ConstruireFenetre(*moteur_, *terminal_);
    ASSERT_NE(fenetre_, nullptr);
    BoucleFrame::Demarrer();
    // The page is the subject here, not the receiver: it keeps a fix.
    FixesSimules fixes;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre_));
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

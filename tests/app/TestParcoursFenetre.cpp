// A driver's journey in the real window, built as main() builds it and driven only by mouse
// clicks on the window at named items: the safety message refused then accepted, the ground
// texture chosen, the last field continued, then quitting from the right menu's settings; and
// the section controller's page reached through the advanced settings, with the simulated
// controller the terminal registers for a demonstration.
#include "Apparence.h"
#include "Application.h"
#include "ArborescenceChamp.h"
#include "ArbreScene.h"
#include "BoucleFrame.h"
#include "BoutonsClick.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasOutils.h"
#include "CanvasParametres.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "DemarrageVehicules.h"
#include "LiensPagesChamps.h"
#include "Outil.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaireGenerique.h"
#include "SectionsProtocolesManager.h"
#include "Terminal.h"
#include "TestSauvegardes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace
{
constexpr int Attente = 20000;

class ParcoursFenetre : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Horloge::PiloterALaMain(false);
        Application::Identite();
        Application::FormatSurface();
    }
    void TearDown() override
    {
        BoucleFrame::Arreter();
        moteur_.reset();
        terminal_.reset();
        CanvasChamps::Reinitialiser();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        DemarrageVehicules::Reinitialiser();
        SectionsProtocolesManager::Reinitialiser();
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

    // A press and release at the item's centre, as a finger would.
    void Cliquer(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item->isVisible() && item->isEnabled(); }, Attente))
            << item->objectName().toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // A house button once its page has given it its action (pages bind theirs in a first frame).
    QQuickItem* Branche(QQuickItem* item)
    {
        auto* bouton = qobject_cast<BoutonsClick*>(item);
        EXPECT_NE(bouton, nullptr);
        EXPECT_TRUE(bouton && QTest::qWaitFor([&] { return bool(bouton->FonctionAppuiCourt); }, Attente));
        return item;
    }

    bool AttendreVisible(QQuickItem* item, bool visible = true)
    {
        return item && QTest::qWaitFor([&] { return item->isVisible() == visible; }, Attente);
    }

    void Ouvrir()
    {
        terminal_ = std::make_unique<Terminal>();
        moteur_ = std::make_unique<QQmlApplicationEngine>();
        fenetre_ = Application::ConstruireFenetre(*moteur_, *terminal_);
        ASSERT_NE(fenetre_, nullptr);
        BoucleFrame::Demarrer();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre_));
    }

    // The window as drawn, saved beside the test.
    QImage Capture(const QString& nom)
    {
        QImage image;
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                image = fenetre_->grabWindow();
                return !image.isNull();
            },
            Attente));
        image.save(QStringLiteral(TARNIS_DOSSIER_CAPTURES "/") + nom);
        return image;
    }

    // The pixel of the drawn window under an item's point.
    QColor Pixel(const QImage& image, QQuickItem* item, QPointF point) const
    {
        const double echelle = image.width() / static_cast<double>(fenetre_->width());
        const QPointF p = item->mapToScene(point) * echelle;
        return image.pixelColor(p.toPoint());
    }

    // Not flat, the named buttons drawn over the ground, and the red vehicle in view.
    void VerifierCapture(const QString& nom, std::initializer_list<const char*> boutons)
    {
        const QImage image = Capture(nom);
        ASSERT_FALSE(image.isNull());
        QSet<QRgb> couleurs;
        int rouge = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
            {
                const QColor c = image.pixelColor(x, y);
                couleurs.insert(qRgb(c.red() & 0xF0, c.green() & 0xF0, c.blue() & 0xF0));
                if (c.red() > 120 && c.green() < 80 && c.blue() < 80)
                    ++rouge;
            }
        EXPECT_GE(couleurs.size(), 8) << nom.toStdString();
        EXPECT_GT(rouge, 20) << nom.toStdString();
        const double echelle = image.width() / static_cast<double>(fenetre_->width());
        for (const char* b : boutons)
        {
            QQuickItem* item = Item(b);
            ASSERT_NE(item, nullptr);
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // The tile's own colour near its edges, where no label is drawn.
            const QVariant v = item->property("couleur");
            const QColor attendu = v.isValid() ? v.value<QColor>() : QColor(0x37, 0x47, 0x4f);
            int commeLaTuile = 0, total = 0;
            for (double fx : {0.12, 0.88})
                for (double fy : {0.2, 0.5, 0.8})
                {
                    const QColor c = image.pixelColor(static_cast<int>((r.left() + r.width() * fx) * echelle),
                                                      static_cast<int>((r.top() + r.height() * fy) * echelle));
                    ++total;
                    if (std::abs(c.red() - attendu.red()) < 40 && std::abs(c.green() - attendu.green()) < 40 &&
                        std::abs(c.blue() - attendu.blue()) < 40)
                        ++commeLaTuile;
                }
            EXPECT_GT(commeLaTuile, total / 2) << b << " drawn over the ground in " << nom.toStdString();
        }
    }

    std::unique_ptr<Terminal> terminal_;
    std::unique_ptr<QQmlApplicationEngine> moteur_;
    QQuickWindow* fenetre_ = nullptr;
};
} // namespace

TEST_F(ParcoursFenetre, DemarrageReglagesContinuerEtQuitter)
{
    // A save tree with a last field to continue.
    auto champ = std::make_shared<Champ>();
    champ->nom = "Parcelle";
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
    SauvegardeDernierChamp dernier;
    dernier.nomChamp = "Parcelle";
    SauvegardesBinaireGenerique::SauvegardeObjet(dernier, ArborescenceChamp::DossierChamps,
                                                 ArborescenceChamp::NomDernierChamp, true);

    ASSERT_NO_FATAL_FAILURE(Ouvrir());

    QQuickItem* menu = Item("MenuDemarrage");
    QQuickItem* message = Item("MessageSecurite");
    QQuickItem* parametres = Item("CanvasParam");
    QQuickItem* continuer = Item("btnContinuerChamp");
    QQuickItem* libelle = Item("textContinuer");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return libelle->property("text").toString() == QStringLiteral("Continuer\r\nParcelle"); }, Attente));
    EXPECT_TRUE(continuer->isEnabled());
    VerifierCapture(QStringLiteral("parcours_menu_demarrage.png"),
                    {"btnNouveauChamp", "btnParametres", "btnMenuDemarrage", "btnParametresMenu"});

    // The safety message: refused, nothing opens; asked again; accepted, the settings open.
    Cliquer(Item("btnParametres"));
    ASSERT_TRUE(AttendreVisible(message));
    Cliquer(Item("btnRefuser", message));
    ASSERT_TRUE(AttendreVisible(message, false));
    EXPECT_FALSE(parametres->isVisible());
    EXPECT_TRUE(menu->isVisible());
    Cliquer(Item("btnParametres"));
    ASSERT_TRUE(AttendreVisible(message));
    Cliquer(Item("btnValider", message));
    ASSERT_TRUE(AttendreVisible(parametres));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(Item("CanvasQuitter", parametres)->isVisible());

    // Appearance, texture 0: saved, and the settings go back to the start menu they came from.
    Cliquer(Item("btnApparence", parametres));
    QQuickItem* apparence = Item("CanvasApparence", parametres);
    ASSERT_TRUE(AttendreVisible(apparence));
    Cliquer(Item("btnApparence0", apparence));
    ASSERT_TRUE(AttendreVisible(menu));
    EXPECT_FALSE(parametres->isVisible());
    auto sauve = SauvegardesBinaireGenerique::ChargerObjet<Apparence>(Apparence::Dossier, Apparence::NomFichier);
    ASSERT_TRUE(sauve);
    EXPECT_EQ(sauve->apparence, 0);
    EXPECT_FALSE(message->isVisible()) << "accepted once, asked no more";

    // Continue: the last field opens and the working screen shows.
    Cliquer(continuer);
    ASSERT_TRUE(AttendreVisible(menu, false));
    ASSERT_NE(CanvasChamps::champActif, nullptr);
    EXPECT_EQ(CanvasChamps::champActif->nom, "Parcelle");
    EXPECT_EQ(libelle->property("text").toString(), QStringLiteral("Fermer\r\nParcelle"));
    VerifierCapture(QStringLiteral("parcours_ecran_travail.png"), {"btnMenuDemarrage", "btnRecepteur", "btnParametresMenu"});

    // Right menu, settings: quitting asks first; no goes on, yes ends the event loop with 0.
    Cliquer(Item("btnParametresMenu"));
    ASSERT_TRUE(AttendreVisible(parametres));
    EXPECT_FALSE(qobject_cast<CanvasParametres*>(parametres)->RetourMenuPrincipal());
    QQuickItem* question = Item("CanvasMessageAlerteQuestion");
    Cliquer(Item("btnQuitter", parametres));
    ASSERT_TRUE(AttendreVisible(question));
    Cliquer(Item("ButtonNon", question));
    ASSERT_TRUE(AttendreVisible(question, false));
    QTest::qWait(200);
    EXPECT_TRUE(fenetre_->isVisible());

    Cliquer(Item("btnQuitter", parametres));
    ASSERT_TRUE(AttendreVisible(question));
    QEventLoop boucle;
    QTimer::singleShot(0, [&] { Cliquer(Item("ButtonOui", question)); });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&] { boucle.exit(99); });
    garde.start(Attente);
    EXPECT_EQ(boucle.exec(), 0);
}

TEST_F(ParcoursFenetre, PageSectionsParLesParametresAvances)
{
    setenv("TARNIS_PLUGINS_SIMULES", "1", 1);
    ASSERT_NO_FATAL_FAILURE(Ouvrir());

    // An implement whose controller reports its sections, chosen as the implement list does.
    auto outil = std::make_shared<Outil>();
    outil->nbSection = 3;
    outil->sections.assign(3, Sections{});
    for (auto& s : outil->sections)
        s.largeurSection = 2.0;
    outil->largeur = 6;
    outil->protocoleCoupureAuto = "Radion";
    outil->retourInfoCoupure = true;
    CanvasOutils::OutilSelect(outil);

    // Settings, past the safety message; advanced; Sections.
    Cliquer(Branche(Item("btnParametres")));
    QQuickItem* message = Item("MessageSecurite");
    ASSERT_TRUE(AttendreVisible(message));
    Cliquer(Item("btnValider", message));
    QQuickItem* parametres = Item("CanvasParam");
    ASSERT_TRUE(AttendreVisible(parametres));
    Cliquer(Branche(Item("btnAvance", parametres)));
    QQuickItem* avance = Item("CanvasParametresAvance");
    ASSERT_TRUE(AttendreVisible(avance));
    Cliquer(Branche(Item("btnSections", avance)));
    QQuickItem* emplacement = Item("CanvasSections", avance);
    ASSERT_TRUE(AttendreVisible(emplacement));
    EXPECT_EQ(Item("titrePage", avance)->property("text").toString(), QStringLiteral("Gestion des sections"));

    // One header: the host's frame; the page's own bar stays hidden under it.
    QQuickItem* page = Item("pageSections", emplacement);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Item("btnRetour", page)->isVisible());
    EXPECT_FALSE(Item("titrePage", page)->isVisible());
    EXPECT_TRUE(Item("btnRetour", avance)->isVisible());

    // The link started with the simulated controller: the master button, on at its first answer.
    QQuickItem* bouton = Item("btnGeneral", page);
    QQuickItem* libelle = Item("textGeneral", page);
    ASSERT_TRUE(AttendreVisible(bouton));
    ASSERT_TRUE(QTest::qWaitFor([&] { return libelle->property("text").toString() == QStringLiteral("Général ON"); },
                                Attente));
    EXPECT_EQ(Item("textEtatLien", page)->property("text").toString(), QStringLiteral("Contrôleur connecté"));
    EXPECT_EQ(Item("textProtocole", page)->property("text").toString(), QStringLiteral("Protocole de l'outil : Radion"));

    // The label follows the driver's presses.
    Cliquer(bouton);
    EXPECT_EQ(libelle->property("text").toString(), QStringLiteral("Général OFF"));
    Cliquer(bouton);
    EXPECT_EQ(libelle->property("text").toString(), QStringLiteral("Général ON"));

    // Drawn: the green master button on the page, under the host's title bar.
    QImage image;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            image = Capture(QStringLiteral("parcours_sections.png"));
            const QColor c = Pixel(image, bouton, QPointF(bouton->width() / 2, bouton->height() / 2 + 40));
            return c.green() > 128 && c.red() < 100;
        },
        Attente))
        << "green master button";
    QQuickItem* titre = Item("titrePage", avance);
    const QColor barre = Pixel(image, titre, QPointF(-40, titre->height() / 2));
    EXPECT_EQ(barre.rgb() & 0xF0F0F0, QColor(0x26, 0x32, 0x38).rgb() & 0xF0F0F0) << "the host's title bar";

    // The host's back button closes the page and the advanced settings.
    Cliquer(Item("btnRetour", avance));
    ASSERT_TRUE(AttendreVisible(avance, false));
}

TEST_F(ParcoursFenetre, VehiculeReplaceEnModeManuelLuParLeRecepteur)
{
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    auto champ = std::make_shared<Champ>();
    champ->nom = "Parcelle";
    champ->refLatitude = 45.0;
    champ->refLongitude = 3.0;
    CanvasChamps::ChampActif(champ);

    // Manual mode, the vehicle put where a task left it: the receiver's readout follows the object.
    CanvasSatellite::ModeManuel();
    ASSERT_TRUE(LiensPagesChamps::placerVehicule);
    LiensPagesChamps::placerVehicule(Vector3d(30.0, 0.0, 40.0), 90.0);
    auto* satellite = CanvasSatellite::Instance();
    ASSERT_NE(satellite, nullptr);
    const QRegularExpression position(QStringLiteral("\\(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\\)"));
    double x = 0, z = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            satellite->InfosTest();
            const auto m = position.match(QString::fromStdString(satellite->Vue().textPosVe));
            if (!m.hasMatch())
                return false;
            x = m.captured(1).toDouble();
            z = m.captured(3).toDouble();
            return std::abs(x - 30.0) < 0.2 && std::abs(z - 40.0) < 0.2;
        },
        Attente))
        << satellite->Vue().textPosVe;
    CanvasSatellite::Reinitialiser();
    LiensPagesChamps::Reinitialiser();
}

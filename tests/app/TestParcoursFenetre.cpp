// A driver's journey in the real window, built as main() builds it and driven only by mouse
// clicks on the window at named items: the safety message refused then accepted, the ground
// texture chosen, the last field continued, then quitting from the right menu's settings; and
// the section controller's page reached through the advanced settings, with the simulated
// controller the terminal registers for a demonstration; and a newcomer's first drive in manual
// mode, with a straight line made from the A/B panel beside the manual controls.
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
#include "ContrastePixels.h"
#include "Champ.h"
#include "DemarrageVehicules.h"
#include "FenetreTerminal.h"
#include "Horloge.h"
#include "LiensPagesChamps.h"
#include "Localisation.h"
#include "MaterielTablette.h"
#include "Outil.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaireGenerique.h"
#include "SectionsProtocolesManager.h"
#include "Terminal.h"
#include "TestSauvegardes.h"
#include "Vehicule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
class ParcoursFenetre : public FenetreTerminal
{
protected:
    void RemettreEtats() override
    {
        CanvasChamps::Reinitialiser();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        DemarrageVehicules::Reinitialiser();
        SectionsProtocolesManager::Reinitialiser();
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

    // A list row pressed until its details show: the list fills, and may fill again, in the
    // frames after the page opens, so the row is looked up afresh at each try.
    bool Choisir(const char* ligne, const char* detail, const QString& attendu, const char* bouton)
    {
        QQuickItem* liste = Item("CanvasVehiculesEtOutils");
        const auto montre = [&]
        {
            auto* details = ArbreScene::Controle(liste, QString::fromLatin1(detail));
            return details && details->property("text").toString().contains(attendu);
        };
        // Press a row once; press again only when the list was filled again (the press went to
        // a row that is gone) or when nothing came of it for a long while: a second press on a
        // slow machine must not undo the first.
        QPointer<QQuickItem> appuyee;
        QElapsedTimer depuis;
        return QTest::qWaitFor(
            [&]
            {
                if (montre())
                    return true;
                // Under a heavy load the list has been seen to close just after it opened: the
                // driver opens it again from its side-menu button.
                if (!liste->isVisible())
                {
                    if (QQuickItem* menu = Item(bouton); menu && menu->isVisible() && depuis.isValid() &&
                                                         depuis.elapsed() > 1000)
                    {
                        const QPointF c = menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2));
                        QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::NoModifier, c.toPoint());
                        appuyee.clear();
                        depuis.start();
                    }
                    return false;
                }
                auto* rangee = qobject_cast<QQuickItem*>(ArbreScene::Controle(liste, QString::fromLatin1(ligne)));
                const bool aRepresser = rangee != appuyee.data() || (depuis.isValid() && depuis.elapsed() > 10000);
                if (rangee && rangee->isVisible() && rangee->isEnabled() && aRepresser)
                {
                    const QPointF centre = rangee->mapToScene(QPointF(rangee->width() / 2, rangee->height() / 2));
                    QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
                    appuyee = rangee;
                    depuis.start();
                }
                return false;
            },
            3 * Attente);
    }

    // A save tree with a last field to continue.
    static void DernierChamp(const std::string& nom)
    {
        auto champ = std::make_shared<Champ>();
        champ->nom = nom;
        ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
        SauvegardeDernierChamp dernier;
        dernier.nomChamp = nom;
        SauvegardesBinaireGenerique::SauvegardeObjet(dernier, ArborescenceChamp::DossierChamps,
                                                     ArborescenceChamp::NomDernierChamp, true);
    }

    // Manual mode from the receiver page, answered yes; `surPage` looks at the page first.
    void PasserEnModeManuel(const std::function<void()>& surPage = {})
    {
        QQuickItem* recepteur = Item("CanvasSatellite");
        Cliquer(Item("btnRecepteur"));
        ASSERT_TRUE(AttendreVisible(recepteur));
        if (surPage)
            surPage();
        QQuickItem* question = Item("CanvasMessageAlerteQuestion");
        Cliquer(Item("btnManuel", recepteur));
        ASSERT_TRUE(AttendreVisible(question));
        Cliquer(Item("ButtonOui", question));
        Cliquer(Item("btnRetour", recepteur));
        ASSERT_TRUE(AttendreVisible(recepteur, false));
    }

    QRectF Rect(QQuickItem* item) const { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

    // Every shown text reads 16 px at least and stays inside the window.
    void VerifierTextes(const char* ecran)
    {
        std::function<void(QQuickItem*)> visiter = [&](QQuickItem* item)
        {
            if (!item->isVisible() || item->opacity() < 0.01)
                return;
            const QVariant texte = item->property("text");
            const QVariant police = item->property("font");
            if (texte.isValid() && police.isValid() && !texte.toString().trimmed().isEmpty() && item->width() > 0)
            {
                const QFont f = police.value<QFont>();
                const double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96 / 72;
                EXPECT_GE(px, 16) << ecran << ": '" << texte.toString().toStdString() << "'";
                EXPECT_FALSE(item->property("truncated").toBool()) << ecran << ": '" << texte.toString().toStdString() << "'";
            }
            for (QQuickItem* enfant : item->childItems())
                visiter(enfant);
        };
        visiter(fenetre_->contentItem());
    }

};
} // namespace

TEST_F(ParcoursFenetre, DemarrageReglagesContinuerEtQuitter)
{
    // A save tree with a last field to continue.
    ASSERT_NO_FATAL_FAILURE(DernierChamp("Parcelle"));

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
    ASSERT_TRUE(AttendreFrames(10)) << "the loop goes on after no";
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

TEST_F(ParcoursFenetre, PremiereConduiteManuelleEtLigneAB)
{
    // A vehicle and an implement on the tablet, none chosen yet.
    const Vehicule vehicule = TracteurDeere();
    SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{vehicule}, Vehicule::Dossier, Vehicule::NomListe);
    const Outil outil = Semoir6m();
    SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{outil}, Outil::Dossier, Outil::NomListe);

    // Pictures the window cannot decode (a missing image plug-in) are warned about.
    static QStringList images;
    images.clear();
    static QtMessageHandler suivant = nullptr;
    suivant = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& contexte, const QString& message)
        {
            if (message.contains(QStringLiteral("Error decoding")))
                images << message;
            suivant(type, contexte, message);
        });

    setenv("TARNIS_PLUGINS_SIMULES", "1", 1);
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    VerifierTextes("start menu");

    // The vehicle, then the implement, chosen in their lists.
    QQuickItem* listes = Item("CanvasVehiculesEtOutils");
    Cliquer(Branche(Item("btnVehicule")));
    ASSERT_TRUE(AttendreVisible(listes));
    ASSERT_TRUE(AttendreVisible(Item("CanvasVehicules", listes)));
    ASSERT_TRUE(Choisir("ScrollViewSelectVehicule0", "textMarque", "Deere", "btnVehicule"));
    Cliquer(Item("btnValider", listes));
    ASSERT_TRUE(AttendreVisible(listes, false));
    Cliquer(Item("btnOutil"));
    ASSERT_TRUE(AttendreVisible(listes));
    ASSERT_TRUE(AttendreVisible(Item("CanvasOutils", listes)));
    ASSERT_TRUE(Choisir("ScrollViewOutils0", "textNom", "Semoir 6 m", "btnOutil"));
    Cliquer(Item("btnValider", listes));
    ASSERT_TRUE(AttendreVisible(listes, false));

    // Manual mode from the receiver page.
    ASSERT_NO_FATAL_FAILURE(PasserEnModeManuel([this] { VerifierTextes("receiver page"); }));
    QQuickItem* question = Item("CanvasMessageAlerteQuestion");

    // Paint on; the speed slider dragged to 8 km/h.
    QQuickItem* commandes = Item("sliderVitesse")->parentItem();
    while (commandes->parentItem() && commandes->parentItem()->objectName() != QStringLiteral("CanvasPrincipal"))
        commandes = commandes->parentItem();
    ASSERT_TRUE(AttendreVisible(commandes));
    Cliquer(Item("btnPeinture"));
    QQuickItem* curseur = Item("sliderVitesse");
    Glisser(curseur, 0, 8.5, 2);
    EXPECT_EQ(static_cast<int>(curseur->property("value").toDouble()), 8);
    VerifierTextes("working screen, manual driving");

    // A new straight line: its A/B panel and the bottom menu sit beside the manual controls.
    QQuickItem* lignes = Item("CanvasLignesABetChamps");
    Cliquer(Item("btnLignes"));
    ASSERT_TRUE(AttendreVisible(lignes));
    Cliquer(Item("btnLigneDroite", lignes));
    ASSERT_TRUE(AttendreVisible(lignes, false));
    QQuickItem* panneau = Item("panneauAB");
    ASSERT_TRUE(AttendreVisible(panneau));
    const QRectF zoneCommandes = Rect(commandes);
    EXPECT_FALSE(Rect(panneau).intersects(zoneCommandes)) << "A/B panel over the manual controls";
    EXPECT_FALSE(Rect(Item("btnCam3D")->parentItem()).intersects(zoneCommandes)) << "bottom menu over the manual controls";
    EXPECT_FALSE(Rect(Item("textNomLignePrincipal")).intersects(Rect(Item("btnMenuDemarrage"))))
        << "line name over the menu button";

    // A pressed where it shows, then B once the tractor has driven on.
    const QVariant volant = Item("sliderVolant")->property("value");
    Cliquer(Item("btnA"));
    QQuickItem* b = Item("btnB");
    ASSERT_TRUE(AttendreVisible(b)) << "A took the press";
    EXPECT_EQ(Item("sliderVolant")->property("value"), volant) << "the press went to the steering slider";
    // B is refused under a metre from A; the tractor drives on from where A was taken.
    ASSERT_TRUE(AttendreMetres(5.0)) << "the tractor drove on after A";
    Cliquer(b);
    ASSERT_TRUE(AttendreVisible(question));
    Cliquer(Item("ButtonOui", question));
    QQuickItem* nommage = Item("CanvasSauvegardeLignes");
    ASSERT_TRUE(AttendreVisible(nommage));
    QQuickItem* nom = Item("inputNomLigne", nommage);
    Cliquer(nom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nom->hasActiveFocus(); }, Attente));
    QTest::keyClick(fenetre_, Qt::Key_A, Qt::ControlModifier);
    for (char c : std::string("Bordure"))
        QTest::keyClick(fenetre_, c);
    EXPECT_EQ(nom->property("text").toString(), QStringLiteral("Bordure"));
    Cliquer(Item("btnValider", nommage));
    ASSERT_TRUE(AttendreVisible(nommage, false));
    QQuickItem* decalage = Item("panneauDecalage");
    ASSERT_TRUE(AttendreVisible(decalage));
    EXPECT_FALSE(Rect(decalage).intersects(zoneCommandes)) << "shift panel over the manual controls";
    EXPECT_FALSE(Rect(decalage).intersects(Rect(Item("btnParametresMenu")))) << "shift panel under the right menu";
    VerifierTextes("working screen, guidance");
    Capture(QStringLiteral("parcours_ligne_manuelle.png"));
    qInstallMessageHandler(suivant);
    EXPECT_TRUE(images.isEmpty()) << images.join(QLatin1Char('\n')).toStdString();
}

// The working screen's "Volant" slider, dragged by the pointer, steers the manual-mode tractor
// of a vehicle whose protocol page has no hardware to read the wheel from.
TEST_F(ParcoursFenetre, LeCurseurVolantTourneLeTracteurEnModeManuel)
{
    Vehicule vehicule;
    vehicule.marque = "Velmor";
    vehicule.protocoleAutoguidage = "VolantVelmor";
    vehicule.empattement = 2.8;
    SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{vehicule}, Vehicule::Dossier, Vehicule::NomListe);
    ASSERT_NO_FATAL_FAILURE(DernierChamp("Parcelle"));
    setenv("TARNIS_PLUGINS_SIMULES", "1", 1);
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    QQuickItem* listes = Item("CanvasVehiculesEtOutils");
    Cliquer(Branche(Item("btnVehicule")));
    ASSERT_TRUE(AttendreVisible(listes));
    ASSERT_TRUE(AttendreVisible(Item("CanvasVehicules", listes)));
    ASSERT_TRUE(Choisir("ScrollViewSelectVehicule0", "textMarque", "Velmor", "btnVehicule"));
    Cliquer(Item("btnValider", listes));
    ASSERT_TRUE(AttendreVisible(listes, false));

    ASSERT_NO_FATAL_FAILURE(PasserEnModeManuel());

    // The last field continued, the safety message accepted: the working screen is clear.
    QQuickItem* menu = Item("MenuDemarrage");
    QQuickItem* message = Item("MessageSecurite");
    Cliquer(Item("btnContinuerChamp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->isVisible() || !menu->isVisible(); }, Attente));
    if (message->isVisible())
        Cliquer(Item("btnValider", message));
    ASSERT_TRUE(AttendreVisible(menu, false));

    QQuickItem* vitesse = Item("sliderVitesse");
    ASSERT_TRUE(AttendreVisible(vitesse));
    Glisser(vitesse, 0, 5);
    QQuickItem* volant = Item("sliderVolant");
    // Moving straight on first, then three quarters of the right stop.
    ASSERT_TRUE(QTest::qWaitFor([] { return Localisation::Vitesse() > 3.0; }, Attente));
    const double cap = Localisation::Cap();
    Glisser(volant, 0, 560);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::remainder(Localisation::Cap() - cap, 360.0) > 30.0; }, Attente))
        << "heading " << cap << " -> " << Localisation::Cap();
    EXPECT_GT(volant->property("value").toDouble(), 500.0) << "the thumb went back";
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

TEST_F(ParcoursFenetre, NtripOuvertDuRecepteurAuDessusEtAuDoigt)
{
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    Cliquer(Branche(Item("btnRecepteur")));
    QQuickItem* recepteur = Item("CanvasSatellite");
    ASSERT_TRUE(AttendreVisible(recepteur));

    // The serial page's hint reads on the page's background.
    QQuickItem* indication = Item("textInfoErreur", recepteur);
    ASSERT_NE(indication, nullptr);
    const QImage page = Capture(QStringLiteral("parcours_recepteur.png"));
    const QColor fond = Pixel(page, indication, QPointF(indication->width() - 1, indication->height() / 2));
    EXPECT_GE(ContrastePixels::Rapport(indication->property("color").value<QColor>(), fond), 4.5);

    Cliquer(Item("btnParamNtrip", recepteur));
    QQuickItem* ntrip = Item("PageNtrip");
    QQuickItem* quitter = Item("btnQuitter", ntrip);
    ASSERT_TRUE(AttendreVisible(quitter));
    Capture(QStringLiteral("parcours_ntrip.png"));
    for (const char* nom : {"btnQuitter", "btnConnexionNtrip", "btnDeconnexion", "btnNouvelleConnexion", "btnModifNtrip",
                            "btnSupprNtip", "btnExportLogs", "btnSupprLogs"})
    {
        QQuickItem* b = Item(nom, ntrip);
        ASSERT_NE(b, nullptr);
        EXPECT_GE(b->height(), 64.0) << nom;
    }
    // Its quit button takes the touch, not the page under it, and leaves the receiver page shown.
    Cliquer(quitter);
    EXPECT_TRUE(AttendreVisible(quitter, false));
    EXPECT_TRUE(recepteur->isVisible());
}

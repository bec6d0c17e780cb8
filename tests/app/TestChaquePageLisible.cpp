// Every page and dialog a driver can reach, opened in the real window the way a finger does, and
// read from the drawn pixels: each shown text must stand out from what lies under it (WCAG
// contrast of 3:1 at least) and never read "NaN", "inf", "undefined" or "[object ...]".
#include "Application.h"
#include "ArborescenceChamp.h"
#include "ArbreScene.h"
#include "BoucleFrame.h"
#include "BoutonsClick.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasOutils.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ContrastePixels.h"
#include "DemarrageVehicules.h"
#include "LiensPagesChamps.h"
#include "Outil.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaireGenerique.h"
#include "SectionsProtocolesManager.h"
#include "Terminal.h"
#include "TestSauvegardes.h"
#include "Vehicule.h"

#include <QImage>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

namespace
{
constexpr int Attente = 20000;

bool Proche(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class ChaquePageLisible : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Horloge::PiloterALaMain(false);
        Application::Identite();
        Application::FormatSurface();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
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
        CanvasSatellite::Reinitialiser();
        LiensPagesChamps::Reinitialiser();
        QLocale::setDefault(QLocale::c());
        unsetenv("TARNIS_PLUGINS_SIMULES");
        TestSauvegardes::TearDown();
    }

    QQuickItem* Trouver(const char* nom, QQuickItem* sous = nullptr)
    {
        return qobject_cast<QQuickItem*>(
            ArbreScene::Controle(sous ? sous : fenetre_->contentItem(), QString::fromLatin1(nom)));
    }
    QQuickItem* Item(const char* nom, QQuickItem* sous = nullptr)
    {
        QQuickItem* item = Trouver(nom, sous);
        EXPECT_NE(item, nullptr) << nom;
        return item;
    }
    bool Attendre(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, attente_); }
    bool AttendreVisible(QQuickItem* item, bool visible = true)
    {
        return item && Attendre([&] { return item->isVisible() == visible; });
    }
    // A press at the item's centre once it shows and, for a house button, once its page gave it
    // its action.
    bool Cliquer(QQuickItem* item)
    {
        // A missing or hidden button is given up on quickly; a page on its way is waited for.
        attente_ = item && item->isVisible() ? Attente : 3000;
        struct Remettre
        {
            int& a;
            ~Remettre() { a = Attente; }
        } remettre{attente_};
        if (!item || !Attendre([&] { return item->isVisible() && item->isEnabled() && item->width() > 0; }))
            return false;
        // A house button bound from C++ acts once its page has bound it (in a first frame); one
        // wired by its QML handler has no C++ action to wait for.
        if (auto* bouton = qobject_cast<BoutonsClick*>(item))
            QTest::qWaitFor([&] { return bool(bouton->FonctionAppuiCourt); }, 1000);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::qWait(1);
        return true;
    }
    bool Cliquer(const char* nom, QQuickItem* sous = nullptr) { return Cliquer(Item(nom, sous)); }

    // The effective opacity of an item: its own times its ancestors'.
    static double Opacite(QQuickItem* item)
    {
        double o = 1.0;
        for (QQuickItem* i = item; i; i = i->parentItem())
            o *= i->opacity();
        return o;
    }
    // What of the item's box is drawn: clipped by its clipping ancestors and the window.
    QRectF BoiteVisible(QQuickItem* item) const
    {
        QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        for (QQuickItem* i = item->parentItem(); i; i = i->parentItem())
            if (i->clip())
                r &= i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        return r & QRectF(0, 0, fenetre_->width(), fenetre_->height());
    }

    // Reads the window as drawn now: every visible text is checked against its pixels.
    void Lire(const QString& page)
    {
        // Let the page settle: its texts are bound in the frames after it opens.
        QTest::qWait(150);
        QImage image;
        ASSERT_TRUE(Attendre(
            [&]
            {
                image = fenetre_->grabWindow();
                return !image.isNull();
            }));
        image.save(QStringLiteral(TARNIS_DOSSIER_CAPTURES "/lisible_%1.png").arg(pages_.size() + 1, 2, 10, QLatin1Char('0')));
        pages_ << page;
        const double echelle = image.width() / static_cast<double>(fenetre_->width());
        static const QRegularExpression interdit(QStringLiteral("\\b(NaN|inf|undefined)\\b|\\[object"));

        std::function<void(QQuickItem*)> visiter = [&](QQuickItem* item)
        {
            if (!item->isVisible() || item->opacity() < 0.01)
                return;
            const bool texte = item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
                               item->inherits("QQuickTextEdit");
            const QString t = texte ? item->property("text").toString() : QString();
            if (texte && !t.trimmed().isEmpty() && Opacite(item) > 0.5)
            {
                const QRectF boite = BoiteVisible(item);
                if (boite.width() >= 2 && boite.height() >= 2)
                    Verifier(page, item, t, image, boite, echelle);
                if (interdit.match(t).hasMatch())
                    fautes_ << page + QStringLiteral(": '") + t + QStringLiteral("' shows a value that is no number");
            }
            for (QQuickItem* enfant : item->childItems())
                visiter(enfant);
        };
        visiter(fenetre_->contentItem());
    }

    // The text's colour is found in its box, and stands out from the box's background.
    void Verifier(const QString& page, QQuickItem* item, const QString& t, const QImage& image, const QRectF& boite,
                  double echelle)
    {
        ++textes_;
        const QColor couleur = item->property("color").value<QColor>();
        const QRect px = QRectF(boite.topLeft() * echelle, boite.size() * echelle).toAlignedRect() & image.rect();
        std::map<QRgb, int> histogramme;
        int commeLeTexte = 0;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                ++histogramme[qRgb(c.red() & 0xF8, c.green() & 0xF8, c.blue() & 0xF8)];
                if (Proche(c, couleur, 40))
                    ++commeLeTexte;
            }
        QRgb fond = 0;
        int n = -1;
        for (auto [c, k] : histogramme)
            if (k > n)
            {
                n = k;
                fond = c;
            }
        const QColor couleurFond = QColor::fromRgb(fond);
        const QString qui = page + QStringLiteral(": '") + t.left(40) + QStringLiteral("' (") + item->objectName() +
                            QStringLiteral(")");
        const double ratio = ContrastePixels::Rapport(couleur, couleurFond);
        if (commeLeTexte < 3)
            fautes_ << qui + QStringLiteral(" is not drawn: no pixel of its colour ") + couleur.name() +
                           QStringLiteral(" in its box over ") + couleurFond.name();
        else if (ratio < 3.0)
            fautes_ << qui + QStringLiteral(" reads at %1:1, %2 on %3").arg(ratio, 0, 'f', 2).arg(couleur.name(), couleurFond.name());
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

    // Walks a wizard from its first page to its summary, reading each page.
    void Assistant(const QString& nom)
    {
        QQuickItem* assistant = Trouver("btnSuivant");
        ASSERT_NE(assistant, nullptr);
        QQuickItem* resume = Item("resume");
        for (int etape = 1; etape <= 40; ++etape)
        {
            QTest::qWait(50);
            const QString titre = Trouver("titrePage", assistant->parentItem()->parentItem())
                                      ? Trouver("titrePage", assistant->parentItem()->parentItem())->property("text").toString()
                                      : QString();
            Lire(nom + QStringLiteral(" %1 ").arg(etape) + titre);
            if (resume && resume->isVisible())
                return;
            if (QQuickItem* choix = Trouver("choix0"); choix && choix->isVisible() && choix->isEnabled())
                Cliquer(choix);
            QQuickItem* suivant = Trouver("btnSuivant");
            if (suivant && suivant->isVisible())
                Cliquer(suivant);
        }
        ADD_FAILURE() << nom.toStdString() << ": no summary after 40 pages";
    }

    std::unique_ptr<Terminal> terminal_;
    std::unique_ptr<QQmlApplicationEngine> moteur_;
    QQuickWindow* fenetre_ = nullptr;
    QStringList pages_, fautes_;
    int attente_ = Attente;
    int textes_ = 0;
};
} // namespace

TEST_F(ChaquePageLisible, ChaquePageSeLitSurSesPixels)
{
    // A field to continue, a vehicle and an implement to list.
    auto champ = std::make_shared<Champ>();
    champ->nom = "Parcelle";
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
    SauvegardeDernierChamp dernier;
    dernier.nomChamp = "Parcelle";
    SauvegardesBinaireGenerique::SauvegardeObjet(dernier, ArborescenceChamp::DossierChamps,
                                                 ArborescenceChamp::NomDernierChamp, true);
    Vehicule vehicule;
    vehicule.marque = "Deere";
    vehicule.modele = "6R 155";
    vehicule.empattement = 2.6;
    SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{vehicule}, Vehicule::Dossier, Vehicule::NomListe);
    Outil outil;
    outil.nom = "Semoir 6 m";
    outil.typeAttelage = "Porte";
    outil.nbSection = 3;
    outil.sections.assign(3, Sections{});
    for (auto& s : outil.sections)
        s.largeurSection = 2.0;
    outil.largeur = 6.0;
    outil.largeurTravail = 6.0;
    SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{outil}, Outil::Dossier, Outil::NomListe);

    setenv("TARNIS_PLUGINS_SIMULES", "1", 1);
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    QQuickItem* menu = Item("MenuDemarrage");
    ASSERT_TRUE(AttendreVisible(menu));
    Lire(QStringLiteral("start menu"));

    // Settings through the safety message, each settings page, the advanced ones, the quit question.
    QQuickItem* message = Item("MessageSecurite");
    ASSERT_TRUE(Cliquer("btnParametres"));
    ASSERT_TRUE(AttendreVisible(message));
    Lire(QStringLiteral("safety message"));
    ASSERT_TRUE(Cliquer("btnValider", message));
    QQuickItem* parametres = Item("CanvasParam");
    ASSERT_TRUE(AttendreVisible(parametres));
    Lire(QStringLiteral("settings: quit and frame rate"));
    QQuickItem* question = Item("CanvasMessageAlerteQuestion");
    ASSERT_TRUE(Cliquer("btnQuitter", parametres));
    ASSERT_TRUE(AttendreVisible(question));
    Lire(QStringLiteral("quit question"));
    ASSERT_TRUE(Cliquer("ButtonNon", question));
    ASSERT_TRUE(AttendreVisible(question, false));
    for (const char* onglet : {"btnApparence", "btnWifi", "btnGsm", "btnDateHeure", "btnVolume", "btnMaj"})
    {
        ASSERT_TRUE(Cliquer(onglet, parametres)) << onglet;
        Lire(QStringLiteral("settings: ") + QString::fromLatin1(onglet).mid(3));
        if (QString::fromLatin1(onglet) == QLatin1String("btnApparence") && Cliquer(Trouver("btnAPropos", parametres)))
            Lire(QStringLiteral("settings: about"));
    }
    QQuickItem* maj = Item("CanvasMaj", parametres);
    if (Cliquer(Trouver("btnAncienneVersion", maj)))
    {
        Lire(QStringLiteral("settings: older versions"));
        Cliquer(Trouver("btnAnnuler", Trouver("CanvasAncienneVersions", maj)));
    }
    if (Cliquer(Trouver("btnUsb", maj)))
    {
        Lire(QStringLiteral("settings: update from a USB stick"));
        Cliquer(Trouver("btnAnnuler", Trouver("CanvasMajUsb", maj)));
    }
    ASSERT_TRUE(Cliquer("btnAvance", parametres));
    QQuickItem* avance = Item("CanvasParametresAvance");
    ASSERT_TRUE(AttendreVisible(avance));
    Lire(QStringLiteral("advanced settings"));
    for (const char* onglet : {"btnCan", "btnVolant", "btnSections", "btnPwm", "btnGpio"})
    {
        ASSERT_TRUE(Cliquer(onglet, avance)) << onglet;
        Lire(QStringLiteral("advanced: ") + QString::fromLatin1(onglet).mid(3));
        // A page may answer with an alert (no active vehicle): read it, then close it.
        if (QQuickItem* alerte = Trouver("CanvasMessageAlerte"); alerte && alerte->isVisible())
            Cliquer(Trouver("BtnOK", alerte));
        if (!Trouver("btnCan", avance)->isVisible())
            Cliquer(Trouver("btnRetour", avance));
        if (!avance->isVisible())
        {
            Cliquer(Trouver("btnAvance", parametres));
            AttendreVisible(avance);
        }
    }
    if (avance->isVisible())
        Cliquer(Trouver("btnRetour", avance));
    if (!parametres->isVisible())
        Cliquer("btnParametres");
    ASSERT_TRUE(AttendreVisible(parametres));
    Cliquer(Trouver("btnRetour", parametres));
    ASSERT_TRUE(AttendreVisible(menu));

    // The fields page, then the new-field dialog, from the start menu.
    ASSERT_TRUE(Cliquer("btnChargerChamp"));
    QQuickItem* champs = Item("CanvasChamps");
    ASSERT_TRUE(AttendreVisible(champs));
    Lire(QStringLiteral("fields"));
    Cliquer(Trouver("btnRetour", champs));
    ASSERT_TRUE(AttendreVisible(menu));
    ASSERT_TRUE(Cliquer("btnNouveauChamp"));
    QQuickItem* ajout = Item("CanvasAjChamp");
    ASSERT_TRUE(AttendreVisible(ajout));
    Lire(QStringLiteral("new field"));
    Cliquer(Trouver("btnRetour", ajout));
    ASSERT_TRUE(AttendreVisible(menu));

    // Continue the field: the working screen.
    ASSERT_TRUE(Cliquer("btnContinuerChamp"));
    ASSERT_TRUE(AttendreVisible(menu, false));
    Lire(QStringLiteral("working screen"));

    // The receiver page, its source tabs, NTRIP and the raw data.
    QQuickItem* recepteur = Item("CanvasSatellite");
    ASSERT_TRUE(Cliquer("btnRecepteur"));
    ASSERT_TRUE(AttendreVisible(recepteur));
    Lire(QStringLiteral("receiver: serial"));
    for (const char* onglet : {"btnAntUsb", "btnAntTel"})
    {
        ASSERT_TRUE(Cliquer(onglet, recepteur)) << onglet;
        Lire(QStringLiteral("receiver: ") + QString::fromLatin1(onglet).mid(6));
    }
    ASSERT_TRUE(Cliquer("btnManuel", recepteur));
    ASSERT_TRUE(AttendreVisible(question));
    Lire(QStringLiteral("receiver: manual mode question"));
    ASSERT_TRUE(Cliquer("ButtonNon", question));
    ASSERT_TRUE(Cliquer("btnAntPortSerie", recepteur));
    if (Cliquer(Trouver("btnParamNtrip", recepteur)))
    {
        Lire(QStringLiteral("NTRIP"));
        // Drawn over the receiver page: it must close before the receiver page takes a touch.
        QQuickItem* ntrip = Item("PageNtrip");
        ASSERT_TRUE(Cliquer(Trouver("btnQuitter", ntrip)));
        ASSERT_TRUE(AttendreVisible(ntrip, false));
    }
    if (!recepteur->isVisible())
        Cliquer("btnRecepteur");
    if (Cliquer(Trouver("btnCanvasDonnees", recepteur)))
    {
        Lire(QStringLiteral("raw data"));
        // Its back button is named "btnQuitter", labelled "Retour".
        if (QQuickItem* donnees = Trouver("PageCanvasDonnees"))
            Cliquer(Trouver("btnQuitter", donnees));
    }
    if (recepteur->isVisible())
        Cliquer(Trouver("btnRetour", recepteur));
    ASSERT_TRUE(AttendreVisible(recepteur, false));

    // Vehicle and implement lists, and each wizard to its summary.
    QQuickItem* listes = Item("CanvasVehiculesEtOutils");
    for (const char* liste : {"btnVehicule", "btnOutil"})
    {
        ASSERT_TRUE(Cliquer(liste));
        ASSERT_TRUE(AttendreVisible(listes));
        const QString nom = QString::fromLatin1(liste) == QLatin1String("btnVehicule") ? QStringLiteral("vehicle")
                                                                                      : QStringLiteral("implement");
        Lire(nom + QStringLiteral(" list"));
        ASSERT_TRUE(Cliquer("btnAjouter", listes));
        ASSERT_NO_FATAL_FAILURE(Assistant(nom + QStringLiteral(" wizard")));
        if (QQuickItem* annuler = Trouver("btnAnnuler"); annuler && annuler->isVisible())
            Cliquer(annuler);
        if (listes->isVisible())
            Cliquer(Trouver("btnRetour", listes));
        ASSERT_TRUE(AttendreVisible(listes, false));
    }

    // The lines page and its headlands tab; the boundaries and tasks tabs.
    QQuickItem* lignes = Item("CanvasLignesABetChamps");
    ASSERT_TRUE(Cliquer("btnLignes"));
    ASSERT_TRUE(AttendreVisible(lignes));
    Lire(QStringLiteral("lines"));
    if (Cliquer(Trouver("btnTourniere", lignes)))
        Lire(QStringLiteral("lines: headlands"));
    Cliquer(Trouver("btnRetour", lignes));
    ASSERT_TRUE(Cliquer("btnTaches"));
    QQuickItem* conteneur = Item("PageLimitesEtTaches");
    ASSERT_TRUE(AttendreVisible(conteneur));
    Lire(QStringLiteral("tasks"));
    ASSERT_TRUE(Cliquer("btnLimites", conteneur));
    Lire(QStringLiteral("boundaries"));

    std::cout << "Pages read (" << pages_.size() << "), " << textes_ << " texts checked:\n  "
              << pages_.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    EXPECT_GE(pages_.size(), 30);
    EXPECT_GT(textes_, 300);
    EXPECT_TRUE(fautes_.isEmpty()) << fautes_.size() << " texts the driver cannot read:\n"
                                   << fautes_.join(QLatin1Char('\n')).toStdString();
}

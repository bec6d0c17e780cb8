// Every page and dialog a driver can reach, opened in the real window the way a finger does, and
// read from the drawn pixels: each shown text must stand out from what lies under it (WCAG
// contrast of 3:1 at least) and never read "NaN", "inf", "undefined" or "[object ...]".
#include "ArborescenceChamp.h"
#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasOutils.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ContrastePixels.h"
#include "DemarrageVehicules.h"
#include "FenetreTerminal.h"
#include "CanvasLimites.h"
#include "LiensPagesChamps.h"
#include "MaterielTablette.h"
#include "Limite.h"
#include "Outil.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaireGenerique.h"
#include "SectionsProtocolesManager.h"
#include "Vehicule.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMetaMethod>
#include <QLocale>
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
#include <tuple>

namespace
{
bool Proche(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class ChaquePageLisible : public FenetreTerminal
{
protected:
    void SetUp() override
    {
        FenetreTerminal::SetUp();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    void RemettreEtats() override
    {
        CanvasChamps::Reinitialiser();
        CanvasLimites::Reinitialiser();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        DemarrageVehicules::Reinitialiser();
        SectionsProtocolesManager::Reinitialiser();
        CanvasSatellite::Reinitialiser();
        LiensPagesChamps::Reinitialiser();
        QLocale::setDefault(QLocale::c());
    }

    QQuickItem* Trouver(const char* nom, QQuickItem* sous = nullptr)
    {
        return qobject_cast<QQuickItem*>(
            ArbreScene::Controle(sous ? sous : fenetre_->contentItem(), QString::fromLatin1(nom)));
    }
    // The page that holds a control: its nearest ancestor that also holds the page's other control.
    QQuickItem* PageDe(const char* controle, const char* autre)
    {
        for (QQuickItem* i = Trouver(controle); i; i = i->parentItem())
            if (Trouver(autre, i))
                return i;
        return nullptr;
    }
    bool Attendre(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, attente_); }
    // A QML page gives its house buttons their action through the signal instead.
    static bool Relie(BoutonsClick* bouton)
    {
        // isSignalConnected is protected: reach it through a member pointer named in a subclass.
        struct Sonde : QObject
        {
            static bool Connecte(const QObject* o, const QMetaMethod& m) { return (o->*(&Sonde::isSignalConnected))(m); }
        };
        static const QMetaMethod signal = QMetaMethod::fromSignal(&BoutonsClick::appuiCourt);
        return Sonde::Connecte(bouton, signal);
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
            if (!Attendre([&] { return bool(bouton->FonctionAppuiCourt) || Relie(bouton); }))
                return false;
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

    // The shown items in the order the scene graph paints them: siblings by z, children below
    // zero under their parent, the others over it.
    static void OrdreDePeinture(QQuickItem* item, QList<QQuickItem*>& ordre)
    {
        if (!item->isVisible() || item->opacity() < 0.01)
            return;
        QList<QQuickItem*> enfants = item->childItems();
        std::stable_sort(enfants.begin(), enfants.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        auto enfant = enfants.cbegin();
        for (; enfant != enfants.cend() && (*enfant)->z() < 0; ++enfant)
            OrdreDePeinture(*enfant, ordre);
        ordre << item;
        for (; enfant != enfants.cend(); ++enfant)
            OrdreDePeinture(*enfant, ordre);
    }
    // A filled rectangle that hides, or dims, what is painted before it.
    static bool Couvrant(QQuickItem* item)
    {
        if (!item->inherits("QQuickRectangle"))
            return false;
        const QColor c = item->property("color").value<QColor>();
        return c.alphaF() * Opacite(item) >= 0.4;
    }
    static bool EstTexte(QQuickItem* item)
    {
        return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    }

    // Reads the window as drawn now: every text a driver sees is checked against its pixels, and
    // the page just opened must show at least one of its texts: a page drawn under another fails.
    bool Lire(const QString& page, QQuickItem* ouverte = nullptr)
    {
        const int avant = textes_;
        const qsizetype fautesAvant = fautes_.size();
        // A page is read once it has settled: its texts are bound, and drawn, in the frames after
        // it opens, later on a loaded machine. What still fails after a while is a fault.
        QElapsedTimer depuis;
        depuis.start();
        QImage image;
        int lusSurLaPage = 0;
        for (;;)
        {
            AttendreFrames(3);
            textes_ = avant;
            fautes_.resize(fautesAvant);
            if (!Attendre(
                    [&]
                    {
                        image = fenetre_->grabWindow();
                        return !image.isNull();
                    }))
            {
                ADD_FAILURE() << page.toStdString() << ": the window cannot be grabbed";
                return false;
            }
            lusSurLaPage = Analyser(page, ouverte, image);
            if ((fautes_.size() == fautesAvant && (!ouverte || lusSurLaPage > 0)) || depuis.elapsed() > 15000)
                break;
        }
        image.save(QStringLiteral(TARNIS_DOSSIER_CAPTURES "/lisible_%1.png").arg(pages_.size() + 1, 2, 10, QLatin1Char('0')));
        pages_ << page;
        if (ouverte && lusSurLaPage == 0)
            fautes_ << page + QStringLiteral(": the page is open but none of its texts shows: it is drawn under another");
        std::cout << "page " << pages_.size() << " (" << page.toStdString() << "): " << textes_ - avant
                  << " texts" << std::endl;
        // Reported page by page, so that a walk stopped half-way still shows what it read.
        if (fautes_.size() > fautesAvant)
            ADD_FAILURE() << "texts the driver cannot read:\n"
                          << fautes_.mid(fautesAvant).join(QLatin1Char('\n')).toStdString();
        return !ouverte || lusSurLaPage > 0;
    }

    // Every visible text of one grab checked; gives how many of them belong to the page `ouverte`.
    int Analyser(const QString& page, QQuickItem* ouverte, const QImage& image)
    {
        const double echelle = image.width() / static_cast<double>(fenetre_->width());
        static const QRegularExpression interdit(QStringLiteral("\\b(NaN|inf|undefined)\\b|\\[object"));

        QList<QQuickItem*> ordre;
        OrdreDePeinture(fenetre_->contentItem(), ordre);
        QList<QRectF> couvertures(ordre.size());
        for (qsizetype i = 0; i < ordre.size(); ++i)
        {
            const QRectF boite = BoiteVisible(ordre[i]);
            // A NaN angle or size puts an item nowhere: what it should show is lost.
            if (!std::isfinite(boite.x() + boite.y() + boite.width() + boite.height()))
                fautes_ << page + QStringLiteral(": '") + ordre[i]->objectName() +
                               QStringLiteral("' is placed by a value that is no number");
            else if (Couvrant(ordre[i]))
                couvertures[i] = boite;
        }
        int lusSurLaPage = 0;
        for (qsizetype i = 0; i < ordre.size(); ++i)
        {
            QQuickItem* item = ordre[i];
            const QString t = EstTexte(item) ? item->property("text").toString() : QString();
            // An inactive control needs no contrast (WCAG): it is greyed so as to read as such.
            if (t.trimmed().isEmpty() || Opacite(item) <= 0.5 || !item->isEnabled())
                continue;
            const QRectF boite = BoiteVisible(item);
            if (boite.width() < 2 || boite.height() < 2)
                continue;
            // Under a page or a dialog's shade: not for reading now.
            bool couvert = false;
            for (qsizetype j = i + 1; j < ordre.size() && !couvert; ++j)
                couvert = couvertures[j].contains(boite.center());
            if (couvert)
                continue;
            Verifier(page, item, t, image, boite, echelle);
            if (interdit.match(t).hasMatch())
                fautes_ << page + QStringLiteral(": '") + t + QStringLiteral("' shows a value that is no number");
            if (ouverte && ouverte->isAncestorOf(item))
                ++lusSurLaPage;
        }
        return lusSurLaPage;
    }

    // The text's colour is found in its box, and stands out from the box's background.
    void Verifier(const QString& page, QQuickItem* item, const QString& t, const QImage& image, const QRectF& boite,
                  double echelle)
    {
        ++textes_;
        // A text under a faded control is drawn in its colour blended into the background.
        const QColor propre = item->property("color").value<QColor>();
        const double o = propre.alphaF() * Opacite(item);
        const QRect px = QRectF(boite.topLeft() * echelle, boite.size() * echelle).toAlignedRect() & image.rect();
        std::map<QRgb, int> histogramme;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                ++histogramme[qRgb(c.red() & 0xF8, c.green() & 0xF8, c.blue() & 0xF8)];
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
        auto melange = [o](int t, int f) { return static_cast<int>(std::lround(t * o + f * (1.0 - o))); };
        const QColor couleur(melange(propre.red(), couleurFond.red()), melange(propre.green(), couleurFond.green()),
                             melange(propre.blue(), couleurFond.blue()));
        int commeLeTexte = 0;
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (Proche(image.pixelColor(x, y), couleur, 40))
                    ++commeLeTexte;
        const QString qui = page + QStringLiteral(": '") + t.left(40) + QStringLiteral("' (") + item->objectName() +
                            QStringLiteral(")");
        // An outlined text over the 3D view carries its own background: its outline.
        const bool contour = item->property("style").toInt() != 0;
        const double ratio = ContrastePixels::Rapport(couleur, contour ? item->property("styleColor").value<QColor>() : couleurFond);
        if (commeLeTexte < 3)
            fautes_ << qui + QStringLiteral(" is not drawn: no pixel of its colour ") + couleur.name() +
                           QStringLiteral(" in its box over ") + couleurFond.name();
        else if (ratio < 3.0)
            fautes_ << qui + QStringLiteral(" reads at %1:1, %2 on %3").arg(ratio, 0, 'f', 2).arg(couleur.name(), couleurFond.name());
    }

    // A page or panel opened by one of its host's buttons, read, and closed by its own.
    void OuvrirLireFermer(const QString& nom, QQuickItem* page, const char* ouvrir, QQuickItem* hote, const char* fermer)
    {
        ASSERT_NE(page, nullptr) << nom.toStdString();
        ASSERT_TRUE(Cliquer(ouvrir, hote)) << ouvrir;
        ASSERT_TRUE(AttendreVisible(page)) << nom.toStdString();
        Lire(nom, page);
        ASSERT_TRUE(Cliquer(fermer, page)) << fermer;
        ASSERT_TRUE(AttendreVisible(page, false)) << nom.toStdString();
    }

    // The row of a list that shows this text in its label of that name.
    QQuickItem* Ligne(QQuickItem* liste, const char* label, const QString& texte)
    {
        std::function<QQuickItem*(QQuickItem*)> chercher = [&](QQuickItem* i) -> QQuickItem*
        {
            for (QQuickItem* e : i->childItems())
            {
                if (e->objectName() == QLatin1String(label) && e->property("text").toString() == texte)
                    return i;
                if (QQuickItem* t = chercher(e))
                    return t;
            }
            return nullptr;
        };
        return chercher(liste);
    }

    // A list row pressed: it shows highlighted.
    void Surligner(const char* ligne, QQuickItem* page)
    {
        ASSERT_TRUE(Cliquer(ligne, page)) << ligne;
        // The list makes its rows afresh when its model changes: look the row up again.
        ASSERT_TRUE(Attendre(
            [&]
            {
                QQuickItem* l = Trouver(ligne, page);
                return l && l->property("surbrillance").toBool();
            }))
            << ligne;
    }

    // Walks a wizard from its first page to its summary as a driver does, taking the first
    // choice offered and the values the wizard suggests, and reads each page.
    void Assistant(const QString& nom, QQuickItem* assistant)
    {
        ASSERT_TRUE(AttendreVisible(assistant));
        QQuickItem* resume = Item("btnAnnuler", assistant);
        QQuickItem* suivant = Item("btnSuivant", assistant);
        QQuickItem* titre = Item("textTitre", assistant);
        QObject* modele = assistant->property("page").value<QObject*>();
        ASSERT_NE(modele, nullptr);
        auto numero = [modele] { return modele->property("page").toInt(); };
        for (int etape = 1; etape <= 40; ++etape)
        {
            const int avant = numero();
            const QString texte = titre->property("text").toString();
            Lire(nom + QStringLiteral(" %1: ").arg(etape) + texte, assistant);
            if (resume->isVisible())
                return;
            if (QQuickItem* choix = Trouver("choix0", assistant); choix && choix->isVisible() && choix->isEnabled())
            {
                ASSERT_TRUE(Cliquer(choix));
            }
            // A choice may move on by itself; otherwise "Suivant".
            if (numero() == avant && suivant->isVisible())
            {
                ASSERT_TRUE(Cliquer(suivant));
            }
            ASSERT_TRUE(Attendre([&] { return numero() != avant || resume->isVisible(); }))
                << nom.toStdString() << " stays on " << texte.toStdString();
        }
        ADD_FAILURE() << nom.toStdString() << ": no summary after 40 pages";
    }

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
    // Its boundary, so that the lines page offers its headlands tab.
    Limite limite;
    limite.cote = "Droite";
    for (auto [x, z] : {std::pair{0.0, 0.0}, {0.0, 60.0}, {60.0, 60.0}, {60.0, 0.0}, {0.0, 0.0}})
        limite.points.emplace_back(x, 0.0, z);
    limite.surface = 0.36;
    SauvegardesBinaireGenerique::SauvegardeObjet(limite, ArborescenceChamp::DossierLimite("Parcelle"),
                                                 ArborescenceChamp::NomLimite, false);
    SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{TracteurDeere()}, Vehicule::Dossier,
                                                 Vehicule::NomListe);
    SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{Semoir6m()}, Outil::Dossier, Outil::NomListe);

    setenv("TARNIS_PLUGINS_SIMULES", "1", 1);
    ASSERT_NO_FATAL_FAILURE(Ouvrir());
    QQuickItem* menu = Item("MenuDemarrage");
    QQuickItem* menus = Item("AnimationMenuLat");
    ASSERT_TRUE(AttendreVisible(menu));
    Lire(QStringLiteral("start menu"), menu);

    // Settings through the safety message, each settings page, the advanced ones, the quit question.
    QQuickItem* message = Item("MessageSecurite");
    ASSERT_TRUE(Cliquer("btnParametres", menu));
    ASSERT_TRUE(AttendreVisible(message));
    Lire(QStringLiteral("safety message"), message);
    ASSERT_TRUE(Cliquer("btnValider", message));
    QQuickItem* parametres = Item("CanvasParam");
    ASSERT_TRUE(AttendreVisible(parametres));
    Lire(QStringLiteral("settings: quit and frame rate"), parametres);
    QQuickItem* question = Item("CanvasMessageAlerteQuestion");
    ASSERT_TRUE(Cliquer("btnQuitter", parametres));
    ASSERT_TRUE(AttendreVisible(question));
    Lire(QStringLiteral("quit question"), question);
    ASSERT_TRUE(Cliquer("ButtonNon", question));
    ASSERT_TRUE(AttendreVisible(question, false));
    for (const char* onglet : {"Apparence", "Wifi", "Gsm", "DateHeure", "Volume", "Maj"})
    {
        QQuickItem* page = Item(("Canvas" + std::string(onglet)).c_str(), parametres);
        ASSERT_TRUE(Cliquer(("btn" + std::string(onglet)).c_str(), parametres)) << onglet;
        ASSERT_TRUE(AttendreVisible(page)) << onglet;
        Lire(QStringLiteral("settings: ") + QString::fromLatin1(onglet), page);
    }
    // A network that is not saved asks for its password; a new APN opens its form.
    QQuickItem* wifi = Item("CanvasWifi", parametres);
    ASSERT_TRUE(Cliquer("btnWifi", parametres));
    ASSERT_TRUE(Attendre([&] { return Ligne(wifi, "TextSsid", QStringLiteral("Atelier")) != nullptr; }));
    ASSERT_TRUE(Cliquer(Ligne(wifi, "TextSsid", QStringLiteral("Atelier"))));
    ASSERT_NO_FATAL_FAILURE(OuvrirLireFermer(QStringLiteral("settings: Wi-Fi password"),
                                             Item("CanvasMessageAlerteLogin"), "btnConnexion", wifi, "ButtonNon"));
    QQuickItem* gsm = Item("CanvasGsm", parametres);
    ASSERT_TRUE(Cliquer("btnGsm", parametres));
    ASSERT_NO_FATAL_FAILURE(OuvrirLireFermer(QStringLiteral("settings: new APN"), Item("FormulaireApn", gsm),
                                             "btnAjouterApn", gsm, "btnAnnulerAjoutModifApn"));
    ASSERT_TRUE(Cliquer("btnApparence", parametres));
    ASSERT_NO_FATAL_FAILURE(OuvrirLireFermer(QStringLiteral("settings: about"), Item("CanvasAPropos", parametres),
                                             "btnAPropos", parametres, "btnFermer"));
    ASSERT_TRUE(Cliquer("btnMaj", parametres));
    QQuickItem* maj = Item("CanvasMaj", parametres);
    ASSERT_TRUE(AttendreVisible(maj));
    for (auto [bouton, panneau, nom] : {std::tuple{"btnAncienneVersion", "CanvasAncienneVersions", "older versions"},
                                        std::tuple{"btnUsb", "CanvasMajUsb", "update from a USB stick"}})
        ASSERT_NO_FATAL_FAILURE(OuvrirLireFermer(QStringLiteral("settings: ") + QString::fromLatin1(nom),
                                                 Item(panneau, maj), bouton, maj, "btnAnnuler"));
    ASSERT_TRUE(Cliquer("btnAvance", parametres));
    QQuickItem* avance = Item("CanvasParametresAvance");
    ASSERT_TRUE(AttendreVisible(avance));
    Lire(QStringLiteral("advanced settings"), avance);
    for (const char* onglet : {"Can", "Volant", "Sections", "Pwm", "Gpio"})
    {
        const std::string nom = std::string("Canvas") + (onglet == std::string("Volant") ? "VolantParent" : onglet);
        QQuickItem* page = Item(nom.c_str(), avance);
        ASSERT_TRUE(Cliquer(("btn" + std::string(onglet)).c_str(), avance)) << onglet;
        QQuickItem* alerte = Trouver("CanvasMessageAlerte");
        // No active vehicle: the steering page answers with an alert instead.
        ASSERT_TRUE(Attendre([&] { return page->isVisible() || (alerte && alerte->isVisible()); })) << onglet;
        // The GPIO page holds nothing but its host's title.
        if (page->isVisible())
            Lire(QStringLiteral("advanced: ") + QString::fromLatin1(onglet), onglet == std::string("Gpio") ? avance : page);
        else
        {
            Lire(QStringLiteral("advanced: ") + QString::fromLatin1(onglet) + QStringLiteral(" alert"), alerte);
            ASSERT_TRUE(Cliquer("BtnOK", alerte));
            ASSERT_TRUE(AttendreVisible(alerte, false));
        }
        if (page->isVisible())
        {
            ASSERT_TRUE(Cliquer("btnMenu", avance));
        }
        ASSERT_TRUE(AttendreVisible(page, false)) << onglet;
    }
    ASSERT_TRUE(Cliquer("btnRetour", avance));
    ASSERT_TRUE(AttendreVisible(avance, false));
    ASSERT_TRUE(Cliquer("btnRetour", parametres));
    ASSERT_TRUE(AttendreVisible(menu));

    // The fields page, then the new-field dialog, from the start menu.
    QQuickItem* champs = Item("CanvasChamps");
    ASSERT_TRUE(Cliquer("btnChargerChamp", menu));
    ASSERT_TRUE(AttendreVisible(champs));
    Lire(QStringLiteral("fields"), champs);
    ASSERT_NO_FATAL_FAILURE(Surligner("ScrollViewChamps_Parcelle", champs));
    Lire(QStringLiteral("fields: a field chosen"), champs);
    ASSERT_TRUE(Cliquer("btnRetour", champs));
    ASSERT_TRUE(AttendreVisible(menu));
    QQuickItem* ajout = Item("CanvasAjChamp");
    ASSERT_TRUE(Cliquer("btnNouveauChamp", menu));
    ASSERT_TRUE(AttendreVisible(ajout));
    Lire(QStringLiteral("new field"), ajout);
    ASSERT_TRUE(Cliquer("btnRetour", ajout));
    ASSERT_TRUE(AttendreVisible(menu));

    // Continue the field: the working screen.
    ASSERT_TRUE(Cliquer("btnContinuerChamp", menu));
    ASSERT_TRUE(AttendreVisible(menu, false));
    Lire(QStringLiteral("working screen"), menus);

    // The receiver page, its source tabs, NTRIP and the raw data.
    QQuickItem* recepteur = Item("CanvasSatellite");
    ASSERT_TRUE(Cliquer("btnRecepteur", menus));
    ASSERT_TRUE(AttendreVisible(recepteur));
    Lire(QStringLiteral("receiver: serial"), recepteur);
    for (const char* onglet : {"btnAntUsb", "btnAntTel"})
    {
        ASSERT_TRUE(Cliquer(onglet, recepteur)) << onglet;
        Lire(QStringLiteral("receiver: ") + QString::fromLatin1(onglet).mid(6), recepteur);
    }
    ASSERT_TRUE(Cliquer("btnManuel", recepteur));
    ASSERT_TRUE(AttendreVisible(question));
    Lire(QStringLiteral("receiver: manual mode question"), question);
    ASSERT_TRUE(Cliquer("ButtonNon", question));
    ASSERT_TRUE(AttendreVisible(question, false));
    ASSERT_TRUE(Cliquer("btnAntPortSerie", recepteur));
    QQuickItem* ntrip = PageDe("btnConnexionNtrip", "btnQuitter");
    ASSERT_NE(ntrip, nullptr);
    ASSERT_TRUE(Cliquer("btnParamNtrip", recepteur));
    ASSERT_TRUE(AttendreVisible(ntrip));
    if (!Lire(QStringLiteral("NTRIP"), ntrip))
    {
        // Drawn under the receiver page: the driver leaves that page to reach it.
        ASSERT_TRUE(Cliquer("btnRetour", recepteur));
        ASSERT_TRUE(AttendreVisible(recepteur, false));
    }
    ASSERT_TRUE(Cliquer("btnQuitter", ntrip));
    ASSERT_TRUE(AttendreVisible(ntrip, false));
    if (!recepteur->isVisible())
    {
        ASSERT_TRUE(Cliquer("btnRecepteur", menus));
    }
    ASSERT_TRUE(AttendreVisible(recepteur));
    ASSERT_NO_FATAL_FAILURE(OuvrirLireFermer(QStringLiteral("raw data"), Item("PageCanvasDonnees", recepteur),
                                             "btnCanvasDonnees", recepteur, "btnQuitter"));
    ASSERT_TRUE(Cliquer("btnRetour", recepteur));
    ASSERT_TRUE(AttendreVisible(recepteur, false));

    // Vehicle and implement lists, and each wizard to its summary.
    QQuickItem* listes = Item("CanvasVehiculesEtOutils");
    for (auto [bouton, assistant, nom] : {std::tuple{"btnVehicule", "CanvasAjoutVehicule", "vehicle"},
                                          std::tuple{"btnOutil", "CanvasAjoutOutils", "implement"}})
    {
        ASSERT_TRUE(Cliquer(bouton, menus));
        ASSERT_TRUE(AttendreVisible(listes));
        Lire(QString::fromLatin1(nom) + QStringLiteral(" list"), listes);
        ASSERT_TRUE(Cliquer("btnAjouter", listes));
        QQuickItem* page = Item(assistant, listes);
        ASSERT_NO_FATAL_FAILURE(Assistant(QString::fromLatin1(nom) + QStringLiteral(" wizard"), page));
        ASSERT_TRUE(Cliquer("btnAnnuler", page));
        ASSERT_TRUE(AttendreVisible(page, false));
        ASSERT_TRUE(Cliquer("btnRetour", listes));
        ASSERT_TRUE(AttendreVisible(listes, false));
    }

    // The lines page and its headlands tab (the field has a boundary).
    QQuickItem* lignes = Item("CanvasLignesABetChamps");
    ASSERT_TRUE(Cliquer("btnLignes", menus));
    ASSERT_TRUE(AttendreVisible(lignes));
    Lire(QStringLiteral("lines"), Item("CanvasLignesAB", lignes));
    QQuickItem* tourniere = Item("CanvasTourniere", lignes);
    ASSERT_TRUE(Cliquer("btnTourniere", lignes));
    ASSERT_TRUE(AttendreVisible(tourniere));
    Lire(QStringLiteral("lines: headlands"), tourniere);
    ASSERT_TRUE(Cliquer("btnRetour", Item("barreLignesABetChamps", lignes)));
    ASSERT_TRUE(AttendreVisible(lignes, false));

    // The tasks and boundaries tabs, and the new-task dialog.
    QQuickItem* conteneur = Item("PageLimitesEtTaches");
    ASSERT_TRUE(Cliquer("btnTaches", menus));
    ASSERT_TRUE(AttendreVisible(conteneur));
    QQuickItem* taches = Item("CanvasGestionTaches", conteneur);
    ASSERT_TRUE(AttendreVisible(taches));
    Lire(QStringLiteral("tasks"), taches);
    QQuickItem* ajoutTache = Item("CanvasAjoutTache", conteneur);
    ASSERT_TRUE(Cliquer("btnNouveauTravail", taches));
    ASSERT_TRUE(AttendreVisible(ajoutTache));
    Lire(QStringLiteral("new task"), ajoutTache);
    ASSERT_TRUE(Cliquer("inputFieldNom", ajoutTache));
    for (char c : std::string("Semis"))
        QTest::keyClick(fenetre_, c);
    ASSERT_TRUE(Cliquer("btnValider", ajoutTache));
    ASSERT_TRUE(AttendreVisible(ajoutTache, false));
    ASSERT_TRUE(AttendreVisible(taches));
    ASSERT_TRUE(Attendre([&] { return Trouver("ScrollViewTaches_Semis", taches) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(Surligner("ScrollViewTaches_Semis", taches));
    Lire(QStringLiteral("tasks: a task chosen"), taches);
    QQuickItem* limites = Item("CanvasLimites", conteneur);
    ASSERT_TRUE(Cliquer("btnLimites", conteneur));
    ASSERT_TRUE(AttendreVisible(limites));
    Lire(QStringLiteral("boundaries"), limites);
    ASSERT_TRUE(Cliquer("btnRetour", conteneur));
    ASSERT_TRUE(AttendreVisible(conteneur, false));

    // The save and delete dialog of lines and tasks, from the left menu.
    QQuickItem* sauvegardes = Item("PageSauvegardesSuppression");
    for (auto [bouton, nom] : {std::pair{"btnSauvegardes", "save"}, std::pair{"btnSuppressions", "delete"}})
        ASSERT_NO_FATAL_FAILURE(OuvrirLireFermer(QStringLiteral("lines and tasks: ") + QString::fromLatin1(nom),
                                                 sauvegardes, bouton, menus, "btnAnnuler"));

    std::cout << "Pages read (" << pages_.size() << "), " << textes_ << " texts checked:\n  "
              << pages_.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    EXPECT_GE(pages_.size(), 30);
    EXPECT_GT(textes_, 300);
    EXPECT_TRUE(fautes_.isEmpty()) << fautes_.size() << " texts the driver cannot read, listed page by page above";
}

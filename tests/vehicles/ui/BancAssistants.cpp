// Real list files with one vehicle and one implement, both active, for the wizards' window
// test, and the stored records read back from the files.
#include "AssistantsVehiculesEtOutils.h"
#include "BancDonneesVehicules.h"
#include "ContrastePixels.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "DemarrageVehicules.h"
#include "Outil.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"
#include "Vehicule.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

#include <algorithm>
#include <filesystem>

// Gives QML tests a singleton that sets up stored data, opens the two wizards and reports what
// they left behind. preparer starts from a clean state, writes one vehicle and one implement to a
// new data folder, makes copies of them active and connects the tabs to the real wizards. The test
// then drives the window and compares stored records, file digests, active objects and screenshot
// pixels. terminer closes and removes all this; preparer and the destructor both call it, so it
// must stand being called repeatedly.
class BancAssistants : public QObject
{
    Q_OBJECT
public:
    ~BancAssistants() override { terminer(); }

    Q_INVOKABLE void preparer()
    {
        // Must come before Creer, which overwrites the folder path: without it, the folder of a
        // previous test would no longer be known and would stay on disk.
        terminer();
        donnees_.Creer("tarnis-assistants");
        Vehicule v;
        v.marque = "Alpha";
        v.modele = "AM";
        v.protocoleAutoguidage = "Aucun";
        v.typeVehicule = "Tracteur";
        v.indexTypeVehicule = 0;
        v.indexTypeVehiculeImg = 0;
        v.cheminImage = "Vehicules/Tracteurs/Tracteur1.png";
        v.empattement = 2.7;
        Outil o;
        o.nom = "Herse en 6 mètres";
        o.marque = "Herse";
        o.largeur = 6.0;
        o.largeurTravail = 6.0;
        // One section as wide as the implement, so the section widths add up to largeur.
        o.sections = {::Sections{}};
        o.sections[0].largeurSection = 6.0;
        o.protocoleCoupureAuto = "Aucun";
        o.typeDeTravail = "Travail du sol";
        o.indexTypeTravail = 2;
        o.typeAttelageAvAr = "Arriere";
        o.typeAttelage = "Porte";
        o.indexTypeOutilImg = 0;
        o.cheminImage = "Outils/Charrue1.png";
        // The lists are saved only after Creer has pointed the application at the new folder;
        // earlier, they would go to another data folder.
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{v}, Vehicule::Dossier, Vehicule::NomListe);
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{o}, Outil::Dossier, Outil::NomListe);
        DemarrageVehicules::BrancherDialoguesPages();
        // The active objects are copies of the records just saved, so changing one in memory does
        // not change the list file.
        CanvasVehicule::vehiculeActif = std::make_shared<Vehicule>(v);
        CanvasOutils::outilActif = std::make_shared<Outil>(o);
        // The tab reset in terminer puts back only the changement and desactiveCanvas links, so
        // the wizard links are set again on every preparer.
        CanvasVehicule::LiensSelection().ouvrirAssistant = CanvasAjoutVehicule::Ouvrir;
        CanvasVehicule::LiensSelection().nombrePagesAssistant = CanvasAjoutVehicule::NombreEnfants;
        CanvasOutils::LiensSelection().ouvrirAssistant = CanvasAjoutOutils::Ouvrir;
        CanvasOutils::LiensSelection().nombrePagesAssistant = CanvasAjoutOutils::NombreEnfants;
    }

    Q_INVOKABLE QVariantMap vehicule(int index) const
    {
        const auto liste = SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe);
        // The negative test comes before the cast to size_t, which would turn -1 into a huge
        // index. Outside the list the map is empty, so its keys read as undefined in QML.
        if (index < 0 || index >= static_cast<int>(liste.size()))
            return {};
        const Vehicule& v = liste[static_cast<std::size_t>(index)];
        return {{"marque", Q(v.marque)},
                {"modele", Q(v.modele)},
                {"typeVehicule", Q(v.typeVehicule)},
                {"cheminImage", Q(v.cheminImage)},
                {"indexVehicule", v.indexVehicule},
                {"decalageGD", v.decalageAntenne_Gauche_Droite},
                {"decalageAVAR", v.decalageAntenne_Avant_Arriere},
                {"hauteur", v.hauteur_Antenne},
                {"rayon", v.rayonDeRoue},
                {"empattement", v.empattement},
                {"attelage", v.distEssieuArAttelage},
                {"bras", v.distanceEssieuArBrasRelevage},
                {"protocole", Q(v.protocoleAutoguidage)}};
    }
    Q_INVOKABLE QVariantMap outil(int index) const
    {
        const auto liste = SauvegardesBinaireGenerique::ChargerListe<Outil>(Outil::Dossier, Outil::NomListe);
        if (index < 0 || index >= static_cast<int>(liste.size()))
            return {};
        const Outil& o = liste[static_cast<std::size_t>(index)];
        QVariantList sections;
        // Only the widths are passed on, in section order: the implement written by preparer gives
        // a list with the single value 6.
        for (const auto& s : o.sections)
            sections.append(s.largeurSection);
        return {{"nom", Q(o.nom)},
                {"marque", Q(o.marque)},
                {"modele", Q(o.modele)},
                {"typeDeTravail", Q(o.typeDeTravail)},
                {"typeAttelageAvAr", Q(o.typeAttelageAvAr)},
                {"typeAttelage", Q(o.typeAttelage)},
                {"typeOutil", Q(o.typeOutil)},
                {"cheminImage", Q(o.cheminImage)},
                {"protocole", Q(o.protocoleCoupureAuto)},
                {"largeur", o.largeur},
                {"largeurTravail", o.largeurTravail},
                {"nbSection", o.nbSection},
                {"sections", sections},
                {"decalage", o.distOutilCentreVehicule},
                {"distance", o.distAttelagePtApplicataion},
                {"chevauchement", o.chevauchement},
                {"ouverture", o.anticipationCoupureOuverture},
                {"fermeture", o.anticipationCoupureFermeture},
                {"indexOutil", o.indexOutil}};
    }
    // A digest of a list file's bytes: equal digests, byte-identical files.
    Q_INVOKABLE QString empreinte(const QString& dossier, const QString& nom) const
    {
        // The file suffix follows the stored type, and a folder other than "Vehicules" counts as
        // implements: "Outils" with "OutilsParam" gives Outils/OutilsParam_Outil.bin.
        const std::string type = dossier == QLatin1String("Vehicules") ? "Vehicule" : "Outil";
        QFile f(QString::fromStdString((donnees_.dossier / dossier.toStdString() / (nom.toStdString() + "_" + type + ".bin")).string()));
        // A file that cannot be opened gives "absent", which can never equal a 64-digit hex
        // digest, so a file that appears or disappears between two calls shows as a change.
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("absent");
        return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
    }
    Q_INVOKABLE bool paramEcrit(const QString& dossier, const QString& nom) const
    {
        const std::string type = dossier == QLatin1String("Vehicules") ? "Vehicule" : "Outil";
        // Tests only that the file exists, with the same naming rule as empreinte; its content is
        // not read.
        return std::filesystem::exists(donnees_.dossier / dossier.toStdString() / (nom.toStdString() + "_" + type + ".bin"));
    }
    Q_INVOKABLE QString marqueVehiculeActif() const
    {
        return CanvasVehicule::vehiculeActif ? Q(CanvasVehicule::vehiculeActif->marque) : QString();
    }
    Q_INVOKABLE double largeurOutilActif() const
    {
        // -1.0 stands for no active implement, so the test can tell that case from a stored width.
        return CanvasOutils::outilActif ? CanvasOutils::outilActif->largeur : -1.0;
    }
    // Neither a vehicle nor an implement active, as on a tablet where none was validated yet.
    Q_INVOKABLE void sansActifs()
    {
        // Only the active pointers are dropped; the list files keep their records.
        CanvasVehicule::vehiculeActif.reset();
        CanvasOutils::outilActif.reset();
    }
    // Opens a wizard on a new record at that page, as a list page does.
    Q_INVOKABLE void ouvrirVehicule(int page) { CanvasAjoutVehicule::Ouvrir(std::make_shared<Vehicule>(), page); }
    Q_INVOKABLE void ouvrirOutil(int page)
    {
        auto o = std::make_shared<Outil>();
        o->largeur = 6.0;
        // Two sections of 3.0 make up the width of 6.0, and nbSection is set to match the vector's
        // size.
        o->sections = {::Sections{}, ::Sections{}};
        o->sections[0].largeurSection = o->sections[1].largeurSection = 3.0;
        o->nbSection = 2;
        CanvasAjoutOutils::Ouvrir(o, page);
    }
    // Pixels of the picture area that have the dimension ribbons' colour.
    Q_INVOKABLE int pixelsRuban(const QString& chemin, int x0, int y0, int largeur, int hauteur) const
    {
        QImage image(chemin);
        int n = 0;
        // The area is clipped at the right and bottom edges only, so x0 and y0 must not be
        // negative. A picture that fails to load has height 0 and gives 0 pixels.
        for (int y = y0; y < y0 + hauteur && y < image.height(); ++y)
            for (int x = x0; x < x0 + largeur && x < image.width(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                // Low red with strong green and blue selects a bright cyan: (0, 200, 255) counts,
                // while white fails on its red.
                if (c.red() < 80 && c.green() > 180 && c.blue() > 200)
                    ++n;
            }
        return n;
    }
    // Share of the picture area's pixels that are black: unlit faces (a tyre is dark grey, not black).
    Q_INVOKABLE double partSombre(const QString& chemin, int x0, int y0, int largeur, int hauteur) const
    {
        QImage image(chemin);
        int n = 0, total = 0;
        for (int y = y0; y < y0 + hauteur && y < image.height(); ++y)
            for (int x = x0; x < x0 + largeur && x < image.width(); ++x)
            {
                const QColor c = image.pixelColor(x, y);
                ++total;
                // The brightest channel decides, so (15, 15, 15) counts as black, but (40, 40, 40)
                // or a dark saturated blue such as (0, 0, 60) does not.
                if (std::max({c.red(), c.green(), c.blue()}) < 16)
                    ++n;
            }
        // With no pixel read, from a missing picture or an area outside it, the share is 1.0, the
        // worst value, so a check for a small dark share fails instead of passing on nothing.
        return total > 0 ? static_cast<double>(n) / total : 1.0;
    }
    // WCAG contrast of what the window draws now inside an item's box.
    Q_INVOKABLE double contraste(QQuickItem* item) const { return ContrastePixels::RapportItem(item); }
    Q_INVOKABLE QString dossierCaptures() const { return QStringLiteral(TARNIS_CAPTURES); }
    // A written picture of the window's size that is not one flat colour.
    Q_INVOKABLE bool captureLisible(const QString& chemin) const { return BancDonneesVehicules::CaptureLisible(chemin); }
    Q_INVOKABLE void terminer()
    {
        // Wizards are cancelled first, while the tabs' links and the data folder are still in
        // place; the folder goes last.
        if (CanvasAjoutVehicule::Assistant().Ouvert())
            CanvasAjoutVehicule::Assistant().Annuler();
        if (CanvasAjoutOutils::Assistant().Ouvert())
            CanvasAjoutOutils::Assistant().Annuler();
        BancDonneesVehicules::ReinitialiserOnglets();
        donnees_.Supprimer();
    }

private:
    // fromStdString reads UTF-8, which keeps accented names such as "Herse en 6 mètres" intact.
    static QString Q(const std::string& s) { return QString::fromStdString(s); }
    BancDonneesVehicules donnees_;
};

static void EnregistrerBancAssistants()
{
    // The engine calls the factory when QML first uses the singleton and then owns the object, so
    // the destructor, and with it terminer, runs when the engine goes away.
    qmlRegisterSingletonType<BancAssistants>("TarnisTest.Assistants", 1, 0, "BancAssistants",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancAssistants; });
}
// Runs when the QCoreApplication is constructed, so the type is registered before a QML test file
// imports it.
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBancAssistants)

#include "BancAssistants.moc"

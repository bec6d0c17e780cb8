// Fresh data with three vehicles and three implements for the page's QML test, and what the
// page asked of the other pages (wizard pages, tab host hidden).
#include "BancDonneesVehicules.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "CanvasVehiculesEtOutils.h"
#include "DemarrageVehicules.h"
#include "Outil.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"
#include "Vehicule.h"

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <filesystem>

// Backs the QML test of the vehicles page with three stored vehicles and three stored implements,
// and records wizard requests instead of opening the wizards. preparer clears the previous state,
// writes both lists to a new folder and replaces the tabs' ouvrirAssistant links with recorders.
// The test then works on the page and reads back the active names, the stored records and the
// pages asked for. terminer resets the tabs and deletes the folder, and also runs from preparer
// and the destructor.
class BancPageVehicules : public QObject
{
    Q_OBJECT
public:
    ~BancPageVehicules() override { terminer(); }

    Q_INVOKABLE void preparer()
    {
        terminer();
        donnees_.Creer("tarnis-page-vehicules");
        std::vector<Vehicule> vehicules(3);
        const char* marques[] = {"Alpha", "Beta", "Gamma"};
        std::vector<Outil> outils(3);
        const char* noms[] = {"Semoir", "Herse", "Pulvé"};
        for (int i = 0; i < 3; ++i)
        {
            auto& v = vehicules[static_cast<std::size_t>(i)];
            v.marque = marques[i];
            // Picks one letter per record, giving the models "AM", "BM" and "CM".
            v.modele = std::string(1, "ABC"[i]) + "M";
            v.protocoleAutoguidage = "Aucun";
            // The stored index equals the position in the list, as it does for the implements
            // below.
            v.indexVehicule = i;
            auto& o = outils[static_cast<std::size_t>(i)];
            o.nom = noms[i];
            o.indexOutil = i;
            // Widths of 4.5, 5.5 and 6.5, so each implement can be told apart by its width.
            o.largeur = 4.5 + i;
            o.protocoleCoupureAuto = "Aucun";
        }
        SauvegardesBinaireGenerique::SauvegardeListe(vehicules, Vehicule::Dossier, Vehicule::NomListe);
        SauvegardesBinaireGenerique::SauvegardeListe(outils, Outil::Dossier, Outil::NomListe);
        DemarrageVehicules::BrancherDialoguesPages();
        pages_.clear();
        // Both tabs write to one list, which keeps the order of the requests. Implement pages are
        // shifted by 100: page 2 is recorded as 2 for a vehicle and as 102 for an implement.
        CanvasVehicule::LiensSelection().ouvrirAssistant = [this](const auto&, int page) { pages_.append(page); };
        CanvasOutils::LiensSelection().ouvrirAssistant = [this](const auto&, int page) { pages_.append(100 + page); };
    }
    Q_INVOKABLE QString vehiculeActif() const
    {
        return CanvasVehicule::vehiculeActif ? QString::fromStdString(CanvasVehicule::vehiculeActif->marque) : QString();
    }
    Q_INVOKABLE QString outilActif() const
    {
        return CanvasOutils::outilActif ? QString::fromStdString(CanvasOutils::outilActif->nom) : QString();
    }
    Q_INVOKABLE int nombreVehicules() const
    {
        // Counts the records in the stored list, not those the page shows, so a deletion must have
        // been saved to be seen here.
        return static_cast<int>(SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe).size());
    }
    Q_INVOKABLE bool peintureAvecAutoguidageStockee(int index) const
    {
        // at() checks the index and throws when it is outside the list, so the test must pass a
        // valid position.
        return SauvegardesBinaireGenerique::ChargerListe<Outil>(Outil::Dossier, Outil::NomListe).at(static_cast<std::size_t>(index)).peintureAvecAutoguidage;
    }
    Q_INVOKABLE QVariantList pagesAssistant() const { return pages_; }
    // Where the screenshots of the tabs go (the test's build folder).
    Q_INVOKABLE QString dossierCaptures() const { return QStringLiteral(TARNIS_CAPTURES); }
    // A written picture of the window's size that is not one flat colour.
    Q_INVOKABLE bool captureLisible(const QString& chemin) const { return BancDonneesVehicules::CaptureLisible(chemin); }
    // Empty once terminer has run, since Supprimer clears the path.
    Q_INVOKABLE QString dossier() const { return QString::fromStdString(donnees_.dossier.string()); }
    Q_INVOKABLE void terminer()
    {
        // The page object lives across tests: its own slots survive the reset.
        BancDonneesVehicules::ReinitialiserOnglets();
        donnees_.Supprimer();
    }

private:
    BancDonneesVehicules donnees_;
    QVariantList pages_;
};

static void EnregistrerBanc()
{
    // The object is made on first use in QML and belongs to the engine, whose end triggers the
    // final cleanup through the destructor.
    qmlRegisterSingletonType<BancPageVehicules>("TarnisTest.Vehicules", 1, 0, "BancPageVehicules",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancPageVehicules; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancPageVehicules.moc"

// The steering objects for the pages' QML tests: the host with its three pages and the
// calibration, the simulated motor and CAN controller, a valid straight line and an active
// vehicle that is record 0 of a vehicle list in a fresh data folder.
#include "AutoGuidage.h"
#include "AutoguidageProtocolesManager.h"
#include "BoucleFrame.h"
#include "CanvasLignes.h"
#include "DossierApplication.h"
#include "EnsembleVolant.h"
#include "FixesSimules.h"
#include "Info.h"
#include "Localisation.h"
#include "MessageAlerte.h"
#include "NombreLocal.h"
#include "Pelion2Bridge.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"
#include "VehiculeAutoguidage.h"
#include "VolantBridge.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <memory>

// QML tests reach the steering code through this singleton: creer builds the host once, preparer
// puts the shared state back to a known start for one test, frames lets simulated time pass, and
// the remaining methods set or read what the test checks. Much of that state is static, in
// AutoGuidage, Info, Localisation and CanvasLignes, so it outlives a test and preparer has to
// write it again each time.
class BancPagesVolant : public QObject
{
    Q_OBJECT
public:
    // Must come before the pages are created (they find the steering objects at creation).
    Q_INVOKABLE void creer()
    {
        // preparer calls this for every test; returning here keeps the same host and data folder
        // for the bench's whole life.
        if (ensemble_)
            return;
        // mkdtemp writes the folder's final name over the six X, so this must be a writable array
        // and not a pointer to a literal.
        char modele[] = "/tmp/tarnis-volant-qml-XXXXXX";
        dossier_ = mkdtemp(modele);
        DossierApplication::Definir(dossier_.string());
        SauvegardesBinaire::Reinitialiser();
        ensemble_ = std::make_unique<EnsembleVolant>();
        ensemble_->hote.alerte = [](const std::string& t, const std::string& x)
        { MessageAlerte().MessageAlerteSimple(t, x); };
        volant_ = std::make_unique<VolantBridge>();
        pelion_ = std::make_unique<Pelion2Bridge>();
        // The lambda reads vehicule_ at each call, so the vehicle made by a later preparer is seen
        // without installing it again. Before the first preparer it gives null.
        VehiculeAutoguidage::actif = [this]() -> Vehicule* { return vehicule_.get(); };
    }
    // The active vehicle names that protocol; the host picks its page and the controller answers.
    Q_INVOKABLE void preparer(const QString& protocole)
    {
        creer();
        // Fresh controllers: no script left over from the previous test.
        volant_.reset();
        // Both old bridges go before either new one is built; assigning directly would construct
        // the new bridge while the old one still existed.
        pelion_.reset();
        volant_ = std::make_unique<VolantBridge>();
        pelion_ = std::make_unique<Pelion2Bridge>();
        AutoGuidage::Reinitialiser();
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        Info::gyroscopeValide = true;
        Localisation::Vitesse(8);
        Localisation::Forward(Vector3d(0, 0, 1));
        CanvasLignes::LigneValide = true;
        // The line runs 300 m along z from the origin, the same direction as Forward, so the
        // vehicle starts aligned with it.
        CanvasLignes::LigneEnCours = LigneVector3d({Vector3d(0, 0, 0), Vector3d(0, 0, 300)}, 0);
        vehicule_ = std::make_shared<Vehicule>();
        vehicule_->empattement = 2.8;
        vehicule_->protocoleAutoguidage = protocole.toStdString();
        if (protocole != QLatin1String("VolantVelmor"))
        {
            vehicule_->rotationVolantMaxGauche = 10000;
            vehicule_->rotationVolantMaxDroite = 54000;
            vehicule_->positionCentreCapteurPreEquipe = 32128;
        }
        // The list holds a copy, so later changes to the active vehicle do not reach this saved
        // record by themselves.
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{*vehicule_}, Vehicule::Dossier,
                                                     Vehicule::NomListe);
        fixes_ = std::make_unique<FixesSimules>();
        ensemble_->hote.Demarrer();
        // Six frames of 1/60 s give the host 0.1 s of simulated time before the test looks at it.
        frames(6);
    }
    Q_INVOKABLE void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            BoucleFrame::Pas(1.0 / 60.0);
    }
    Q_INVOKABLE void fixerEtat(const QString& code)
    {
        // Call it after preparer, which replaces the bridge and with it the state set here.
        if (pelion_)
            pelion_->etat = code.toStdString();
    }
    Q_INVOKABLE bool engage() const { return AutoGuidage::Autoguidage; }
    Q_INVOKABLE int nombreAppels(const QString& methode) const
    {
        const std::string m = methode.toStdString();
        // Summing both bridges spares the test from knowing which one the protocol uses. The
        // counts start again with the new bridges of each preparer.
        return (volant_ ? volant_->Nombre(m) : 0) + (pelion_ ? pelion_->Nombre(m) : 0);
    }
    Q_INVOKABLE double roueGauche() const { return vehicule_ ? vehicule_->rotationRoueMaxGauche : 0; }
    Q_INVOKABLE int testDesengagement() const { return vehicule_ ? vehicule_->testDesengagement : 0; }
    Q_INVOKABLE double kd() const { return vehicule_ ? vehicule_->kd : 0; }

private:
    std::unique_ptr<EnsembleVolant> ensemble_;
    std::unique_ptr<FixesSimules> fixes_;
    std::unique_ptr<VolantBridge> volant_;
    std::unique_ptr<Pelion2Bridge> pelion_;
    std::shared_ptr<Vehicule> vehicule_;
    std::filesystem::path dossier_;

public:
    // The simulated fixes and bridges go before the host, and the data folder last, once the
    // objects working in it are gone.
    ~BancPagesVolant() override
    {
        fixes_.reset();
        volant_.reset();
        pelion_.reset();
        ensemble_.reset();
        // The installed lambda captures this, so it must not outlive the bench.
        VehiculeAutoguidage::actif = nullptr;
        AutoguidageProtocolesManager::Reinitialiser();
        if (!dossier_.empty())
            std::filesystem::remove_all(dossier_);
    }
};

static void EnregistrerBanc()
{
    // The engine calls the factory when the singleton is first needed and owns the object
    // returned, so the destructor above runs with the engine's end. The start-up macro below
    // registers the type as the application object is created, before a test page can import it.
    qmlRegisterSingletonType<BancPagesVolant>("TarnisTest.Volant", 1, 0, "BancVolant",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancPagesVolant; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancPagesVolant.moc"

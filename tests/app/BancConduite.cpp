// The terminal's vehicle object on fresh data for the QML tests: a vehicle, an implement and a
// field saved as a newcomer's first session leaves them, restored and made active, then manual
// mode chosen as the position source.
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "BoucleFrame.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "ChaineTerminal.h"
#include "Champ.h"
#include "ControleManuel.h"
#include "MaterielTablette.h"
#include "ConvertisseurPosition.h"
#include "DossierApplication.h"
#include "Info.h"
#include "Localisation.h"
#include "Log.h"
#include "OutilGuidage.h"
#include "PoseVehiculeScene.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"
#include "VehiculeAutoguidage.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

#include <cstdlib>
#include <filesystem>
#include <memory>

// Saves a vehicle and an implement into a temporary folder, then builds the driving chain, with
// the pose and manual control objects made from parts of it. preparer() starts the chain before it
// restores the saved equipment, makes a field active and chooses manual mode; pret then tells QML
// to read pose and controle again. terminer() takes everything down, objects first, then
// class-level state, then the folder. That state is shared by the whole process, so two prepared
// benches cannot coexist.
class BancConduite : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* pose READ pose NOTIFY pret)
    Q_PROPERTY(QObject* controle READ controle NOTIFY pret)
public:
    ~BancConduite() override { terminer(); }

    // QML gets a borrowed pointer: the bench keeps ownership, and the value is null before
    // preparer() and after terminer().
    QObject* pose() const { return pose_.get(); }
    QObject* controle() const { return controle_.get(); }

    Q_INVOKABLE void preparer()
    {
        // Starting with a teardown lets preparer() be called again without keeping the previous
        // chain or folder.
        terminer();
        Log::Silencieux(true);
        // mkdtemp replaces the six X in place, so the template must be a writable array and not a
        // string literal.
        char modele[] = "/tmp/tarnis-conduite-XXXXXX";
        dossier_ = mkdtemp(modele);
        DossierApplication::Definir(dossier_.string());
        SauvegardesBinaire::Reinitialiser();

        const Vehicule vehicule = TracteurDeere();
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{vehicule}, Vehicule::Dossier, Vehicule::NomListe);
        SauvegardesBinaireGenerique::SauvegardeObjet(vehicule, Vehicule::Dossier, Vehicule::NomParam, true);
        Outil outil = Semoir6m();
        // Both anticipations are zeroed before the two saves, so the list and the parameter object
        // hold the same implement.
        outil.anticipationCoupureOuverture = 0;
        outil.anticipationCoupureFermeture = 0;
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Outil>{outil}, Outil::Dossier, Outil::NomListe);
        SauvegardesBinaireGenerique::SauvegardeObjet(outil, Outil::Dossier, Outil::NomParam, true);

        chaine_ = std::make_unique<ChaineTerminal>();
        // Both objects are built from members of the chain, so the chain has to exist first and be
        // destroyed after them.
        pose_ = std::make_unique<PoseVehiculeScene>(chaine_->deplacement);
        controle_ = std::make_unique<ControleManuel>(chaine_->simule);
        chaine_->BrancherControleManuel(*controle_);
        chaine_->Demarrer();
        BoucleFrame::Pas(0.1);
        // These two calls take no argument: what they restore comes from the saves made above,
        // which must therefore already be written.
        CanvasOutils::InitDernierOutil();
        CanvasVehicule::InitDernierVehicule();

        auto champ = std::make_shared<Champ>();
        champ->nom = "Premier champ";
        champ->refLatitude = 48.5;
        champ->refLongitude = 2.25;
        CanvasAjChamp::SauvegardeModifChamp(champ, "", false);
        CanvasChamps::ValiderChamp(champ, true);

        // The lambda reads chaine_ when it is called, not when it is set. It has to be in place
        // before ModeManuel() and must not run once chaine_ is reset.
        CanvasSatellite::basculerModeManuel = [this](bool manuel) { chaine_->simule.ModeManuel(manuel); };
        CanvasSatellite::ModeManuel();
        emit pret();
    }
    // Distance driven from the start, metres.
    Q_INVOKABLE double distance() const
    {
        if (!chaine_)
            return 0.0;
        const auto& p = chaine_->deplacement.Pose();
        // Straight-line distance from the local origin, height ignored: x = 3 and z = 4 give 5,
        // and a loop back to the origin gives 0.
        return std::hypot(p.x, p.z);
    }
    Q_INVOKABLE bool vehiculeEtOutilActifs() const { return CanvasVehicule::vehiculeActif && CanvasOutils::outilActif; }
    Q_INVOKABLE void terminer()
    {
        CanvasSatellite::Reinitialiser();
        controle_.reset();
        pose_.reset();
        chaine_.reset();
        CanvasChamps::Reinitialiser();
        CanvasLimites::Reinitialiser();
        CanvasGestionTaches::Reinitialiser();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        AutoGuidage::Reinitialiser();
        BarreDecalage::Reinitialiser();
        CanvasLignes::Reinitialiser();
        OutilGuidage::Reinitialiser();
        VehiculeAutoguidage::actif = nullptr;
        ConvertisseurPosition::Reinitialiser();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        // An empty path means there is no folder to remove; clearing it below makes a second
        // terminer() skip this block.
        if (!dossier_.empty())
        {
            SauvegardesBinaire::Reinitialiser();
            DossierApplication::Reinitialiser();
            std::filesystem::remove_all(dossier_);
            dossier_.clear();
        }
    }

signals:
    void pret();

private:
    std::filesystem::path dossier_;
    std::unique_ptr<ChaineTerminal> chaine_;
    std::unique_ptr<PoseVehiculeScene> pose_;
    std::unique_ptr<ControleManuel> controle_;
};

static void EnregistrerBanc()
{
    // The factory runs when QML first needs the singleton, and the engine then owns the object, so
    // ~BancConduite() runs with the engine's end.
    qmlRegisterSingletonType<BancConduite>("TarnisTest.Conduite", 1, 0, "BancConduite",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancConduite; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancConduite.moc"

#include "Terminal.h"

#include "ArbreScene.h"
#include "BoucleFrame.h"
#include "BranchementLignes.h"
#include "BranchementCan.h"
#include "CanvasCan.h"
#include "CanvasPwm.h"
#include "PluginCanLinux.h"
#include "BranchementChamps.h"
#include "BranchementTourniere.h"
#include "Calibration.h"
#include "CanvasChamps.h"
#include "CanvasDonnees.h"
#include "CanvasPeripheriquesUsb.h"
#include "Champ.h"
#include "CanvasPortSerie.h"
#include "CanvasSections.h"
#include "CanvasSatellite.h"
#include "BranchementVehicules.h"
#include "CamerasScene.h"
#include "CanvasVehicule.h"
#include "GeoLocalisationSatTel.h"
#include "ParamNtrip.h"
#include "PluginUsbSerieLinux.h"
#include "Scene.h"
#include "ServicesTablette.h"
#include "ChaineTerminal.h"
#include "ControleManuel.h"
#include "DemarrageVehicules.h"
#include "DialoguesPagesChamps.h"
#include "LiensPagesChamps.h"
#include "EnsembleVolant.h"
#include "LiensCoque.h"
#include "LiensCoqueTerminal.h"
#include "LiensServices.h"
#include "MessageAlerte.h"
#include "ModeAntennes.h"
#include "NombreLocalQt.h"
#include "PluginPortSerieLinux.h"
#include "PluginsLinux.h"
#include "PluginsSimules.h"
#include "PluginsUtilitairesLinux.h"
#include "PoseVehiculeScene.h"
#include "ReglagesMaj.h"
#include "ReglagesNtrip.h"
#include "Voisins.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

struct Terminal::Objets
{
    ChaineTerminal chaine;
    // Declared after the chain: it lets go of the coverage components before they go.
    CanvasSections sections;
    // The steering host and its pages, from launch to exit.
    EnsembleVolant volant;
    // The simulated controllers when TARNIS_PLUGINS_SIMULES=1; they go before the link does.
    std::unique_ptr<PluginsSimules> pluginsSimules;
    // The PWM page and the CAN manager live from launch to exit; the manager goes first.
    CanvasPwm pwm;
    CanvasCan can{&pwm};
    CanvasPortSerie portSerie;
    // The receiver page and the pages of its tabs live from launch to exit.
    CanvasSatellite satellite;
    CanvasPeripheriquesUsb usb;
    GeoLocalisationSatTel localisationTablette;
    CanvasDonnees donnees;
    Calibration calibration;
    // Declared last: they let go of the vehicle object before it goes.
    std::unique_ptr<PoseVehiculeScene> pose;
    std::unique_ptr<ControleManuel> controleManuel;
    std::unique_ptr<CamerasScene> cameras;
};

Terminal::Terminal() : objets_(std::make_unique<Objets>()) {}
Terminal::~Terminal()
{
    DebrancherPagesVehicules();
    DebrancherLignesEtChamps(objets_->chaine.pagesChamps);
    DebrancherLignes();
    DebrancherCan();
    CanvasVehicule::LiensSelection().afficherCalibration = nullptr;
    CanvasVehicule::LiensSelection().initialisationProtocoleVolant = nullptr;
    CanvasSatellite::positionVehiculeScene = nullptr;
    Coque::Reinitialiser();
}

void Terminal::Preparer(QQmlApplicationEngine& moteur)
{
    PluginsLinux::Enregistrer();
    PluginPortSerieLinux::Enregistrer();
    PluginsUtilitairesLinux::Enregistrer();
    PluginUsbSerieLinux::Enregistrer();
    PluginCanLinux::Enregistrer();
    ServicesTablette::BatterieLinux();
    ServicesTablette::InternetQt();
    auto& o = *objets_;
    // A demonstration without hardware: simulated services and controllers answer in their own formats.
    if (PluginsSimules::Demandes())
        o.pluginsSimules = PluginsSimules::Enregistrer();

    // Mail and caster-network settings live in an owner-only file, never in the code.
    ReglagesNtrip::Charger(ReglagesNtrip::CheminParDefaut());
    ReglagesMaj::Charger(ReglagesMaj::CheminParDefaut());
    // The update page's show and hide, and the about page opened from the appearance page.
    LiensServices::Brancher();

    o.sections.Brancher();
    DemarrageVehicules::BrancherAlertes(o.chaine.deplacement);
    BrancherPagesVehicules();
    BrancherLignes();
    BrancherCan(o.can);
    // The vehicle page's calibration button opens the calibration hub of the active vehicle.
    CanvasVehicule::LiensSelection().afficherCalibration = [] {
        if (QObject* hub = ArbreScene::Controle(Scene::Trouver("CanvasPrincipal"), QStringLiteral("CanvasCalibrations")))
            ArbreScene::Activer(hub, true);
    };
    o.portSerie.vehicule = &o.chaine.deplacement;
    Voisins::alerte = [](const std::string& titre, const std::string& texte) {
        MessageAlerte().MessageAlerteSimple(titre, texte);
    };

    // The field, boundary and task pages ask on the window's dialogs; a new field takes the
    // fix unless the vehicle is driven by touch.
    DialoguesPagesChamps::Brancher();
    LiensPagesChamps::modeManuel = [] { return CanvasSatellite::modeAntennes.mode == 0; };
    BranchementChamps::Brancher(o.chaine.pagesChamps);
    BrancherLignesEtChamps(o.chaine.pagesChamps, o.chaine.couverture.peinture);
    BranchementTourniere::Brancher();

    // Steering: the chain's steering step is the host's; the vehicle selection picks its page.
    NombreLocalQt::Brancher();
    o.chaine.deplacement.chaine.guidageAutonome = [this](const Vector3d& p) { objets_->volant.hote.GuidageAutonome(p); };
    CanvasVehicule::LiensSelection().initialisationProtocoleVolant = [this] {
        objets_->volant.hote.InitialisationProtocoleVolant();
    };
    o.volant.hote.alerte = [](const std::string& titre, const std::string& texte) {
        MessageAlerte().MessageAlerteSimple(titre, texte);
    };
    o.volant.hote.masquerAlerte = [] { MessageAlerte().Desactiver(); };
    // Real steering hardware never follows the touch-driven tractor.
    o.volant.hote.conduiteManuelle = [] { return CanvasSatellite::ModeAntennes().Mode() == ModeAntennes::Manuel; };

    // Manual touch driving takes the vehicle away from the fixes.
    CanvasSatellite::basculerModeManuel = [this](bool manuel) { objets_->chaine.simule.ModeManuel(manuel); };
    CanvasSatellite::seuilVitesseVehiculeActif = []() -> std::optional<double> {
        if (auto& v = CanvasVehicule::VehiculeActif())
            return v->seuilVitesseMinimunAutoguidage;
        return std::nullopt;
    };
    CanvasSatellite::referenceChampActif = []() -> std::optional<std::pair<double, double>> {
        if (auto& c = CanvasChamps::ChampActif())
            return std::make_pair(c->refLatitude, c->refLongitude);
        return std::nullopt;
    };
    // The receiver page's test readout shows where the vehicle object stands in the scene.
    CanvasSatellite::positionVehiculeScene = [this] {
        const PoseVehicule& p = objets_->chaine.deplacement.Pose();
        return Vector3d(p.x, p.y, p.z);
    };
    CanvasSatellite::afficherNtrip = [] {
        if (auto* ntrip = qobject_cast<ParamNtrip*>(Scene::Trouver(ParamNtrip::NomScene)))
            ntrip->Afficher();
    };
    Calibration::mesuresVehiculeActif = []() -> std::optional<MesuresAntenne> {
        auto& v = CanvasVehicule::VehiculeActif();
        if (!v)
            return std::nullopt;
        return MesuresAntenne{v->hauteur_Antenne, v->decalageAntenne_Avant_Arriere, v->decalageAntenne_Gauche_Droite,
                              v->rayonDeRoue};
    };

    BrancherCoque(o.chaine);

    o.pose = std::make_unique<PoseVehiculeScene>(o.chaine.deplacement);
    moteur.rootContext()->setContextProperty(QStringLiteral("poseVehicule"), o.pose.get());
    o.controleManuel = std::make_unique<ControleManuel>(o.chaine.simule);
    o.chaine.BrancherControleManuel(*o.controleManuel);
    moteur.rootContext()->setContextProperty(QStringLiteral("controleManuel"), o.controleManuel.get());
    // The ground tiles are laid around the vehicle object.
    o.cameras = std::make_unique<CamerasScene>();
    o.cameras->positionSpectateur = [this] {
        const PoseVehicule& p = objets_->chaine.deplacement.Pose();
        return std::pair<double, double>(p.x, p.z);
    };
    moteur.rootContext()->setContextProperty(QStringLiteral("camerasScene"), o.cameras.get());
}

void Terminal::ProgrammerDemarrage()
{
    objets_->chaine.Demarrer();
    // The steering host's first activation: no vehicle yet, the restored one picks its page.
    objets_->volant.hote.Demarrer();
    // Takes the painting's mode-change action before the painting first calls it.
    objets_->sections.Demarrer(objets_->chaine.couverture.peinture, objets_->chaine.couverture.controleDeSections);
    DemarrageVehicules::ProgrammerPremiereFrame();
    // The position source (the serial receiver when nothing is saved) is restored in the first
    // frame; its tab then creates the decoder bound to the mover and reopens both ports.
    auto id = std::make_shared<int>(0);
    *id = BoucleFrame::AjouterParFrame([id] {
        BoucleFrame::Retirer(*id);
        CanvasSatellite::InitDernierModeAnt();
    });
}

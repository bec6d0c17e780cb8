#include "Terminal.h"

#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "BoucleFrame.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "ComposantsCouverture.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "ConvertisseurPosition.h"
#include "DemarrageVehicules.h"
#include "DeplacementVehicules.h"
#include "Localisation.h"
#include "MessageAlerte.h"
#include "PluginPortSerieLinux.h"
#include "PluginsLinux.h"
#include "OutilGuidage.h"
#include "PoseVehiculeScene.h"
#include "ReglagesNtrip.h"
#include "VehiculeAutoguidage.h"
#include "Voisins.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

struct Terminal::Objets
{
    DeplacementVehicules deplacement;
    CanvasPortSerie portSerie;
    ComposantsCouverture couverture;
};

Terminal::Terminal() : objets_(std::make_unique<Objets>()) {}
Terminal::~Terminal() = default;

void Terminal::Preparer(QQmlApplicationEngine& moteur, QObject* parent)
{
    PluginsLinux::Enregistrer();
    PluginPortSerieLinux::Enregistrer();

    // Every new local frame publishes its origin into the shared position state.
    ConvertisseurPosition::DefinirPublicationReference([](double lat, double lon) {
        Localisation::RefLatitude(lat);
        Localisation::RefLongitude(lon);
    });

    // Mail and caster-network settings live in an owner-only file, never in the code.
    ReglagesNtrip::Charger(ReglagesNtrip::CheminParDefaut());

    auto& o = *objets_;
    o.deplacement.BrancherSurChamps();
    DemarrageVehicules::BrancherAlertes(o.deplacement);
    o.portSerie.vehicule = &o.deplacement;
    // Guidance and steering read the active vehicle and implement through their own seams.
    VehiculeAutoguidage::actif = [] { return CanvasVehicule::vehiculeActif.get(); };
    OutilGuidage::outilActif = [] { return CanvasOutils::outilActif.get(); };
    AutoGuidage::Brancher();

    // The per-fix chain, in the system's order. Until the steering host exists the steering
    // step only computes the target wheel angle.
    o.deplacement.chaine.guidageAutonome = [](const Vector3d& p) { AutoGuidage::Cible = AutoGuidage::PurePursuit(p); };
    o.deplacement.chaine.trieListe = &CanvasLignes::TrieListe;
    o.deplacement.chaine.calculDecalage = &BarreDecalage::CalculDecalage;
    auto* couverture = &o.couverture;
    o.deplacement.chaine.peintureSection = [couverture](const Vector3d& p, double cap) {
        couverture->PeintureSection(p, cap);
    };
    o.deplacement.chaine.coupureAuto = [couverture] { couverture->CoupureAuto(); };

    // Coverage follows the implement and vehicle choices.
    ComposantsCouverture::Principal(couverture);
    CanvasOutils::LiensSelection().initSectionOutil = [couverture](const std::shared_ptr<Outil>&) {
        couverture->InitSectionOutil();
    };
    CanvasVehicule::LiensSelection().initSectionVehicule = [couverture](const std::shared_ptr<Vehicule>& v) {
        couverture->InitSectionVehicule(v);
    };
    // Switching fields clears the previous field's painting on screen only: its live journal
    // stays on disk until its task is closed, so unsaved coverage is never lost.
    CanvasChamps::Liens().suppressionPeinture = [couverture] { couverture->peinture.SuppressionPeinture(false); };
    // Until the task pages exist, opening a field reloads its live coverage journal.
    CanvasChamps::Liens().chargerDernierreTache = [couverture](const std::shared_ptr<Champ>&) {
        couverture->peinture.InitDernierPeinture();
    };
    Voisins::alerte = [](const std::string& titre, const std::string& texte) {
        MessageAlerte().MessageAlerteSimple(titre, texte);
    };

    // Manual touch driving takes the vehicle away from the fixes.
    CanvasSatellite::basculerModeManuel = [this](bool manuel) { objets_->deplacement.Actif(!manuel); };

    moteur.rootContext()->setContextProperty(QStringLiteral("poseVehicule"),
                                             new PoseVehiculeScene(o.deplacement, parent));
}

void Terminal::ProgrammerDemarrage()
{
    objets_->couverture.Demarrer();
    DemarrageVehicules::ProgrammerPremiereFrame();
    // The position source (the serial receiver when nothing is saved) is restored in the first
    // frame; its tab then creates the decoder bound to the mover and reopens both ports.
    auto id = std::make_shared<int>(0);
    *id = BoucleFrame::AjouterParFrame([id] {
        BoucleFrame::Retirer(*id);
        CanvasSatellite::InitDernierModeAnt();
    });
}

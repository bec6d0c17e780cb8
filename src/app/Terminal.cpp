#include "Terminal.h"

#include "BoucleFrame.h"
#include "CanvasPortSerie.h"
#include "CanvasSections.h"
#include "CanvasSatellite.h"
#include "ChaineTerminal.h"
#include "ControleurSectionsSimule.h"
#include "DemarrageVehicules.h"
#include "LiensCoque.h"
#include "LiensServices.h"
#include "MessageAlerte.h"
#include "PluginPortSerieLinux.h"
#include "PluginsLinux.h"
#include "PluginsSimules.h"
#include "PoseVehiculeScene.h"
#include "ReglagesMaj.h"
#include "ReglagesNtrip.h"
#include "Voisins.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

#include <cstdlib>
#include <cstring>

struct Terminal::Objets
{
    ChaineTerminal chaine;
    // Declared after the chain: it lets go of the coverage components before they go.
    CanvasSections sections;
    // Stands in for the section controller when TARNIS_PLUGINS_SIMULES=1.
    std::unique_ptr<ControleurSectionsSimule> controleurSectionsSimule;
    CanvasPortSerie portSerie;
    // Declared last: it lets go of the mover before the mover goes.
    std::unique_ptr<PoseVehiculeScene> pose;
};

Terminal::Terminal() : objets_(std::make_unique<Objets>()) {}
Terminal::~Terminal() { Coque::Reinitialiser(); }

void Terminal::Preparer(QQmlApplicationEngine& moteur)
{
    PluginsLinux::Enregistrer();
    PluginPortSerieLinux::Enregistrer();
    if (PluginsSimules::Demandes())
        PluginsSimules::Enregistrer();

    // Mail and caster-network settings live in an owner-only file, never in the code.
    ReglagesNtrip::Charger(ReglagesNtrip::CheminParDefaut());
    ReglagesMaj::Charger(ReglagesMaj::CheminParDefaut());
    // The update page's show and hide, and the about page opened from the appearance page.
    LiensServices::Brancher();

    auto& o = *objets_;
    // A demonstration without hardware: simulated controllers answer in their own formats.
    if (const char* simules = std::getenv("TARNIS_PLUGINS_SIMULES"); simules && std::strcmp(simules, "1") == 0)
    {
        o.controleurSectionsSimule = std::make_unique<ControleurSectionsSimule>();
        o.controleurSectionsSimule->EnregistrerTous();
    }
    o.sections.Brancher();
    DemarrageVehicules::BrancherAlertes(o.chaine.deplacement);
    o.portSerie.vehicule = &o.chaine.deplacement;
    Voisins::alerte = [](const std::string& titre, const std::string& texte) {
        MessageAlerte().MessageAlerteSimple(titre, texte);
    };

    // Manual touch driving takes the vehicle away from the fixes.
    CanvasSatellite::basculerModeManuel = [this](bool manuel) { objets_->chaine.deplacement.Actif(!manuel); };

    // Closing the field without a task erases its coverage for good, live files included.
    Coque::Liens().suppressionPeintureDefinitive = [this] {
        objets_->chaine.couverture.peinture.SuppressionPeinture(true);
    };

    o.pose = std::make_unique<PoseVehiculeScene>(o.chaine.deplacement);
    moteur.rootContext()->setContextProperty(QStringLiteral("poseVehicule"), o.pose.get());
}

void Terminal::ProgrammerDemarrage()
{
    objets_->chaine.Demarrer();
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

#include "Terminal.h"

#include "BoucleFrame.h"
#include "BranchementChamps.h"
#include "CanvasPortSerie.h"
#include "CanvasSections.h"
#include "CanvasSatellite.h"
#include "ChaineTerminal.h"
#include "DemarrageVehicules.h"
#include "DialoguesPagesChamps.h"
#include "LiensPagesChamps.h"
#include "LiensCoque.h"
#include "LiensCoqueTerminal.h"
#include "MessageAlerte.h"
#include "PluginPortSerieLinux.h"
#include "PluginsLinux.h"
#include "PluginsSimules.h"
#include "PluginsUtilitairesLinux.h"
#include "PoseVehiculeScene.h"
#include "ReglagesNtrip.h"
#include "Voisins.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

struct Terminal::Objets
{
    ChaineTerminal chaine;
    // Declared after the chain: it lets go of the coverage components before they go.
    CanvasSections sections;
    // The simulated controllers when TARNIS_PLUGINS_SIMULES=1; they go before the link does.
    std::unique_ptr<PluginsSimules> pluginsSimules;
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
    PluginsUtilitairesLinux::Enregistrer();
    auto& o = *objets_;
    // A demonstration without hardware: simulated services and controllers answer in their own formats.
    if (PluginsSimules::Demandes())
        o.pluginsSimules = PluginsSimules::Enregistrer();

    // Mail and caster-network settings live in an owner-only file, never in the code.
    ReglagesNtrip::Charger(ReglagesNtrip::CheminParDefaut());

    o.sections.Brancher();
    DemarrageVehicules::BrancherAlertes(o.chaine.deplacement);
    o.portSerie.vehicule = &o.chaine.deplacement;
    Voisins::alerte = [](const std::string& titre, const std::string& texte) {
        MessageAlerte().MessageAlerteSimple(titre, texte);
    };

    // The field, boundary and task pages ask on the window's dialogs; a new field takes the
    // fix unless the vehicle is driven by touch.
    DialoguesPagesChamps::Brancher();
    LiensPagesChamps::modeManuel = [] { return CanvasSatellite::modeAntennes.mode == 0; };
    BranchementChamps::Brancher(o.chaine.pagesChamps);

    // Manual touch driving takes the vehicle away from the fixes.
    CanvasSatellite::basculerModeManuel = [this](bool manuel) { objets_->chaine.deplacement.Actif(!manuel); };

    BrancherCoque(o.chaine);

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

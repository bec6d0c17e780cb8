/*
 * Connects the vehicle and implement pages to the shell's right menu, the side-menu buttons and
 * the add wizards. The hooks capture nothing: they read the active records and find scene objects
 * when they run, so a changed selection needs no new wiring.
 */
#include "BranchementVehicules.h"

#include "ArbreScene.h"
#include "AssistantsVehiculesEtOutils.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "CanvasVehiculesEtOutils.h"
#include "LiensCoque.h"
#include "Scene.h"

#include <QString>

namespace
{
// Goes through the shell's slot at call time instead of copying it, so the pages can be wired
// before the shell fills it. While the slot is empty the relabelling is skipped.
void SetBtnImage(const std::string& chemin, const std::string& texte, int bouton)
{
    if (Coque::Appels().SetBtnImage)
        Coque::Appels().SetBtnImage(chemin, texte, bouton);
}
} // namespace

void BrancherPagesVehicules()
{
    // The tab is opened first, then filled from the vehicle active at the time of the click.
    Coque::Liens().menuDroit1 = [] {
        CanvasVehiculesEtOutils::ActiveCanvasVehicules();
        CanvasVehicule::AfficherInfosVehicule(CanvasVehicule::vehiculeActif);
    };
    Coque::Liens().menuDroit2 = [] {
        CanvasVehiculesEtOutils::ActiveCanvasOutils();
        CanvasOutils::AfficherInfosOutils(CanvasOutils::outilActif);
    };
    CanvasVehicule::LiensSelection().setBtnImage = SetBtnImage;
    CanvasOutils::LiensSelection().setBtnImage = SetBtnImage;
    // The list pages open the wizards on a copy of their record.
    CanvasVehicule::LiensSelection().ouvrirAssistant = CanvasAjoutVehicule::Ouvrir;
    CanvasVehicule::LiensSelection().nombrePagesAssistant = CanvasAjoutVehicule::NombreEnfants;
    CanvasOutils::LiensSelection().ouvrirAssistant = CanvasAjoutOutils::Ouvrir;
    CanvasOutils::LiensSelection().nombrePagesAssistant = CanvasAjoutOutils::NombreEnfants;
    // The container is searched for on each call, so this can be set before the scene is loaded;
    // without CanvasPrincipal it does nothing.
    CanvasVehiculesEtOutils::masquerCanvas = [] {
        if (QObject* principal = Scene::Trouver("CanvasPrincipal"))
            ArbreScene::Activer(ArbreScene::Controle(principal, QStringLiteral("CanvasVehiculesEtOutils")), false);
    };
}

void DebrancherPagesVehicules()
{
    Coque::Liens().menuDroit1 = nullptr;
    Coque::Liens().menuDroit2 = nullptr;
    CanvasVehicule::LiensSelection().setBtnImage = nullptr;
    CanvasOutils::LiensSelection().setBtnImage = nullptr;
    CanvasVehiculesEtOutils::masquerCanvas = nullptr;
    CanvasVehicule::LiensSelection().ouvrirAssistant = nullptr;
    CanvasVehicule::LiensSelection().nombrePagesAssistant = nullptr;
    CanvasOutils::LiensSelection().ouvrirAssistant = nullptr;
    CanvasOutils::LiensSelection().nombrePagesAssistant = nullptr;
}

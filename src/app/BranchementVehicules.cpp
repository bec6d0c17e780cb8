#include "BranchementVehicules.h"

#include "ArbreScene.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "CanvasVehiculesEtOutils.h"
#include "LiensCoque.h"
#include "Scene.h"

#include <QString>

namespace
{
void SetBtnImage(const std::string& chemin, const std::string& texte, int bouton)
{
    if (Coque::Appels().SetBtnImage)
        Coque::Appels().SetBtnImage(chemin, texte, bouton);
}
} // namespace

void BrancherPagesVehicules()
{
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
}

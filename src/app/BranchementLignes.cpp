#include "BranchementLignes.h"

#include "AutoGuidage.h"
#include "CanvasChamps.h"
#include "CanvasOutils.h"
#include "LiensCoque.h"
#include "ModeleLignes.h"
#include "PagesChamps.h"
#include "Peinture.h"

#include <algorithm>

namespace
{
// A hook that runs the action on the live lines page, and does nothing without one.
template <class Action>
auto SurLaPage(Action action)
{
    return [action](auto&&... arguments) {
        if (ModeleLignes* m = ModeleLignes::Instance())
            action(m->Page(), arguments...);
    };
}
} // namespace

void BrancherLignes()
{
    ModeleLignes::Liens().couperAutoguidage = [] { AutoGuidage::Autoguidage = false; };
    ModeleLignes::Liens().angleProchainVirageAZero = [] { AutoGuidage::AngleProchainVirage = 0.0; };

    Coque::Liens().menuDroit3 = SurLaPage([](PageLignes& p) { p.onglets.ActiveCanvasLignes(true); });
    Coque::Liens().menuGauche2 = SurLaPage([](PageLignes& p) { p.sauvegardesSuppression.OnClickSauvegardes(); });
    Coque::Liens().menuGauche3 = SurLaPage([](PageLignes& p) { p.sauvegardesSuppression.OnClickSupprimer(); });

    CanvasChamps::Liens().supprimerLesLignes = SurLaPage([](PageLignes& p, bool jouerAnnimation, bool supprimerDerniereLigne) {
        p.SupprimerLesLignes(jouerAnnimation, supprimerDerniereLigne);
    });
    CanvasChamps::Liens().chargerDernierreLigneUtiliser =
        SurLaPage([](PageLignes& p, const std::shared_ptr<Champ>& champ) { p.ChargerDernierreLigneUtiliser(champ); });

    // The implement page waits for the save question's end before it changes implement.
    CanvasOutils::LiensSelection().sauvegarderLigne = []() -> std::function<bool()> {
        if (ModeleLignes* m = ModeleLignes::Instance())
            return m->Page().SauvegarderLigne(false, false);
        return [] { return true; };
    };
    CanvasOutils::LiensSelection().supprimerLesLignes = SurLaPage([](PageLignes& p) { p.SupprimerLesLignes(true, true); });
}

void DebrancherLignes()
{
    ModeleLignes::Liens() = {};
    Coque::Liens().menuDroit3 = nullptr;
    Coque::Liens().menuGauche2 = nullptr;
    Coque::Liens().menuGauche3 = nullptr;
    CanvasChamps::Liens().supprimerLesLignes = nullptr;
    CanvasChamps::Liens().chargerDernierreLigneUtiliser = nullptr;
    CanvasOutils::LiensSelection().sauvegarderLigne = nullptr;
    CanvasOutils::LiensSelection().supprimerLesLignes = nullptr;
}

void BrancherLignesEtChamps(PagesChamps& pages, Peinture& peinture)
{
    auto& liens = ModeleLignes::Liens();
    // A mesh list holding only the fresh empty mesh left by an erase counts as no coverage.
    liens.peintureEnCours = [&peinture] {
        const auto& meshs = peinture.ListeMeshs();
        return std::any_of(meshs.begin(), meshs.end(), [](const MeshCouverture& m) { return !m.sommets.empty(); });
    };
    liens.sauvegarderTaches = [&pages] {
        pages.taches.ChampTaches(CanvasChamps::ChampActif());
        pages.taches.OnEcraserTravail(false);
    };
    // Erased coverage must not come back at the next start: its live files go with it.
    liens.supprimerTaches = [&peinture] { peinture.SuppressionPeinture(true); };

    // Closing the boundaries and tasks pages closes the lines container too.
    auto fermer = [&pages] {
        pages.DesactiveCanvas();
        if (ModeleLignes* m = ModeleLignes::Instance())
            m->Page().onglets.DesactiveCanvas();
    };
    pages.taches.desactiverCanvas = fermer;
    pages.limites.fermerConteneur = fermer;
}

void DebrancherLignesEtChamps(PagesChamps& pages)
{
    auto& liens = ModeleLignes::Liens();
    liens.peintureEnCours = nullptr;
    liens.sauvegarderTaches = nullptr;
    liens.supprimerTaches = nullptr;
    pages.taches.desactiverCanvas = [&pages] { pages.DesactiveCanvas(); };
    pages.limites.fermerConteneur = [&pages] { pages.DesactiveCanvas(); };
}

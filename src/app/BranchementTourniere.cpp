/*
 * Joins the headlands page to the shell, the field page and the lines page. The hooks look up the
 * live page at each call and keep no pointer to it, so they can outlast a page and do nothing
 * without one. Right entry 3 is chained onto the hook already in its slot.
 */
#include "BranchementTourniere.h"

#include "CanvasChamps.h"
#include "CanvasLimites.h"
#include "LiensCoque.h"
#include "LogiqueCanvasTourniere.h"
#include "ModeleLignes.h"

namespace
{
LogiqueCanvasTourniere* Page()
{
    return LogiqueCanvasTourniere::Principal();
}
} // namespace

void BranchementTourniere::Brancher()
{
    auto& liens = Coque::Liens();
    // The lines page's own steps on this entry come first.
    liens.menuDroit3 = [avant = liens.menuDroit3]
    {
        if (avant)
            avant();
        // Set before the early return below, so that the button is also hidden when there is no
        // active boundary.
        if (ModeleLignes* m = ModeleLignes::Instance())
            m->setBtnTourniereVisible(CanvasLimites::limiteActive != nullptr);
        if (!CanvasLimites::limiteActive)
            return;
        if (LogiqueCanvasTourniere* page = Page())
            page->Init();
    };
    const auto supprimer = [](bool initOrigine, bool supprimerLignes)
    {
        if (LogiqueCanvasTourniere* page = Page())
            page->SupprimerTourniere(initOrigine, supprimerLignes);
    };
    CanvasChamps::Liens().supprimerTourniere = supprimer;
    ModeleLignes::Liens().supprimerTourniere = supprimer;

    // What the headlands page asks of the lines page beside it.
    auto& lignes = LogiqueCanvasTourniere::pageLignes;
    lignes.supprimerLesLignes = [](bool jouerAnnimation, bool supprimerDerniereLigne)
    {
        if (ModeleLignes* m = ModeleLignes::Instance())
            m->Page().SupprimerLesLignes(jouerAnnimation, supprimerDerniereLigne);
    };
    lignes.sauvegarderLigne = [](bool typeLigneManuel, bool forcerSauvegardeBtn) -> std::function<bool()>
    {
        if (ModeleLignes* m = ModeleLignes::Instance())
            return m->Page().SauvegarderLigne(typeLigneManuel, forcerSauvegardeBtn);
        // Without a lines page the result is an empty std::function, which throws if called, so it
        // has to be tested first.
        return {};
    };
    lignes.desactiveCanvas = []
    {
        if (ModeleLignes* m = ModeleLignes::Instance())
            m->Page().onglets.DesactiveCanvas();
    };
}

void BranchementTourniere::Debrancher()
{
    // The earlier hook is held inside this one, so clearing the slot drops both.
    Coque::Liens().menuDroit3 = nullptr;
    CanvasChamps::Liens().supprimerTourniere = nullptr;
    ModeleLignes::Liens().supprimerTourniere = nullptr;
    LogiqueCanvasTourniere::pageLignes = {};
}

#include "BranchementTourniere.h"

#include "CanvasChamps.h"
#include "CanvasLimites.h"
#include "LiensCoque.h"
#include "LogiqueCanvasTourniere.h"

void BranchementTourniere::Brancher()
{
    auto& liens = Coque::Liens();
    // The lines page's own steps on this entry, when it has put them there, come first.
    liens.menuDroit3 = [avant = liens.menuDroit3]
    {
        if (avant)
            avant();
        if (!CanvasLimites::limiteActive)
            return;
        if (LogiqueCanvasTourniere* page = LogiqueCanvasTourniere::Principal())
            page->Init();
    };
    CanvasChamps::Liens().supprimerTourniere = [](bool initOrigine, bool supprimerLignes)
    {
        if (LogiqueCanvasTourniere* page = LogiqueCanvasTourniere::Principal())
            page->SupprimerTourniere(initOrigine, supprimerLignes);
    };
}

void BranchementTourniere::Debrancher()
{
    Coque::Liens().menuDroit3 = nullptr;
    CanvasChamps::Liens().supprimerTourniere = nullptr;
}

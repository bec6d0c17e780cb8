/*
 * Connects the shell's start and left menus to the field and task pages through std::function
 * slots. The hooks keep a reference to the pages, so the slots must be emptied before the pages
 * go.
 */
#include "BranchementChamps.h"

#include "CanvasGestionTaches.h"
#include "Champ.h"
#include "LiensCoque.h"
#include "PagesChamps.h"
#include "Tache.h"

void BranchementChamps::Brancher(PagesChamps& pages)
{
    auto& liens = Coque::Liens();
    liens.nouveauChamp = [&pages](const std::shared_ptr<Champ>& champ) { pages.ajChamp.OuvrirNouveau(champ); };
    liens.initialisationChamps = [&pages]
    {
        pages.champs.Visible(true);
        pages.champs.Initialisation();
    };
    // A null task gives an empty name.
    liens.nomTache = [](const std::shared_ptr<Tache>& tache) { return tache ? tache->nom : std::string(); };
    liens.sauvTachePeinture = [&pages](const std::shared_ptr<Tache>& tache) { pages.taches.SauvTachePeinture(tache); };
    liens.fermerTache = [&pages] { pages.taches.FermerTache(); };
    liens.menuGauche1 = [&pages] { pages.ActiveCanvasTaches(); };
    pages.champs.afficherMenuDemarrage = []
    {
        // The shell's slot is read at each call, so it may be filled after this wiring; while
        // empty, nothing happens.
        if (const auto& f = Coque::Appels().OnActiveMenu)
            f();
    };
}

void BranchementChamps::Debrancher()
{
    auto& liens = Coque::Liens();
    liens.nouveauChamp = nullptr;
    liens.initialisationChamps = nullptr;
    liens.nomTache = nullptr;
    liens.sauvTachePeinture = nullptr;
    liens.fermerTache = nullptr;
    liens.menuGauche1 = nullptr;
    if (auto* pages = PagesChamps::Principal())
        pages->champs.afficherMenuDemarrage = nullptr;
}

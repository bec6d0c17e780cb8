/*
 * Connects the shell's slots to the update and about pages. Each slot looks its page up by name
 * when called, so a page may appear after Brancher(); without it the call does nothing.
 */
#include "LiensServices.h"

#include "CanvasAPropos.h"
#include "CanvasMaj.h"
#include "LiensCoque.h"
#include "Scene.h"

void LiensServices::Brancher()
{
    Coque::Liens().afficherMaj = [] {
        if (auto* maj = qobject_cast<CanvasMaj*>(Scene::Trouver(CanvasMaj::NomScene)))
            maj->Afficher();
    };
    Coque::Liens().cacherMaj = [] {
        if (auto* maj = qobject_cast<CanvasMaj*>(Scene::Trouver(CanvasMaj::NomScene)))
            maj->Cacher();
    };
    Coque::Liens().ouvrirAPropos = [] {
        if (auto* apropos = qobject_cast<CanvasAPropos*>(Scene::Trouver(CanvasAPropos::NomScene)))
            apropos->Ouvrir();
    };
}

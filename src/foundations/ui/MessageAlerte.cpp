/*
 * Shows a panel already present in the scene, fills in its title and text, and makes OK hide it
 * again. Without the main canvas or the panel nothing is shown and an error is logged; a missing
 * text or button only gives a warning, and the rest of the alert still appears.
 */
#include "MessageAlerte.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "Log.h"
#include "Scene.h"

#include <QPointer>

MessageAlerte::MessageAlerte() : parent_(Scene::Trouver("CanvasPrincipal"))
{
    if (!parent_)
        Log::Erreur("[MessageAlerte] Impossible de trouver CanvasPrincipal");
}

void MessageAlerte::MessageAlerteSimple(const std::string& titre, const std::string& texte)
{
    if (!parent_)
    {
        Log::Erreur("[MessageAlerte] Parent manquant, alerte non affichée : " + titre);
        return;
    }
    QObject* canvas = ArbreScene::DernierEnfantNomme(parent_, QStringLiteral("CanvasMessageAlerte"));
    QObject* panneau = ArbreScene::PremierEnfant(canvas);
    if (!canvas || !panneau)
    {
        Log::Erreur("transformP null");
        return;
    }
    ArbreScene::Activer(canvas, true);
    if (!ArbreScene::EcrireTexte(ArbreScene::Controle(panneau, QStringLiteral("TextTitre")),
                                 QString::fromStdString(titre)))
        Log::Avertissement("TextTitre introuvable ou ne contient pas de composant Text.");
    if (!ArbreScene::EcrireTexteRiche(ArbreScene::Controle(panneau, QStringLiteral("TextAlerte")),
                                      QString::fromStdString(texte)))
        Log::Avertissement("TextAlerte introuvable ou ne contient pas de composant Text riche.");
    // Assigning the action replaces the one left by the previous alert. The button can outlive the
    // canvas, so the lambda holds a QPointer, which becomes null when the canvas is destroyed.
    if (auto* ok = ArbreScene::Bouton(panneau, QStringLiteral("BtnOK")))
        ok->FonctionAppuiCourt = [c = QPointer<QObject>(canvas)] { ArbreScene::Activer(c, false); };
    else
        Log::Avertissement("BtnOK introuvable ou ne contient pas de composant Button.");
}

void MessageAlerte::Desactiver()
{
    // Goes through all the canvases returned for this name, whereas showing an alert works on a
    // single one.
    for (QObject* c : ArbreScene::EnfantsNommes(parent_, QStringLiteral("CanvasMessageAlerte")))
        ArbreScene::Activer(c, false);
}

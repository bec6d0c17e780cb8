/*
 * Each call clears the previous choice, shows the panel, writes both texts and wires the two side
 * buttons to the shared answer that the owner polls. The texts are not kept, so asking again means
 * passing them again.
 */
#include "MessageAlerteQuestionLimite.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "Log.h"
#include "Scene.h"

#include <QPointer>

MessageAlerteQuestionLimite::MessageAlerteQuestionLimite() : parent_(Scene::Trouver("CanvasPrincipal"))
{
    if (!parent_)
        Log::Erreur("[MessageAlerteQuestionLimite] Impossible de trouver CanvasPrincipal");
}

void MessageAlerteQuestionLimite::ActiveMessageAlerteQuestion(const std::string& titre, const std::string& texte)
{
    *gaucheDroite_ = ReponseAlerte::Aucune;
    // The choice was reset before this search, so when the panel is missing the owner reads Aucune
    // and not the side chosen last time.
    QObject* canvas = nullptr;
    for (QObject* c : ArbreScene::EnfantsNommes(parent_, QStringLiteral("CanvasMessageAlerteQuestionLimite")))
    {
        ArbreScene::Activer(c, true);
        canvas = c;
    }
    QObject* panneau = ArbreScene::PremierEnfant(canvas);
    if (!panneau)
    {
        Log::Erreur("[MessageAlerteQuestionLimite] CanvasMessageAlerteQuestionLimite introuvable");
        return;
    }
    ArbreScene::EcrireTexte(ArbreScene::Controle(panneau, QStringLiteral("TextTitre")), QString::fromStdString(titre));
    ArbreScene::EcrireTexteRiche(ArbreScene::Controle(panneau, QStringLiteral("TextAlerte")),
                                 QString::fromStdString(texte));
    std::weak_ptr<ReponseAlerte> reponse = gaucheDroite_;
    QPointer<QObject> c(canvas);
    // The lock fails once the question object is destroyed; the choice is then dropped, but the
    // canvas is hidden all the same.
    auto repondre = [reponse, c](ReponseAlerte valeur) {
        if (auto r = reponse.lock())
            *r = valeur;
        ArbreScene::Activer(c, false);
    };
    // A press here makes GaucheDroite() return Droite (2) until the next question resets it.
    if (auto* droite = ArbreScene::Bouton(panneau, QStringLiteral("LimiteDroite")))
        droite->FonctionAppuiCourt = [repondre] { repondre(ReponseAlerte::Droite); };
    else
        Log::Erreur("Child LimiteDroite not found.");
    if (auto* gauche = ArbreScene::Bouton(panneau, QStringLiteral("LimiteGauche")))
        gauche->FonctionAppuiCourt = [repondre] { repondre(ReponseAlerte::Gauche); };
    else
        Log::Erreur("Child LimiteGauche not found.");
}

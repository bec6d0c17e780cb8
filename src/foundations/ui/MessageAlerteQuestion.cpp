/*
 * The constructor with texts, ActiveMessageAlerteQuestion and Active all end in Montrer, which
 * shows the panel, writes the texts and points the buttons at this object's answer. That answer is
 * a shared integer which the buttons reach through a weak pointer, so a press after the object is
 * gone just hides the panel. The texts are kept as members so that Active can ask again.
 */
#include "MessageAlerteQuestion.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "Log.h"
#include "Scene.h"

#include <QPointer>

MessageAlerteQuestion::MessageAlerteQuestion() : parent_(Scene::Trouver("CanvasPrincipal"))
{
    if (!parent_)
        Log::Erreur("[MessageAlerteQuestion] Impossible de trouver CanvasPrincipal");
}

MessageAlerteQuestion::MessageAlerteQuestion(QObject* parent, const std::string& titre, const std::string& texte)
    : parent_(parent), titre_(titre), texte_(texte)
{
    Montrer();
}

void MessageAlerteQuestion::ActiveMessageAlerteQuestion(const std::string& titre, const std::string& texte)
{
    titre_ = titre;
    texte_ = texte;
    *ouiNon_ = 0;
    // The old answer is cleared before the panel appears; otherwise the next poll would take it
    // for the answer to this question.
    Montrer();
}

void MessageAlerteQuestion::Active()
{
    *ouiNon_ = 0;
    // Another question may have taken the panel since: put our texts and answers back.
    Montrer();
}

void MessageAlerteQuestion::Montrer()
{
    QObject* canvas = nullptr;
    for (QObject* c : ArbreScene::EnfantsNommes(parent_, QStringLiteral("CanvasMessageAlerteQuestion")))
    {
        ArbreScene::Activer(c, true);
        canvas = c;
    }
    QObject* panneau = ArbreScene::PremierEnfant(canvas);
    // Returning here wires no button to this question, so OuiNon() stays at 0; an owner waiting
    // for 1 or −1 gets no other sign than the log.
    if (!panneau)
    {
        Log::Erreur("[MessageAlerteQuestion] CanvasMessageAlerteQuestion introuvable");
        return;
    }
    ArbreScene::EcrireTexte(ArbreScene::Controle(panneau, QStringLiteral("TextTitre")), QString::fromStdString(titre_));
    ArbreScene::EcrireTexteRiche(ArbreScene::Controle(panneau, QStringLiteral("TextAlerte")),
                                 QString::fromStdString(texte_));
    // Each showing replaces the buttons' answers, so a press answers only this question.
    std::weak_ptr<int> reponse = ouiNon_;
    QPointer<QObject> c(canvas);
    // Captured by value because the press comes long after Montrer has returned. Both buttons
    // share it and differ only in the value they pass.
    auto repondre = [reponse, c](int valeur) {
        if (auto r = reponse.lock())
            *r = valeur;
        ArbreScene::Activer(c, false);
    };
    // A missing button is logged and the other one is still wired.
    if (auto* oui = ArbreScene::Bouton(panneau, QStringLiteral("ButtonOui")))
        oui->FonctionAppuiCourt = [repondre] { repondre(1); };
    else
        Log::Erreur("Child ButtonOui not found.");
    if (auto* non = ArbreScene::Bouton(panneau, QStringLiteral("ButtonNon")))
        non->FonctionAppuiCourt = [repondre] { repondre(-1); };
    else
        Log::Erreur("Child ButtonNon not found.");
}

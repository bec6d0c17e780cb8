/*
 * Gives QML pages calls that open message, question and login dialogs. Alerts go through a
 * short-lived MessageAlerte, while the question and login calls build a new object, hand its
 * ownership to the JavaScript side and return it.
 */
#include "Dialogues.h"

#include "DialogueLogin.h"
#include "DialogueQuestion.h"
#include "DialogueQuestionLimite.h"
#include "MessageAlerte.h"
#include "Scene.h"

#include <QQmlEngine>

namespace
{
// A page must keep a reference to the returned object while it needs it, since the QML garbage
// collector may delete it afterwards.
template <typename T> T* PourJs(T* objet)
{
    QQmlEngine::setObjectOwnership(objet, QQmlEngine::JavaScriptOwnership);
    return objet;
}
} // namespace

void Dialogues::messageAlerteSimple(const QString& titre, const QString& texte)
{
    MessageAlerte().MessageAlerteSimple(titre.toStdString(), texte.toStdString());
}

void Dialogues::desactiverAlerte() { MessageAlerte().Desactiver(); }

DialogueQuestion* Dialogues::question(const QString& titre, const QString& texte)
{
    return PourJs(new DialogueQuestion(titre, texte));
}

DialogueQuestionLimite* Dialogues::questionLimite(const QString& titre, const QString& texte)
{
    return PourJs(new DialogueQuestionLimite(titre, texte));
}

DialogueLogin* Dialogues::login(const QString& titre, const QString& texte, bool capture)
{
    return PourJs(new DialogueLogin(Scene::Trouver("CanvasPrincipal"), titre, texte, capture));
}

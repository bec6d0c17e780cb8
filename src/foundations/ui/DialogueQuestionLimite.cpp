/*
 * Raises the choice on construction, so gaucheDroite can be polled immediately.
 */
#include "DialogueQuestionLimite.h"

DialogueQuestionLimite::DialogueQuestionLimite(const QString& titre, const QString& texte)
{
    question_.ActiveMessageAlerteQuestion(titre.toStdString(), texte.toStdString());
}

/*
 * Raises the question on construction, so ouiNon can be polled immediately.
 */
#include "DialogueQuestion.h"

DialogueQuestion::DialogueQuestion(const QString& titre, const QString& texte)
{
    question_.ActiveMessageAlerteQuestion(titre.toStdString(), texte.toStdString());
}

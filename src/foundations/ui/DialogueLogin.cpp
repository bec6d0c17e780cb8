/*
 * Builds the login entry, then passes capture to its Active.
 */
#include "DialogueLogin.h"

DialogueLogin::DialogueLogin(QObject* parent, const QString& titre, const QString& texte, bool capture)
    : login_(parent, titre.toStdString(), texte.toStdString())
{
    login_.Active(capture);
}

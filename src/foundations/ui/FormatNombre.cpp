#include "FormatNombre.h"

namespace
{
// The default language's separator, looked up again only when the default language changes:
// pages format numbers every frame.
const std::string& SeparateurDefaut(const QLocale& langue)
{
    thread_local QLocale derniere;
    thread_local std::string separateur = FormatNombre::Separateur(derniere);
    if (!(langue == derniere))
    {
        derniere = langue;
        separateur = FormatNombre::Separateur(langue);
    }
    return separateur;
}
} // namespace

QString FormatNombre::Texte(double valeur, const QLocale& langue)
{
    return QString::fromStdString(Std(valeur, langue));
}
QString FormatNombre::Texte(float valeur, const QLocale& langue)
{
    return QString::fromStdString(Std(valeur, langue));
}
std::string FormatNombre::Std(double valeur, const QLocale& langue)
{
    return TexteNombre::Court(valeur, SeparateurDefaut(langue));
}
std::string FormatNombre::Std(float valeur, const QLocale& langue)
{
    return TexteNombre::Court(valeur, SeparateurDefaut(langue));
}

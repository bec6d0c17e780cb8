#pragma once
#include "TexteNombre.h"

#include <QLocale>
#include <QString>

#include <string>

// Numbers in the tablet's general format for its current language: shortest digits, the
// language's decimal separator, never a group separator (Qt's French would write "12 000"),
// "NaN" (Qt writes "nan"). One helper so that every page writes numbers alike.
class FormatNombre
{
public:
    FormatNombre() = delete;

    static QString Texte(double valeur, const QLocale& langue = QLocale());
    static QString Texte(float valeur, const QLocale& langue = QLocale());
    static QString Texte(int valeur) { return QString::number(valeur); }
    // The same as UTF-8, for plain code that builds texts.
    static std::string Std(double valeur, const QLocale& langue = QLocale());
    static std::string Std(float valeur, const QLocale& langue = QLocale());

    static std::string Separateur(const QLocale& langue) { return langue.decimalPoint().toStdString(); }
};

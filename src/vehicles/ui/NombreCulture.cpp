/*
 * Formats through the default QLocale without digit grouping, so 1500 stays "1500".
 */
#include "NombreCulture.h"

#include <QLocale>

std::string NombreCulture(double valeur)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(valeur, 'g', QLocale::FloatingPointShortest).toStdString();
}

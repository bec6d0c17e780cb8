#include "FormatNombre.h"

QString FormatNombre::Texte(double valeur, const QLocale& langue) { return QString::fromStdString(Std(valeur, langue)); }
QString FormatNombre::Texte(float valeur, const QLocale& langue) { return QString::fromStdString(Std(valeur, langue)); }
std::string FormatNombre::Std(double valeur, const QLocale& langue) { return TexteNombre::Court(valeur, Separateur(langue)); }
std::string FormatNombre::Std(float valeur, const QLocale& langue) { return TexteNombre::Court(valeur, Separateur(langue)); }

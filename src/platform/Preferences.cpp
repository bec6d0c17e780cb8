/*
 * Stores floats and texts by key in a per-user INI file, through one QSettings object that all the
 * methods share. Writes may stay in memory until Sauver, or Qt's own later sync, puts them on
 * disk.
 */
#include "Preferences.h"

#include <QSettings>
#include <QString>

namespace
{
QSettings& Reglages()
{
    static QSettings reglages(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarnis"),
                              QStringLiteral("preferences"));
    return reglages;
}
QString Cle(const std::string& cle) { return QString::fromStdString(cle); }
} // namespace

void Preferences::DefinirFloat(const std::string& cle, float valeur) { Reglages().setValue(Cle(cle), valeur); }

float Preferences::LireFloat(const std::string& cle, float defaut)
{
    // toFloat clears ok when the stored value is no number, so a damaged entry such as "abc" gives
    // defaut, just as a missing key does.
    bool ok = false;
    float v = Reglages().value(Cle(cle), defaut).toFloat(&ok);
    return ok ? v : defaut;
}

void Preferences::DefinirTexte(const std::string& cle, const std::string& valeur)
{
    Reglages().setValue(Cle(cle), QString::fromStdString(valeur));
}

std::string Preferences::LireTexte(const std::string& cle, const std::string& defaut)
{
    return Reglages().value(Cle(cle), QString::fromStdString(defaut)).toString().toStdString();
}

bool Preferences::Existe(const std::string& cle) { return Reglages().contains(Cle(cle)); }
void Preferences::Supprimer(const std::string& cle) { Reglages().remove(Cle(cle)); }
void Preferences::Sauver() { Reglages().sync(); }

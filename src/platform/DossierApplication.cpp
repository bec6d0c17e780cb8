/*
 * Picks the data folder: a path set by Definir comes first, then Qt's standard location.
 */
#include "DossierApplication.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace
{
std::string force;
}

std::string DossierApplication::Chemin()
{
    if (!force.empty())
        return force;
    // Without an application object the name is unknown: fall back on the same layout.
    if (!QCoreApplication::instance() || QCoreApplication::applicationName() != QStringLiteral("Tarnis"))
    {
        // The generic location has no application part, so the name is appended by hand.
        QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        return (base + QStringLiteral("/Tarnis")).toStdString();
    }
    // Qt adds the organisation, if one is set, and application names to this path itself.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void DossierApplication::Definir(const std::string& chemin) { force = chemin; }
void DossierApplication::Reinitialiser() { force.clear(); }

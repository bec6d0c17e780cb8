#pragma once
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

// Points the platform preferences at a throw-away folder before their first use in this process.
inline void PreferencesTemporaires()
{
    static QTemporaryDir dossier(QDir::tempPath() + QStringLiteral("/tarnis-prefs-XXXXXX"));
    static bool fait = qputenv("XDG_CONFIG_HOME", dossier.path().toLocal8Bit());
    (void)fait;
}

#include "PagesChampsEcran.h"

#include "DialoguesPagesChamps.h"
#include "PagesChamps.h"

#include <QUrl>

PagesChamps& PagesChampsEcran()
{
    DialoguesPagesChamps::Brancher();
    if (PagesChamps* p = PagesChamps::Principal())
        return *p;
    // Never destroyed: the slots it fills are class-level and outlive any owner here.
    return *new PagesChamps();
}

QString SourceImageRevision(const std::string& chemin, int revision)
{
    if (chemin.empty())
        return {};
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(chemin));
    url.setQuery(QStringLiteral("r=%1").arg(revision));
    return url.toString();
}

#include "ModifImages.h"

#include <QObject>
#include <QUrl>
#include <QVariant>

void ModifImages::ChangeImage()
{
    if (!image)
        return;
    QString s = QString::fromStdString(newSprite);
    // A bare resource path names a packaged picture.
    if (!s.isEmpty() && !s.contains(QLatin1Char(':')))
        s = QStringLiteral("qrc:/") + (s.startsWith(QLatin1Char('/')) ? s.mid(1) : s);
    image->setProperty("source", QUrl(s));
}

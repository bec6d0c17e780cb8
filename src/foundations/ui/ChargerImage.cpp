/*
 * Finds a picture in the resources or decodes one from disk, then points the QML image at a URL
 * for it. Packaged pictures use their resource URL; decoded files are published through the
 * engine's image provider first.
 */
#include "ChargerImage.h"

#include "FournisseurImages.h"
#include "Log.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

ChargerImage::ChargerImage(QObject* image) : image_(image) {}

void ChargerImage::Montrer(const QString& source)
{
    if (!image_)
        return;
    image_->setProperty("fillMode", 1); // Image.PreserveAspectFit: whole picture, centred
    image_->setProperty("source", QUrl(source));
}

void ChargerImage::LoadAndDisplayImage(const QString& imagePath)
{
    QString base = imagePath.startsWith(QLatin1Char('/')) ? imagePath.mid(1) : imagePath;
    // The path is tried as given before any extension is added, and the first existing file wins;
    // with no match the image keeps its picture.
    for (const char* ext : {"", ".png", ".jpg", ".jpeg"})
    {
        QString chemin = QStringLiteral(":/") + base + QString::fromLatin1(ext);
        if (QFileInfo(chemin).isFile())
        {
            // The path already starts with ":/", so this prefix makes a "qrc:/" URL.
            Montrer(QStringLiteral("qrc") + chemin);
            return;
        }
    }
}

bool ChargerImage::LoadAndDisplayImageLocal(const QString& imagePath)
{
    QFile f(imagePath);
    if (!QFileInfo(imagePath).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    QImage image;
    if (!image.loadFromData(f.readAll()))
    {
        Log::Avertissement("[ChargerImage] Image illisible : " + imagePath.toStdString());
        return false;
    }
    // Replaced only after a successful decode, so a failure keeps the previous picture.
    sprite_ = image;
    if (image_)
        if (auto* f = FournisseurImages::De(qmlEngine(image_)))
            Montrer(f->Publier(sprite_));
    return true;
}

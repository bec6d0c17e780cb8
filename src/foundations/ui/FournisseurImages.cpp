/*
 * Stores pictures under increasing numbers and returns them when QML asks for the matching URL. De
 * finds or installs the engine's provider, Publier adds a picture, and requestImage looks it up.
 * The mutex guards the map because QML may request images from another thread.
 */
#include "FournisseurImages.h"

#include <QQmlEngine>

FournisseurImages* FournisseurImages::De(QQmlEngine* moteur)
{
    if (!moteur)
        return nullptr;
    const QString id = QString::fromLatin1(Identifiant);
    if (auto* f = dynamic_cast<FournisseurImages*>(moteur->imageProvider(id)))
        return f;
    auto* f = new FournisseurImages();
    // The engine takes ownership of the provider, so it is not deleted here.
    moteur->addImageProvider(id, f);
    return f;
}

QString FournisseurImages::Publier(const QImage& image)
{
    QMutexLocker l(&verrou_);
    // Numbers are not reused, so the map's first entry is the oldest: publishing a 65th picture
    // drops number 1.
    int n = prochain_++;
    images_[n] = image;
    // Only the latest pictures are kept: thumbnails are replaced as pages change.
    while (images_.size() > 64)
        images_.erase(images_.begin());
    return QStringLiteral("image://%1/%2").arg(QString::fromLatin1(Identifiant)).arg(n);
}

QImage FournisseurImages::requestImage(const QString& id, QSize* taille, const QSize& voulue)
{
    QMutexLocker l(&verrou_);
    // Text that is not a number converts to 0, which matches nothing because numbering starts at
    // 1. The result is then a null image.
    auto it = images_.find(id.toInt());
    QImage image = it == images_.end() ? QImage() : it->second;
    // Reports the size before scaling. A 400x200 picture requested at 100x100 reports 400x200 and
    // comes back as 100x50.
    if (taille)
        *taille = image.size();
    if (!image.isNull() && voulue.isValid() && !voulue.isEmpty())
        image = image.scaled(voulue, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

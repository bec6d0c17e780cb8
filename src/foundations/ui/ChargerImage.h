#pragma once
#include <QImage>
#include <QPointer>
#include <QString>

class QObject;

// Shows a packaged picture or a picture file on a QML image, whole and centred.
class ChargerImage
{
public:
    explicit ChargerImage(QObject* image);

    // A packaged picture by resource path ("Vehicules/Tracteurs/..."); nothing when there is none.
    void LoadAndDisplayImage(const QString& imagePath);
    // A PNG or JPEG file: true once it is decoded and shown; false when it is missing or does
    // not decode, and then the image is left as it was.
    bool LoadAndDisplayImageLocal(const QString& imagePath);

    const QImage& Sprite() const { return sprite_; }

private:
    void Montrer(const QString& source);
    QPointer<QObject> image_;
    QImage sprite_;
};

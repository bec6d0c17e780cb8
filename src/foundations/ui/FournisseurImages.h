#pragma once
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>

#include <map>

class QQmlEngine;

// Serves pictures decoded in code to QML images under "image://tarnisimages/<n>".
class FournisseurImages : public QQuickImageProvider
{
public:
    static constexpr const char* Identifiant = "tarnisimages";

    FournisseurImages() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* taille, const QSize& voulue) override;

    // The provider of that engine, added when missing.
    static FournisseurImages* De(QQmlEngine* moteur);
    // Keeps the picture and gives the URL that shows it.
    QString Publier(const QImage& image);

private:
    QMutex verrou_;
    std::map<int, QImage> images_;
    int prochain_ = 1;
};

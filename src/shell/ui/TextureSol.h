#pragma once
#include <QQuick3DTextureData>
#include <QtQml/qqmlregistration.h>

// Our ground textures, drawn in code: 0 ploughed soil, 1 grass, 2 plain (under a custom colour).
// Light tones: they multiply the ground material's colour.
class TextureSol : public QQuick3DTextureData
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int motif READ Motif WRITE setMotif NOTIFY motifChange)

public:
    static constexpr int Taille = 128;

    explicit TextureSol(QQuick3DObject* parent = nullptr);
    int Motif() const { return motif_; }
    void setMotif(int motif);

signals:
    void motifChange();

private:
    void Generer();
    int motif_ = 1;
};

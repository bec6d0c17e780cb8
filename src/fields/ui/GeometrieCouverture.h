#pragma once
#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

// One coverage mesh of the painting, drawn in the 3D scene. Vertices are in the field's local
// frame (x east, y up, z north) and emitted in Qt Quick 3D's axes, where north is -z. The mesh
// is read from the vehicle object's painting and refreshed once per frame when it has grown.
class GeometrieCouverture : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int indexMaillage READ indexMaillage WRITE setIndexMaillage NOTIFY indexMaillageChanged)

public:
    explicit GeometrieCouverture(QQuick3DObject* parent = nullptr);
    ~GeometrieCouverture() override;

    int indexMaillage() const { return index_; }
    void setIndexMaillage(int index);
    // Refreshes from the painting now (the frame loop does it every frame).
    Q_INVOKABLE void Actualiser();
    Q_INVOKABLE int nombreSommets() const { return sommets_; }

signals:
    void indexMaillageChanged();

private:
    int index_ = -1;
    int sommets_ = -1;
    unsigned versionListe_ = ~0u;
    int rappel_ = 0;
};

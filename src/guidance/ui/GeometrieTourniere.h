#pragma once
#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

// The headlands page's mesh (the band, or the interior in inner-limit mode), in Qt Quick 3D's
// axes (north is -z). Rebuilt once per frame when the page's mesh changed.
class GeometrieTourniere : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int nombreTriangles READ nombreTriangles NOTIFY nombreTrianglesChanged)

public:
    explicit GeometrieTourniere(QQuick3DObject* parent = nullptr);
    ~GeometrieTourniere() override;

    int nombreTriangles() const { return triangles_; }
    Q_INVOKABLE void Actualiser();

signals:
    void nombreTrianglesChanged();

private:
    const void* page_ = nullptr;
    unsigned version_ = ~0u;
    int triangles_ = 0;
    int rappel_ = 0;
};

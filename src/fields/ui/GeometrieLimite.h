#pragma once
#include <QQuick3DGeometry>
#include <QtQml/qqmlregistration.h>

// The filled active boundary, 0.5 m below the ground, in Qt Quick 3D's axes (north is -z).
// Rebuilt once per frame when the boundary changed.
class GeometrieLimite : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int nombreTriangles READ nombreTriangles NOTIFY nombreTrianglesChanged)

public:
    explicit GeometrieLimite(QQuick3DObject* parent = nullptr);
    ~GeometrieLimite() override;

    int nombreTriangles() const { return triangles_; }
    Q_INVOKABLE void Actualiser();

signals:
    void nombreTrianglesChanged();

private:
    unsigned version_ = ~0u;
    int triangles_ = 0;
    int rappel_ = 0;
};

/*
 * Copies one mesh of the painting into Qt Quick 3D buffers, and rebuilds them whole when the
 * vertex count or the list version changes. The per-frame callback captures this, so the
 * destructor must remove it. Without a principal component, or with an index outside the list, the
 * geometry is empty but still has its layout.
 */
#include "GeometrieCouverture.h"

#include "BoucleFrame.h"
#include "ComposantsCouverture.h"

#include <QByteArray>
#include <QVector3D>

#include <algorithm>
#include <limits>

GeometrieCouverture::GeometrieCouverture(QQuick3DObject* parent) : QQuick3DGeometry(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
    Actualiser();
}

GeometrieCouverture::~GeometrieCouverture() { BoucleFrame::Retirer(rappel_); }

void GeometrieCouverture::setIndexMaillage(int index)
{
    if (index == index_)
        return;
    index_ = index;
    // No real count equals -1, so the refresh goes through even when the new mesh has as many
    // vertices as the old one.
    sommets_ = -1;
    Actualiser();
    emit indexMaillageChanged();
}

void GeometrieCouverture::Actualiser()
{
    const ComposantsCouverture* c = ComposantsCouverture::Principal();
    const auto* meshes = c != nullptr ? &c->peinture.ListeMeshs() : nullptr;
    const bool valide = meshes != nullptr && index_ >= 0 && index_ < static_cast<int>(meshes->size());
    const int n = valide ? static_cast<int>((*meshes)[index_].sommets.size()) : 0;
    const unsigned version = c != nullptr ? c->peinture.VersionListe() : 0;
    // Vertices moved in place, with both count and version unchanged, are not picked up.
    if (n == sommets_ && version == versionListe_)
        return;
    sommets_ = n;
    versionListe_ = version;
    // This also drops the attributes, so the layout has to be declared again after it.
    clear();
    // The layout is declared even when empty: a geometry without a stride cannot be drawn.
    setStride(3 * sizeof(float));
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
    if (n == 0)
    {
        update();
        return;
    }
    const auto& mesh = (*meshes)[index_];
    QByteArray sommets(static_cast<qsizetype>(n) * 3 * sizeof(float), Qt::Uninitialized);
    float* s = reinterpret_cast<float*>(sommets.data());
    // The box starts inside out, so the first vertex sets both corners.
    QVector3D mini(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max());
    QVector3D maxi = -mini;
    for (const Vector3& v : mesh.sommets)
    {
        *s++ = v.x;
        *s++ = v.y;
        *s++ = -v.z;
        mini = QVector3D(std::min(mini.x(), v.x), std::min(mini.y(), v.y), std::min(mini.z(), -v.z));
        maxi = QVector3D(std::max(maxi.x(), v.x), std::max(maxi.y(), v.y), std::max(maxi.z(), -v.z));
    }
    QByteArray indices;
    indices.reserve(static_cast<qsizetype>(mesh.indices.size()) * sizeof(quint32));
    // An incomplete triple at the end is ignored: 7 indices give two triangles.
    for (std::size_t k = 0; k + 3 <= mesh.indices.size(); k += 3)
    {
        const int a = mesh.indices[k], b = mesh.indices[k + 1], cc = mesh.indices[k + 2];
        // A triangle with any corner outside the vertex buffer is dropped whole, which keeps the
        // remaining indices in threes.
        if (a < 0 || b < 0 || cc < 0 || a >= n || b >= n || cc >= n)
            continue;
        for (int i : {a, b, cc})
        {
            const quint32 u = static_cast<quint32>(i);
            indices.append(reinterpret_cast<const char*>(&u), sizeof(u));
        }
    }
    setVertexData(sommets);
    setIndexData(indices);
    setBounds(mini, maxi);
    update();
}

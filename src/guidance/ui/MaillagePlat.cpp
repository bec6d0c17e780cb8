/*
 * Converts ground vertices and their indices into the buffers, layout and bounds of a Qt Quick 3D
 * geometry, replacing what it held.
 */
#include "MaillagePlat.h"

#include <QByteArray>
#include <QVector3D>

#include <algorithm>
#include <limits>

int RemplirMaillagePlat(QQuick3DGeometry& g, const std::vector<std::pair<double, double>>& sommetsSol,
                        const std::vector<std::int32_t>& indicesSol, float y)
{
    g.clear();
    g.setStride(3 * sizeof(float));
    g.setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    g.addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    g.addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
    // Tested after the layout is declared, so an empty mesh still has its stride and attributes.
    if (indicesSol.empty())
        return 0;
    // Left uninitialized because the loop writes exactly three floats per vertex: 4 vertices fill
    // all 48 bytes.
    QByteArray sommets(static_cast<qsizetype>(sommetsSol.size()) * 3 * sizeof(float), Qt::Uninitialized);
    float* s = reinterpret_cast<float*>(sommets.data());
    // The limits start reversed so that the first vertex replaces both; y is constant, so the box
    // has no height.
    QVector3D mini(std::numeric_limits<float>::max(), y, std::numeric_limits<float>::max());
    QVector3D maxi(-std::numeric_limits<float>::max(), y, -std::numeric_limits<float>::max());
    for (const auto& [x, nord] : sommetsSol)
    {
        const float fx = static_cast<float>(x), fz = -static_cast<float>(nord);
        *s++ = fx;
        *s++ = y;
        *s++ = fz;
        mini = QVector3D(std::min(mini.x(), fx), y, std::min(mini.z(), fz));
        maxi = QVector3D(std::max(maxi.x(), fx), y, std::max(maxi.z(), fz));
    }
    QByteArray indices(static_cast<qsizetype>(indicesSol.size()) * sizeof(quint32), Qt::Uninitialized);
    quint32* d = reinterpret_cast<quint32*>(indices.data());
    // Indices are copied as they are, so the caller must keep each from 0 to the vertex count
    // minus one.
    for (auto i : indicesSol)
        *d++ = static_cast<quint32>(i);
    g.setVertexData(sommets);
    g.setIndexData(indices);
    g.setBounds(mini, maxi);
    // Three indices make a triangle: a rectangle with 6 returns 2.
    return static_cast<int>(indicesSol.size() / 3);
}

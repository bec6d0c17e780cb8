#include "GeometrieLimite.h"

#include "BoucleFrame.h"
#include "PagesChamps.h"

#include <QByteArray>
#include <QVector3D>

#include <algorithm>
#include <limits>

GeometrieLimite::GeometrieLimite(QQuick3DObject* parent) : QQuick3DGeometry(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
    Actualiser();
}

GeometrieLimite::~GeometrieLimite()
{
    BoucleFrame::Retirer(rappel_);
}

void GeometrieLimite::Actualiser()
{
    const PagesChamps* pages = PagesChamps::Principal();
    const unsigned version = pages ? pages->limites.VersionRemplissage() : 0;
    if (version == version_)
        return;
    version_ = version;
    clear();
    setStride(3 * sizeof(float));
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
    const int avant = triangles_;
    triangles_ = 0;
    if (pages)
    {
        const auto& r = pages->limites.Remplissage();
        QByteArray sommets(static_cast<qsizetype>(r.sommets.size()) * 3 * sizeof(float), Qt::Uninitialized);
        float* s = reinterpret_cast<float*>(sommets.data());
        QVector3D mini(std::numeric_limits<float>::max(), -0.5f, std::numeric_limits<float>::max());
        QVector3D maxi(-std::numeric_limits<float>::max(), -0.5f, -std::numeric_limits<float>::max());
        for (const auto& [x, nord] : r.sommets)
        {
            const float fx = static_cast<float>(x), fz = -static_cast<float>(nord);
            *s++ = fx;
            *s++ = -0.5f;
            *s++ = fz;
            mini = QVector3D(std::min(mini.x(), fx), -0.5f, std::min(mini.z(), fz));
            maxi = QVector3D(std::max(maxi.x(), fx), -0.5f, std::max(maxi.z(), fz));
        }
        QByteArray indices(static_cast<qsizetype>(r.indices.size()) * sizeof(quint32), Qt::Uninitialized);
        quint32* d = reinterpret_cast<quint32*>(indices.data());
        for (auto i : r.indices)
            *d++ = static_cast<quint32>(i);
        if (!r.indices.empty())
        {
            setVertexData(sommets);
            setIndexData(indices);
            setBounds(mini, maxi);
            triangles_ = static_cast<int>(r.indices.size() / 3);
        }
    }
    update();
    if (triangles_ != avant)
        emit nombreTrianglesChanged();
}

#include "GeometrieTourniere.h"

#include "BoucleFrame.h"
#include "LogiqueCanvasTourniere.h"

#include <QByteArray>
#include <QVector3D>

#include <algorithm>
#include <limits>

GeometrieTourniere::GeometrieTourniere(QQuick3DObject* parent) : QQuick3DGeometry(parent)
{
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
    Actualiser();
}

GeometrieTourniere::~GeometrieTourniere()
{
    BoucleFrame::Retirer(rappel_);
}

void GeometrieTourniere::Actualiser()
{
    const LogiqueCanvasTourniere* page = LogiqueCanvasTourniere::Principal();
    const unsigned version = page ? page->versionMaillage : 0;
    if (page == page_ && version == version_)
        return;
    page_ = page;
    version_ = version;
    clear();
    setStride(3 * sizeof(float));
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
    const int avant = triangles_;
    triangles_ = 0;
    if (page && page->maillage && !page->maillage->indices.empty())
    {
        const auto& m = *page->maillage;
        const float y = static_cast<float>(LogiqueCanvasTourniere::hauteurMaillage);
        QByteArray sommets(static_cast<qsizetype>(m.sommets.size()) * 3 * sizeof(float), Qt::Uninitialized);
        float* s = reinterpret_cast<float*>(sommets.data());
        QVector3D mini(std::numeric_limits<float>::max(), y, std::numeric_limits<float>::max());
        QVector3D maxi(-std::numeric_limits<float>::max(), y, -std::numeric_limits<float>::max());
        for (const auto& [x, nord] : m.sommets)
        {
            const float fx = static_cast<float>(x), fz = -static_cast<float>(nord);
            *s++ = fx;
            *s++ = y;
            *s++ = fz;
            mini = QVector3D(std::min(mini.x(), fx), y, std::min(mini.z(), fz));
            maxi = QVector3D(std::max(maxi.x(), fx), y, std::max(maxi.z(), fz));
        }
        QByteArray indices(static_cast<qsizetype>(m.indices.size()) * sizeof(quint32), Qt::Uninitialized);
        quint32* d = reinterpret_cast<quint32*>(indices.data());
        for (auto i : m.indices)
            *d++ = static_cast<quint32>(i);
        setVertexData(sommets);
        setIndexData(indices);
        setBounds(mini, maxi);
        triangles_ = static_cast<int>(m.indices.size() / 3);
    }
    update();
    if (triangles_ != avant)
        emit nombreTrianglesChanged();
}

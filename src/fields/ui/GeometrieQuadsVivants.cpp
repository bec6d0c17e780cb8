/*
 * Builds one vertex-coloured triangle mesh from either the section quads or the live coverage
 * quads, as sections_ selects. There is no change test: each call, after a drawn frame or a mode
 * switch, gathers the quads again and replaces the buffers. Without a principal component the
 * result is an empty mesh with a valid layout.
 */
#include "GeometrieQuadsVivants.h"

#include "BoucleFrame.h"
#include "ComposantsCouverture.h"

#include <QByteArray>
#include <QVector3D>

#include <array>
#include <vector>

namespace
{
// Uploaded byte for byte, so the field order must match the attributes declared in Actualiser:
// position at byte 0, colour at byte 12, 28 bytes per vertex.
struct Sommet
{
    float x, y, z, r, g, b, a;
};

// Local frame to Qt Quick 3D's axes (north is -z).
Sommet Vers(const Vector3d& p, const Sections::Couleur& c) { return {float(p.x), float(p.y), float(-p.z), c.r, c.g, c.b, c.a}; }
} // namespace

GeometrieQuadsVivants::GeometrieQuadsVivants(QQuick3DObject* parent) : QQuick3DGeometry(parent)
{
    rappel_ = BoucleFrame::AjouterApresDessin([this] { Actualiser(); });
    Actualiser();
}

GeometrieQuadsVivants::~GeometrieQuadsVivants() { BoucleFrame::Retirer(rappel_); }

void GeometrieQuadsVivants::setSections(bool sections)
{
    if (sections == sections_)
        return;
    sections_ = sections;
    Actualiser();
    emit sectionsChanged();
}

void GeometrieQuadsVivants::Actualiser()
{
    std::vector<Sommet> sommets;
    std::vector<quint32> indices;
    const ComposantsCouverture* c = ComposantsCouverture::Principal();
    if (c != nullptr)
    {
        if (sections_)
        {
            for (const auto& q : c->controleDeSections.MeshSections())
            {
                // Index of the quad's first vertex. The third quad has b = 8 and gives triangles
                // 8, 10, 9 and 10, 11, 9. Each quad must bring four vertices, or the following
                // indices would point into its neighbour.
                const auto b = static_cast<quint32>(sommets.size());
                for (const Vector3d& p : q.sommets)
                    sommets.push_back(Vers(p, q.couleur));
                indices.insert(indices.end(), {b + 0, b + 2, b + 1, b + 2, b + 3, b + 1});
            }
        }
        else
        {
            const Sections::Couleur blanc = Sections::Blanc;
            for (const auto& q : c->peinture.QuadsVivants())
            {
                const auto b = static_cast<quint32>(sommets.size());
                for (const Vector3d& p : q)
                    sommets.push_back(Vers(p, blanc));
                // Same diagonal as the section quads, from corner 1 to corner 2, but the opposite
                // winding. Reversing it would turn the faces away wherever back faces are culled.
                indices.insert(indices.end(), {b + 1, b + 2, b + 0, b + 1, b + 3, b + 2});
            }
        }
    }
    const int n = static_cast<int>(sommets.size() / 4);
    clear();
    // The layout is declared even when empty: a geometry without a stride cannot be drawn.
    setStride(sizeof(Sommet));
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::ColorSemantic, 3 * sizeof(float), QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
    // The bounds start from the first vertex, so an empty list must skip this block.
    if (!sommets.empty())
    {
        QVector3D mini(sommets[0].x, sommets[0].y, sommets[0].z), maxi = mini;
        for (const Sommet& s : sommets)
        {
            mini = QVector3D(std::min(mini.x(), s.x), std::min(mini.y(), s.y), std::min(mini.z(), s.z));
            maxi = QVector3D(std::max(maxi.x(), s.x), std::max(maxi.y(), s.y), std::max(maxi.z(), s.z));
        }
        // QByteArray copies the bytes, so the local vectors may go away when the method returns.
        setVertexData(QByteArray(reinterpret_cast<const char*>(sommets.data()),
                                 static_cast<qsizetype>(sommets.size() * sizeof(Sommet))));
        setIndexData(QByteArray(reinterpret_cast<const char*>(indices.data()),
                                static_cast<qsizetype>(indices.size() * sizeof(quint32))));
        setBounds(mini, maxi);
    }
    update();
    if (n != nombreQuads_)
    {
        // Stored before the signal, so a receiver that reads nombreQuads gets the new count.
        nombreQuads_ = n;
        emit nombreQuadsChanged();
    }
}

/*
 * Turns a polyline into a flat ribbon of triangles with mitred corners and a texture coordinate
 * that grows with the distance travelled. Each setter stores its value, has Reconstruire rebuild
 * the whole geometry, then signals. Reconstruire gets vertices and indices from the static
 * Construire, which touches no member, and uploads them with their bounds. Both rely on the same
 * layout of five floats per vertex.
 */
#include "GeometrieRuban.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr int kFlottantsParSommet = 5; // x y z u v
constexpr float kLimiteOnglet = 4.0f;  // sharp turns would otherwise throw the corner far away

// Horizontal unit direction from a to b in the local frame, or zero when they coincide.
QVector3D DirectionHorizontale(const QVector3D& a, const QVector3D& b)
{
    QVector3D d(b.x() - a.x(), 0.0f, b.z() - a.z());
    const float n = d.length();
    // Height is ignored, so two points one above the other count as coincident.
    return n > 1e-6f ? d / n : QVector3D();
}

// Right-hand normal of a horizontal direction (x east, z north).
QVector3D Droite(const QVector3D& d) { return QVector3D(d.z(), 0.0f, -d.x()); }
} // namespace

GeometrieRuban::GeometrieRuban(QQuick3DObject* parent) : QQuick3DGeometry(parent) { Reconstruire(); }

void GeometrieRuban::setPoints(const QList<QVector3D>& points)
{
    // Unlike the other setters there is no equality test: each assignment rebuilds.
    points_ = points;
    Reconstruire();
    emit pointsChanged();
}

void GeometrieRuban::setLargeur(float largeur)
{
    if (largeur == largeur_)
        return;
    largeur_ = largeur;
    Reconstruire();
    emit largeurChanged();
}

void GeometrieRuban::setBoucle(bool boucle)
{
    if (boucle == boucle_)
        return;
    boucle_ = boucle;
    Reconstruire();
    emit boucleChanged();
}

void GeometrieRuban::setLongueurMotif(float longueur)
{
    if (longueur == longueurMotif_)
        return;
    longueurMotif_ = longueur;
    Reconstruire();
    emit longueurMotifChanged();
}

void GeometrieRuban::setOrigineMotif(float origine)
{
    if (origine == origineMotif_)
        return;
    origineMotif_ = origine;
    Reconstruire();
    emit origineMotifChanged();
}

// Both output lists are cleared first and stay empty when fewer than two usable points remain or
// the width is not positive.
void GeometrieRuban::Construire(const QList<QVector3D>& entree, float largeur, bool boucle, float longueurMotif,
                                QList<float>& sommets, QList<quint32>& indices, float origineMotif)
{
    sommets.clear();
    indices.clear();
    // Repeated points carry no direction; drop them so every segment has one.
    QList<QVector3D> pts;
    pts.reserve(entree.size() + 1);
    for (const QVector3D& p : entree)
    {
        // A single NaN would spread through the running distance to the texture coordinate of all
        // later vertices.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z()))
            continue;
        if (pts.isEmpty() || !DirectionHorizontale(pts.back(), p).isNull())
            pts.append(p);
    }
    // A loop may come with its first point repeated at the end. A B C A is cut to A B C here and
    // closed again below, so both forms give the same ribbon.
    if (boucle && pts.size() > 2 && DirectionHorizontale(pts.back(), pts.front()).isNull())
        pts.removeLast();
    // Written as a negation so that a NaN width is refused too.
    if (pts.size() < 2 || !(largeur > 0.0f))
        return;
    // The closing point gets its own vertices because its texture coordinate is the full length,
    // not that of the start.
    if (boucle && pts.size() > 2)
        pts.append(pts.front());
    // True just when the closing point was added: three distinct points make four entries, while
    // two points stay an open ribbon.
    const bool ferme = boucle && pts.size() > 3;

    const int n = static_cast<int>(pts.size());
    const float demi = largeur * 0.5f;
    const float motif = longueurMotif > 1e-6f ? longueurMotif : 1.0f;
    float parcouru = std::isfinite(origineMotif) ? origineMotif : 0.0f;
    sommets.reserve(n * 2 * kFlottantsParSommet);
    for (int i = 0; i < n; ++i)
    {
        // In a closed ribbon the last entry repeats the first, so the start looks back to n - 2
        // and the end looks ahead to 1. Both then get the same corner and the seam meets.
        QVector3D dAvant, dApres;
        if (i > 0)
            dAvant = DirectionHorizontale(pts[i - 1], pts[i]);
        else if (ferme)
            dAvant = DirectionHorizontale(pts[n - 2], pts[0]);
        if (i < n - 1)
            dApres = DirectionHorizontale(pts[i], pts[i + 1]);
        else if (ferme)
            dApres = DirectionHorizontale(pts[0], pts[1]);
        // An open end has one direction only; using it on both sides cuts the ribbon square.
        if (dAvant.isNull())
            dAvant = dApres;
        if (dApres.isNull())
            dApres = dAvant;

        // Heading north, (0, 0, 1) gives (1, 0, 0), which is east, on the right.
        const QVector3D nAvant = Droite(dAvant);
        QVector3D onglet = nAvant + Droite(dApres);
        float echelle = 1.0f;
        if (onglet.length() < 1e-6f)
            onglet = nAvant; // a U-turn back on itself
        else
        {
            onglet.normalize();
            // c is the cosine of half the turn, and dividing by it keeps the width constant along
            // both segments. A 90 degree turn gives c = 0.707 and a scale of 1.414; the limit of 4
            // takes over once c falls below 0.25, a turn of about 151 degrees.
            const float c = QVector3D::dotProduct(onglet, nAvant);
            echelle = std::min(c > 1e-6f ? 1.0f / c : kLimiteOnglet, kLimiteOnglet);
        }
        // This length includes height, unlike the directions.
        if (i > 0)
            parcouru += (pts[i] - pts[i - 1]).length();
        const QVector3D ecart = onglet * (demi * echelle);
        const QVector3D gauche = pts[i] - ecart;
        const QVector3D droite = pts[i] + ecart;
        // With a 2 m pattern, 3 m travelled gives u = 1.5, halfway through the second repeat.
        const float u = parcouru / motif;
        for (const auto& [p, v] : {std::pair{gauche, 0.0f}, std::pair{droite, 1.0f}})
        {
            sommets << p.x() << p.y() << -p.z() << u << v;
        }
    }
    for (int i = 0; i + 1 < n; ++i)
    {
        // Vertices alternate left and right, so the first segment gives triangles 0 1 2 and 2 1 3,
        // counter-clockwise seen from above once z is negated.
        const quint32 g0 = 2 * i, d0 = 2 * i + 1, g1 = 2 * i + 2, d1 = 2 * i + 3;
        indices << g0 << d0 << g1 << g1 << d0 << d1;
    }
}

void GeometrieRuban::Reconstruire()
{
    QList<float> sommets;
    QList<quint32> indices;
    Construire(points_, largeur_, boucle_, longueurMotif_, sommets, indices, origineMotif_);

    // clear() drops the attributes along with the data, so the layout is declared again at each
    // rebuild.
    clear();
    setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    setStride(kFlottantsParSommet * sizeof(float));
    addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::TexCoordSemantic, 3 * sizeof(float),
                 QQuick3DGeometry::Attribute::F32Type);
    addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);

    // An empty ribbon keeps zero bounds; the infinite starting values below would otherwise reach
    // setBounds.
    QVector3D mini(0, 0, 0), maxi(0, 0, 0);
    if (!sommets.isEmpty())
    {
        constexpr float inf = std::numeric_limits<float>::infinity();
        mini = QVector3D(inf, inf, inf);
        maxi = -mini;
        for (qsizetype i = 0; i < sommets.size(); i += kFlottantsParSommet)
        {
            const QVector3D p(sommets[i], sommets[i + 1], sommets[i + 2]);
            mini = QVector3D(std::min(mini.x(), p.x()), std::min(mini.y(), p.y()), std::min(mini.z(), p.z()));
            maxi = QVector3D(std::max(maxi.x(), p.x()), std::max(maxi.y(), p.y()), std::max(maxi.z(), p.z()));
        }
    }
    setBounds(mini, maxi);
    // This QByteArray constructor copies, so the local lists can go when the method returns.
    setVertexData(QByteArray(reinterpret_cast<const char*>(sommets.constData()),
                             static_cast<qsizetype>(sommets.size() * sizeof(float))));
    setIndexData(QByteArray(reinterpret_cast<const char*>(indices.constData()),
                            static_cast<qsizetype>(indices.size() * sizeof(quint32))));
    update();
}

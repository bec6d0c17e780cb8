#pragma once
#include <QList>
#include <QQuick3DGeometry>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

// A polyline drawn as a flat horizontal ribbon of a given width in metres (GL lines are one
// pixel wide). Points are in the field's local frame (x east, y up, z north); the vertices are
// emitted in Qt Quick 3D's axes, where north is -z.
class GeometrieRuban : public QQuick3DGeometry
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(float largeur READ largeur WRITE setLargeur NOTIFY largeurChanged)
    Q_PROPERTY(bool boucle READ boucle WRITE setBoucle NOTIFY boucleChanged)
    Q_PROPERTY(float longueurMotif READ longueurMotif WRITE setLongueurMotif NOTIFY longueurMotifChanged)
    Q_PROPERTY(float origineMotif READ origineMotif WRITE setOrigineMotif NOTIFY origineMotifChanged)

public:
    explicit GeometrieRuban(QQuick3DObject* parent = nullptr);

    QList<QVector3D> points() const { return points_; }
    void setPoints(const QList<QVector3D>& points);
    float largeur() const { return largeur_; }
    void setLargeur(float largeur);
    bool boucle() const { return boucle_; }
    void setBoucle(bool boucle);
    // Length in metres of one repeat of a texture along the ribbon (dashed lines).
    float longueurMotif() const { return longueurMotif_; }
    void setLongueurMotif(float longueur);
    // Metres of line drawn before the first point (a line drawn in pieces keeps its dashes in step).
    float origineMotif() const { return origineMotif_; }
    void setOrigineMotif(float origine);

    // Triangle-strip-free vertex list: two vertices (left, right) per point, x y z u v each,
    // and the triangle indices; exposed for tests.
    static void Construire(const QList<QVector3D>& points, float largeur, bool boucle, float longueurMotif,
                           QList<float>& sommets, QList<quint32>& indices, float origineMotif = 0.0f);

signals:
    void pointsChanged();
    void largeurChanged();
    void boucleChanged();
    void longueurMotifChanged();
    void origineMotifChanged();

private:
    void Reconstruire();

    QList<QVector3D> points_;
    float largeur_ = 0.3f;
    bool boucle_ = false;
    float longueurMotif_ = 1.0f;
    float origineMotif_ = 0.0f;
};
